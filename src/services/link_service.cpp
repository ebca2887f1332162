#include "services/link_service.h"

#include <algorithm>
#include <stdexcept>

namespace zul {
namespace {

constexpr int kLinksPerPort = 4000;
constexpr double kVisitTime = 10;
// A flood on one port must not starve the others.
constexpr int kEventsPerTurn = 1000;
// A forged sender never answers, so the place that its request takes at the transport is given back after this many
// seconds, where it would otherwise be kept for the whole time that the game's own requests have. An honest visitor
// answers within a round trip, and its transport sends again what is lost.
constexpr double kAnswerTime = 2;

}  // namespace

LinkService::LinkService(Sockets& sockets, std::initializer_list<std::uint16_t> ports, int linksPerAddress)
    : linksPerAddress_(linksPerAddress) {
  for (const std::uint16_t port : ports) {
    // Room for every visitor that an address may have, and for as many again saying goodbye. A forged flood from
    // many addresses pushes out its own oldest requests, while an honest visitor answers within a round trip.
    const Admission admission{.linksPerAddress = 2 * linksPerAddress, .answerTime = kAnswerTime, .pushOutOldest = true};
    if (!ports_.emplace_back(sockets.open(port, kLinksPerPort, admission))) {
      throw std::runtime_error("cannot listen on UDP port " + std::to_string(port));
    }
  }
}

// Hosts that are told at once are back the sooner after a restart.
LinkService::~LinkService() {
  for (const auto& [key, visitor] : visitors_) visitor.port->close(visitor.link);
  for (const auto& port : ports_) port->flush();
}

void LinkService::update(double now) {
  now_ = now;
  for (const auto& port : ports_) {
    for (int turn = 0; turn < kEventsPerTurn; ++turn) {
      const std::optional<TransportEvent> event = port->poll();
      if (!event) break;
      handle(*port, *event);
    }
  }
  if (now >= nextSweep_) {
    nextSweep_ = now + 1;
    for (auto next = visitors_.begin(); next != visitors_.end();) {
      const Visitor& visitor = (next++)->second;
      if (!visitor.stays && now > visitor.deadline) showOut(visitor);
    }
  }
  for (const auto& port : ports_) port->flush();
}

bool LinkService::idle() const {
  return std::ranges::all_of(ports_, [](const auto& port) { return port->idle(); });
}

void LinkService::handle(Transport& port, const TransportEvent& event) {
  if (event.kind == TransportEvent::Kind::Accepted) return greet(port, event);
  const auto found = visitors_.find({&port, event.link});
  if (found == visitors_.end()) return;
  if (event.kind != TransportEvent::Kind::Packet || !hear(found->second, event.bytes)) showOut(found->second);
}

void LinkService::greet(Transport& port, const TransportEvent& event) {
  const Visitor& visitor = visitors_[{&port, event.link}] = {.port = &port,
                                                             .link = event.link,
                                                             .address = event.from,
                                                             .token = std::uint64_t{entropy_()} << 32 | entropy_(),
                                                             .deadline = now_ + kVisitTime};
  if (++linksOf_[event.from.ip] > linksPerAddress_) return showOut(visitor);
  send(visitor, Challenge{visitor.token, event.from.ip});
}

bool LinkService::hear(Visitor& visitor, ByteView packet) {
  const std::optional<ServiceMessage> message = decodeServiceMessage(packet);
  if (visitor.proven) return message && !visitor.answered && onMessage(visitor, *message);
  const auto* proof = as<Proof>(message);
  visitor.proven = proof && proof->token == visitor.token;
  // A visitor who has proved its address can no longer be pushed out to make room for a newcomer.
  if (visitor.proven) visitor.port->settle(visitor.link);
  return visitor.proven;
}

void LinkService::send(const Visitor& visitor, ServiceMessage message) {
  visitor.port->send(visitor.link, Delivery::Reliable, encode(std::move(message)));
}

void LinkService::showOut(const Visitor& visitor) {
  onLeave(visitor);
  visitor.port->close(visitor.link);
  if (--linksOf_[visitor.address.ip] == 0) linksOf_.erase(visitor.address.ip);
  visitors_.erase({visitor.port, visitor.link});
}

}  // namespace zul
