#pragma once

#include <optional>
#include <string>

#include "engine/master/messages.h"
#include "engine/net/transport.h"

namespace zul {

class Engine;

struct ServiceAddress {
  // A name or a dotted address.
  std::string host;
  std::uint16_t port = 0;
};

// Looks the name up without blocking. It fails in a game that has no network.
Lookup lookUp(const Engine& engine, const std::string& host);

// One conversation with a service, from the game's own socket: the name look-up, the link and the handshake, and then
// a request.
class ServiceLink {
 public:
  explicit ServiceLink(Engine& engine) : engine_(engine) {}

  void open(ServiceAddress service, ServiceMessage request);
  // Replaces the request, and sends it as soon as the handshake allows.
  void send(ServiceMessage request);
  void close();

  // From `open` until it is closed, fails or is closed by the service.
  bool active() const { return state_ != State::Closed; }
  // A service calls whatever runs on its own machine by the loopback address, which means something else here.
  Address reachable(Address asServiceSeesIt) const;

  void update();
  // Takes any event of the socket, and gives what the service said in it.
  std::optional<ServiceMessage> handle(const TransportEvent& event);

 private:
  enum class State { Closed, LookingUp, Greeting, Open };

  void transmit(ServiceMessage message);

  Engine& engine_;
  State state_ = State::Closed;
  ServiceAddress service_;
  Ip serviceIp_ = 0;
  ServiceMessage request_;
  LinkId link_ = 0;
  double greetingDeadline_ = 0;
};

}  // namespace zul
