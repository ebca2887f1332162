#pragma once

#include <memory>

#include "engine/net/address.h"
#include "engine/net/wire.h"

namespace zul {

// One connection of a transport. Never 0, and never used twice by the same transport.
using LinkId = std::uint32_t;

enum class Delivery {
  // Once and in order.
  Reliable,
  // Perhaps lost, repeated or out of order.
  Unreliable,
};

struct TransportEvent {
  enum class Kind {
    // Somebody opened a link to us.
    Accepted,
    // A link that we asked for is open.
    Connected,
    // The other side closed the link, stopped answering, or never answered.
    Closed,
    Packet,
    // Arrived outside any link; `link` is 0.
    Datagram,
  };

  Kind kind = Kind::Packet;
  LinkId link = 0;
  Address from;
  Bytes bytes;
};

// One UDP port with any number of links. Nothing blocks. Whatever names a closed link does nothing.
class Transport {
 public:
  static constexpr size_t kLargestPacket = 4096;
  // Unreliable packets and datagrams up to this size travel in one piece.
  static constexpr size_t kLargestDatagram = 1200;
  // Seconds without an answer after which a new link, and an open one, is reported as closed.
  static constexpr double kConnectTimeout = 8;
  static constexpr double kLinkTimeout = 20;

  virtual ~Transport() = default;

  virtual std::uint16_t port() const = 0;
  // Followed by `Connected` or `Closed`. Send nothing before that.
  virtual LinkId connect(Address to) = 0;
  virtual void send(LinkId link, Delivery delivery, ByteView bytes) = 0;
  // What was sent reliably still arrives. The link raises no more events on this side.
  virtual void close(LinkId link) = 0;
  // Says that a link opened from outside has finished its handshake. Until then it may be closed to make room for
  // another newcomer (see `Admission`).
  virtual void settle(LinkId) {}
  // Unreliable and without a link, which is what opens a way through a NAT router.
  virtual void sendDatagram(Address to, ByteView bytes) = 0;

  // The next event. Call it often: this is also what keeps links alive.
  virtual std::optional<TransportEvent> poll() = 0;
  // Puts what was sent on the wire now, and not at the next `poll`.
  virtual void flush() = 0;
  // No link is open, opening or still closing.
  virtual bool idle() const = 0;
};

// How a port shares its links out among the addresses that open them, so that a few cannot take them all. The
// default shares nothing out. While the links are nearly all taken, a request from an address that has fewer
// unsettled links than another closes the oldest of that other's: a newcomer gets in under a flood from a few
// addresses. The counts are kept as links come and go, so each request costs O(1) however many links there are.
struct Admission {
  // Links from one IP address, open, opening or closing; 0 bounds nothing and shares nothing out.
  int linksPerAddress = 0;
  // Links that only this side may open.
  int spareLinks = 0;
  // Seconds that a link opened from outside has to answer the first time.
  double answerTime = Transport::kConnectTimeout;
  // While the links are taken, a request forgets the oldest request that nobody has answered, in place of a crowded
  // address's newcomer: a newcomer gets in under a flood from forged addresses, however many there are. For a port with
  // many more links than an address may hold, where the bound alone keeps a few addresses from filling it.
  bool pushOutOldest = false;
};

struct Lookup {
  enum class Status { Pending, Found, Failed };

  Status status = Status::Pending;
  Ip ip = 0;
};

// One machine's way onto the network.
class Sockets {
 public:
  virtual ~Sockets() = default;

  // Null when the port is taken. Port 0 picks a free one. The network in memory shares nothing out.
  virtual std::unique_ptr<Transport> open(std::uint16_t port, int mostLinks, Admission admission = {}) = 0;
  // Never blocks: ask again each frame while it is pending. A dotted address is found at once.
  virtual Lookup lookUp(std::string_view hostName) = 0;
  // The machine's address on its own network.
  virtual Ip localIp() const = 0;
};

}  // namespace zul
