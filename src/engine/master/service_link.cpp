/*
 * Takes one request through to a service. `open` stores it, `update` looks the name up and
 * connects, and `handle` answers the service's challenge with the proof and then the request. The
 * owner has to keep calling `update` and pass on the socket's events, or the link never gets past
 * its first states. A failure on the way leads back to `Closed`, which the owner notices through
 * `active`.
 */
#include "engine/master/service_link.h"

#include <utility>

#include "engine/engine.h"
#include "engine/net/network.h"

namespace zul {

Lookup lookUp(const Engine& engine, const std::string& host) {
  const auto& sockets = engine.devices().sockets;
  return sockets && !host.empty() ? sockets->lookUp(host) : Lookup{Lookup::Status::Failed};
}

void ServiceLink::open(ServiceAddress service, ServiceMessage request) {
  close();
  state_ = State::LookingUp;
  service_ = std::move(service);
  request_ = std::move(request);
  // One deadline covers the look-up and the greeting together.
  greetingDeadline_ = engine_.clock().realNow + Transport::kConnectTimeout;
}

void ServiceLink::send(ServiceMessage request) {
  request_ = std::move(request);
  // Before the link is open the request is just kept, and `handle` sends the newest one after the
  // challenge.
  if (state_ == State::Open) transmit(request_);
}

void ServiceLink::close() {
  // The link is zeroed before the socket hears of it, so closing twice does no harm. The socket
  // must still exist here.
  if (link_ != 0) engine_.network().socket()->close(std::exchange(link_, 0));
  state_ = State::Closed;
}

Address ServiceLink::reachable(Address asServiceSeesIt) const {
  // If the service itself was reached by loopback, its loopback addresses are right here too and
  // stay as they are.
  if (isLoopback(asServiceSeesIt.ip) && !isLoopback(serviceIp_)) return {serviceIp_, asServiceSeesIt.port};
  return asServiceSeesIt;
}

void ServiceLink::update() {
  if (state_ != State::Open && engine_.clock().realNow > greetingDeadline_) close();
  if (state_ != State::LookingUp) return;

  const Lookup lookup = lookUp(engine_, service_.host);
  if (lookup.status == Lookup::Status::Pending) return;
  Transport* socket = lookup.status == Lookup::Status::Found ? engine_.network().socket() : nullptr;
  if (!socket) return close();
  serviceIp_ = lookup.ip;
  link_ = socket->connect({serviceIp_, service_.port});
  state_ = State::Greeting;
}

std::optional<ServiceMessage> ServiceLink::handle(const TransportEvent& event) {
  if (link_ == 0 || event.link != link_) return std::nullopt;
  if (event.kind == TransportEvent::Kind::Closed) close();
  if (event.kind != TransportEvent::Kind::Packet) return std::nullopt;

  std::optional<ServiceMessage> message = decodeServiceMessage(event.bytes);
  if (state_ == State::Open) return message;
  // Until the link is open, packets other than a challenge are dropped.
  if (const auto* challenge = as<Challenge>(message)) {
    state_ = State::Open;
    engine_.network().setExternalIp(challenge->yourIp);
    transmit(Proof{challenge->token});
    transmit(request_);
  }
  return std::nullopt;
}

void ServiceLink::transmit(ServiceMessage message) {
  engine_.network().socket()->send(link_, Delivery::Reliable, encode(std::move(message)));
}

}  // namespace zul
