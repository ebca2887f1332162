#include "flood.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <array>

#include "engine/core/fail.h"
#include "engine/net/messages.h"
#include "engine/net/udp_sockets.h"

namespace zul {
namespace {

constexpr std::uint16_t kSentTimeFlag = 0x8000;
constexpr std::uint8_t kAcknowledgeFlag = 0x80;
constexpr std::uint8_t kConnect = 2;
constexpr std::uint8_t kVerifyConnect = 3;
constexpr size_t kVerifyConnectSize = 44;
constexpr size_t kConnectIdOffset = 40;

sockaddr_in toSocket(Address address) {
  return {AF_INET, htons(address.port), {htonl(address.ip)}};
}

std::uint32_t readU32(ByteView bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

}  // namespace

EnetDatagram::EnetDatagram(std::uint16_t peer, int session) {
  u16(static_cast<std::uint16_t>(peer | session << 12 | kSentTimeFlag)).u16(0);
}

EnetDatagram& EnetDatagram::u8(std::uint8_t value) {
  bytes.push_back(value);
  return *this;
}

EnetDatagram& EnetDatagram::u16(std::uint16_t value) {
  return u8(static_cast<std::uint8_t>(value >> 8)).u8(static_cast<std::uint8_t>(value));
}

EnetDatagram& EnetDatagram::u32(std::uint32_t value) {
  return u16(static_cast<std::uint16_t>(value >> 16)).u16(static_cast<std::uint16_t>(value));
}

EnetDatagram& EnetDatagram::raw(ByteView more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
  return *this;
}

EnetDatagram& EnetDatagram::command(std::uint8_t number, std::uint8_t channel, std::uint16_t sequence) {
  return u8(number | kAcknowledgeFlag).u8(channel).u16(sequence);
}

// The session ids of 0xff let the host choose; the bandwidths of 0 mean unlimited.
EnetDatagram& EnetDatagram::connect(std::uint32_t connectId, std::uint16_t ownPeer) {
  command(kConnect, 0xff).u16(ownPeer).u8(0xff).u8(0xff);
  u32(1392).u32(65536).u32(1).u32(0).u32(0);
  return u32(5000).u32(2).u32(2).u32(connectId).u32(0);
}

Knocker::Knocker(Ip ip) : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)) {
  sockaddr_in own = toSocket({ip, 0});
  socklen_t size = sizeof own;
  if (bind(socket_, reinterpret_cast<sockaddr*>(&own), size) != 0) fail("the knocker got no port");
  getsockname(socket_, reinterpret_cast<sockaddr*>(&own), &size);
  address = {ip, ntohs(own.sin_port)};
}

Knocker::~Knocker() {
  close(socket_);
}

void Knocker::send(Address to, ByteView datagram) const {
  const sockaddr_in target = toSocket(to);
  sendto(socket_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&target), sizeof target);
}

// The host's answer to a request is an acknowledgement and a verification, each a command of fixed size.
void Knocker::pump() {
  std::array<std::uint8_t, 4096> buffer;
  for (ssize_t length; (length = recv(socket_, buffer.data(), buffer.size(), 0)) > 0;) {
    ++datagramsHeard;
    const ByteView datagram(buffer.data(), length);
    size_t at = datagram[0] & 0x80 ? 4 : 2;
    while (at + kVerifyConnectSize <= datagram.size()) {
      const std::uint8_t number = datagram[at] & 0x0f;
      if (number == kVerifyConnect) verified.insert(readU32(datagram.subspan(at + kConnectIdOffset)));
      if (number != kVerifyConnect && number != 1) break;
      at += number == kVerifyConnect ? kVerifyConnectSize : 8;
    }
  }
}

Crowd::Crowd(Ip ip, Address host, int links, Manners manners)
    : sockets_(makeUdpSockets(ip)), transport_(sockets_->open(0, links)), host_(host), manners_(manners) {
  if (!transport_) fail("the crowd got no port");
  for (int i = 0; i < links; ++i) transport_->connect(host);
}

void Crowd::pump() {
  using Kind = TransportEvent::Kind;
  while (const std::optional<TransportEvent> event = transport_->poll()) {
    if (event->kind == Kind::Connected) {
      ++connected;
      open_.insert(event->link);
      if (manners_.greeting) {
        const Bytes hello = encode(HelloMessage{.catalogue = *manners_.greeting});
        transport_->send(event->link, Delivery::Reliable, WireWriter().block(hello).bytes);
      }
    } else if (event->kind == Kind::Closed) {
      ++closed;
      open_.erase(event->link);
      if (manners_.reopens) transport_->connect(host_);
    } else if (event->kind == Kind::Packet) {
      for (WireReader packet(event->bytes); packet.hasMore();) {
        const std::optional<Message> message = decode(packet.block());
        if (message && std::holds_alternative<WelcomeMessage>(*message)) ++welcomed;
      }
    }
  }
  transport_->flush();
}

}  // namespace zul
