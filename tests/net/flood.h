#pragma once

#include <set>

#include "engine/net/transport.h"

namespace zul {

// A datagram of the transport's own wire format: a header for one peer id and session, then commands.
// Its fields are in network byte order, unlike ours.
class EnetDatagram {
 public:
  // A peer id of 0xfff names no peer, as a request for a link does.
  explicit EnetDatagram(std::uint16_t peer = 0xfff, int session = 0);

  EnetDatagram& u8(std::uint8_t value);
  EnetDatagram& u16(std::uint16_t value);
  EnetDatagram& u32(std::uint32_t value);
  EnetDatagram& raw(ByteView bytes);
  // A request for a link whose id is `connectId`, as the transport's own client sends it.
  EnetDatagram& connect(std::uint32_t connectId, std::uint16_t ownPeer = 0);
  // A command header: its number (with the flag that asks for an acknowledgement), channel, and sequence number.
  EnetDatagram& command(std::uint8_t number, std::uint8_t channel = 0, std::uint16_t sequence = 1);

  Bytes bytes;
};

// A UDP socket of its own on one address, which says by hand whatever it is told to.
class Knocker {
 public:
  explicit Knocker(Ip ip);
  Knocker(const Knocker&) = delete;
  Knocker& operator=(const Knocker&) = delete;
  ~Knocker();

  void send(Address to, ByteView datagram) const;
  // Asks for a link that it will never take up. A repeat of an id that the host holds is a duplicate.
  void knock(Address host, std::uint32_t connectId) const { send(host, EnetDatagram().connect(connectId).bytes); }
  // Reads what has come back.
  void pump();

  Address address;
  // Every link id that the host has answered with a verification.
  std::set<std::uint32_t> verified;
  int datagramsHeard = 0;

 private:
  int socket_;
};

// Many links from one address, over the real transport: players behind one router, or an attacker.
class Crowd {
 public:
  struct Manners {
    // Says hello, with this sum of the templates, as soon as a link is open.
    std::optional<std::uint32_t> greeting;
    // Opens a link again as soon as the host has closed it.
    bool reopens = false;
  };

  Crowd(Ip ip, Address host, int links, Manners manners);

  void pump();
  int openLinks() const { return std::ssize(open_); }

  int connected = 0;
  int closed = 0;
  int welcomed = 0;

 private:
  std::shared_ptr<Sockets> sockets_;
  std::unique_ptr<Transport> transport_;
  Address host_;
  Manners manners_;
  std::set<LinkId> open_;
};

}  // namespace zul
