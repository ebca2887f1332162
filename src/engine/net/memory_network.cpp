/*
 * Simulates sockets and the wire between them in one process. A send puts a flight with its time
 * of arrival straight into the receiving socket's queue. That socket's `poll` takes out what is
 * due, lets `land` update the links, and returns what the owner should hear. A link opens in two
 * steps: `Accepted` travels to the far end, and `Connected` comes back. The sockets share the
 * network's clock, random numbers, address table and traffic counts.
 */
#include "engine/net/memory_network.h"

#include <algorithm>

namespace zul {
namespace {

constexpr Ip kFirstIp = 0x0a000001;
constexpr std::uint16_t kFirstFreePort = 49152;
// IP, UDP and ENet together.
constexpr size_t kHeaderSize = 40;
// Ends the resend loop when the loss is 1 and each draw counts as a loss.
constexpr int kMostResends = 50;

using Kind = TransportEvent::Kind;

}  // namespace

class MemoryNetwork::Socket : public Transport {
 public:
  Socket(MemoryNetwork& network, Address address, int mostLinks)
      : network_(network), address_(address), mostLinks_(mostLinks) {
    network_.sockets_[address_] = this;
  }
  // Closes the links first, so that each peer is sent a `Closed`, and then leaves the address
  // table, which holds a plain pointer to this socket.
  ~Socket() override {
    while (!links_.empty()) Socket::close(links_.begin()->first);
    network_.sockets_.erase(address_);
  }

  std::uint16_t port() const override { return address_.port; }

  LinkId connect(Address to) override {
    const LinkId id = ++network_.lastLink_;
    // Both ends know the link by this one id, so it comes from a counter of the whole network.
    sendReliably(id, links_[id] = {resolved(to), false, network_.now_}, Kind::Accepted);
    return id;
  }

  void send(LinkId id, Delivery delivery, ByteView bytes) override {
    const auto link = links_.find(id);
    if (link == links_.end() || !link->second.open || bytes.size() > kLargestPacket) return;
    if (delivery == Delivery::Reliable) return sendReliably(id, link->second, Kind::Packet, bytes);
    sendUnreliably(link->second.peer, event(Kind::Packet, id, bytes));
  }

  void close(LinkId id) override {
    // The link leaves the map but keeps its `lastArrival` for this last message, so `Closed`
    // cannot overtake reliable packets sent before it.
    if (auto link = links_.extract(id)) sendReliably(id, link.mapped(), Kind::Closed);
  }

  void sendDatagram(Address to, ByteView bytes) override {
    sendUnreliably(resolved(to), event(Kind::Datagram, 0, bytes));
  }

  std::optional<TransportEvent> poll() override {
    for (auto next = flights_.begin(); next != flights_.end() && next->first <= network_.now_;) {
      const bool blocked = !reaches(next->second.event.from);
      // A reliable flight that meets an unplugged machine stays queued for a later poll; an
      // unreliable one is taken out and lost.
      if (blocked && next->second.reliable) {
        ++next;
        continue;
      }
      Flight flight = std::move(next->second);
      next = flights_.erase(next);
      if (!blocked && land(flight)) return std::move(flight.event);
    }
    return findTimeout();
  }

  void flush() override {}
  bool idle() const override { return links_.empty(); }

 private:
  struct Link {
    Address peer;
    bool open = false;
    double lastAnswer = 0;
    // Nothing reliable may arrive before what was sent ahead of it.
    double lastArrival = 0;
  };
  struct Flight {
    TransportEvent event;
    bool reliable = false;
  };

  Address resolved(Address to) const { return {to.ip == kLoopbackIp ? address_.ip : to.ip, to.port}; }
  MachineRecord& machine(Address address) const { return network_.machines_[address.ip]; }
  bool reaches(Address other) const { return !machine(address_).unplugged && !machine(other).unplugged; }
  TransportEvent event(Kind kind, LinkId id, ByteView bytes) const {
    return {kind, id, address_, {bytes.begin(), bytes.end()}};
  }

  void launch(Address to, double arrival, Flight flight) {
    const auto socket = network_.sockets_.find(to);
    // With no socket at that address the flight vanishes, and a connecting link learns of it only
    // by its timeout.
    if (socket != network_.sockets_.end()) socket->second->flights_.emplace(arrival, std::move(flight));
  }

  void sendReliably(LinkId id, Link& link, Kind kind, ByteView bytes = {}) {
    const NetworkConditions& conditions = network_.conditions;
    int resends = 0;
    while (resends < kMostResends && network_.happens(conditions.loss)) ++resends;
    // The wait before each resend. With a delay of 0.1 and a jitter of 0.05 it is 0.33 s, so two
    // losses add 0.66 s to the travel time.
    const double patience = 2 * (conditions.delay + conditions.jitter) + 0.03;
    link.lastArrival = std::max(link.lastArrival, network_.now_ + resends * patience + network_.travelTime());
    machine(address_).traffic.sent += (resends + 1) * (kHeaderSize + bytes.size());
    launch(link.peer, link.lastArrival, {event(kind, id, bytes), true});
  }

  void sendUnreliably(Address to, const TransportEvent& sent) {
    // The sender pays for the bytes before loss is decided, so lost packets count as sent.
    machine(address_).traffic.sent += kHeaderSize + sent.bytes.size();
    if (!reaches(to) || network_.happens(network_.conditions.loss)) return;
    const int copies = network_.happens(network_.conditions.duplication) ? 2 : 1;
    for (int i = 0; i < copies; ++i) launch(to, network_.now_ + network_.travelTime(), {sent});
  }

  // Whether the owner of the socket hears of it.
  bool land(const Flight& flight) {
    const TransportEvent& arrived = flight.event;
    machine(address_).traffic.received += kHeaderSize + arrived.bytes.size();
    if (flight.reliable) {
      // The acknowledgement is only counted, not flown: one header sent here and one received by
      // the peer.
      machine(address_).traffic.sent += kHeaderSize;
      machine(arrived.from).traffic.received += kHeaderSize;
    }
    const auto link = links_.find(arrived.link);
    const bool known = link != links_.end();
    switch (arrived.kind) {
      case Kind::Accepted:
        // A full socket gives no answer, so the side that connects hears nothing until its own
        // timeout.
        if (std::ssize(links_) >= mostLinks_) return false;
        sendReliably(arrived.link, links_[arrived.link] = {arrived.from, true, network_.now_}, Kind::Connected);
        return true;
      case Kind::Connected:
        if (known) link->second.open = true;
        return known;
      case Kind::Closed:
        // False when this side has already closed the link, so its owner is not told of its own
        // closing.
        return links_.erase(arrived.link) > 0;
      case Kind::Packet:
        return known && link->second.open;
      case Kind::Datagram:
        break;
    }
    return true;
  }

  std::optional<TransportEvent> findTimeout() {
    for (auto& [id, link] : links_) {
      // Stands in for keep-alives: an open link counts as answered while both machines are plugged
      // in. One that is not open yet is timed from its start.
      if (link.open && reaches(link.peer)) link.lastAnswer = network_.now_;
      if (network_.now_ - link.lastAnswer < (link.open ? kLinkTimeout : kConnectTimeout)) continue;
      TransportEvent closed{Kind::Closed, id, link.peer};
      // The event is complete before `close` takes the link out of the map being walked. Returning
      // at once ends the walk; other timeouts wait for the next poll.
      close(closed.link);
      return closed;
    }
    return std::nullopt;
  }

  MemoryNetwork& network_;
  Address address_;
  int mostLinks_;
  std::map<LinkId, Link> links_;
  // By time of arrival.
  std::multimap<double, Flight> flights_;
};

class MemoryNetwork::Machine : public Sockets {
 public:
  Machine(MemoryNetwork& network, Ip ip) : network_(network), ip_(ip) {}

  std::unique_ptr<Transport> open(std::uint16_t port, int mostLinks, Admission) override {
    while (port == 0) {
      // The count fills the low 14 bits: 0 gives 49152, 1 gives 49153, and 16384 comes round to
      // 49152 again. A port in use is set back to 0 to try the next.
      port = static_cast<std::uint16_t>(kFirstFreePort | portsPicked_++);
      if (network_.sockets_.contains({ip_, port})) port = 0;
    }
    if (network_.sockets_.contains({ip_, port})) return nullptr;
    return std::make_unique<Socket>(network_, Address{ip_, port}, mostLinks);
  }

  Lookup lookUp(std::string_view hostName) override {
    if (const std::optional<Ip> ip = parseIp(hostName)) return {Lookup::Status::Found, *ip};
    const auto name = network_.names_.find(hostName);
    return name == network_.names_.end() ? Lookup{Lookup::Status::Failed} : Lookup{Lookup::Status::Found, name->second};
  }

  Ip localIp() const override { return ip_; }

 private:
  MemoryNetwork& network_;
  Ip ip_;
  unsigned portsPicked_ = 0;
};

std::shared_ptr<Sockets> MemoryNetwork::addMachine(Ip ip) {
  for (Ip candidate = kFirstIp; ip == 0; ++candidate) {
    if (!machines_.contains(candidate)) ip = candidate;
  }
  // Keeps the record if `setUnplugged` has already made one for this address.
  machines_.try_emplace(ip);
  return std::make_shared<Machine>(*this, ip);
}

}  // namespace zul
