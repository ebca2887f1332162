#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/master/messages.h"
#include "engine/net/transport.h"

namespace zul {

// What the master server and the facilitator share: UDP ports, the handshake, and bounds on what a visitor can hold.
// A visitor who says anything unexpected is shown out.
class LinkService {
 public:
  static constexpr int kLinksPerAddress = 32;

  virtual ~LinkService();

  // `now` is in seconds.
  void update(double now);
  // Nobody is talking to it.
  bool idle() const;

 protected:
  struct Visitor {
    Transport* port = nullptr;
    LinkId link = 0;
    Address address;
    std::uint64_t token = 0;
    bool proven = false;
    // Unless it stays, it has only until then to finish its business.
    double deadline = 0;
    bool stays = false;
    // It has had its one answer, and is left to close the link. Were both sides to close it, our goodbye might arrive
    // late and end the next link that it opens.
    bool answered = false;
  };

  // Throws when one of the ports cannot be opened.
  LinkService(Sockets& sockets, std::initializer_list<std::uint16_t> ports, int linksPerAddress);

  // Only for visitors who have completed the handshake. False closes the link.
  virtual bool onMessage(Visitor& visitor, const ServiceMessage& message) = 0;
  // The visitor is about to be forgotten.
  virtual void onLeave(const Visitor& visitor) = 0;

  static void send(const Visitor& visitor, ServiceMessage message);
  void showOut(const Visitor& visitor);

 private:
  void handle(Transport& port, const TransportEvent& event);
  void greet(Transport& port, const TransportEvent& event);
  bool hear(Visitor& visitor, ByteView packet);

  std::vector<std::unique_ptr<Transport>> ports_;
  std::map<std::pair<const Transport*, LinkId>, Visitor> visitors_;
  std::map<Ip, int> linksOf_;
  int linksPerAddress_;
  // Tokens must not be predictable from earlier ones, which rules out a seeded generator.
  std::random_device entropy_;
  double now_ = 0;
  double nextSweep_ = 0;
};

}  // namespace zul
