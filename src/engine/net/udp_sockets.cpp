#include "engine/net/udp_sockets.h"

#include <enet/enet.h>

#include <algorithm>
#include <array>
#include <deque>
#include <future>
#include <map>
#include <thread>
#include <utility>

namespace zul {
namespace {

using Kind = TransportEvent::Kind;

// Opens a datagram. To ENet it would mean a compressed packet, which is never sent.
constexpr std::array<std::uint8_t, 2> kDatagramMark = {0xff, 0xff};
// A peer that lets this many packets pile up unsent is given up.
constexpr size_t kLongestBacklog = 2048;
constexpr size_t kMostWaitingBytes = 1 << 20;
constexpr enet_uint32 kShortestPatienceMs = 100;
constexpr enet_uint32 kKeepAliveMs = 1000;
// An oversized datagram or an unreachable address fails one round of service, but says nothing about the next.
constexpr int kServiceTries = 16;

ENetAddress toEnet(Address address) {
  return {ENET_HOST_TO_NET_32(address.ip), address.port};
}

Address fromEnet(ENetAddress address) {
  return {ENET_NET_TO_HOST_32(address.host), address.port};
}

// Hands a datagram on as a packet from no peer.
int interceptDatagram(ENetHost* host, ENetEvent* event) {
  const ByteView bytes(host->receivedData, host->receivedDataLength);
  if (bytes.size() < kDatagramMark.size() || !std::ranges::equal(bytes.first<2>(), kDatagramMark)) return 0;
  const ByteView body = bytes.subspan(kDatagramMark.size());
  if (event) *event = {ENET_EVENT_TYPE_RECEIVE, nullptr, 0, 0, enet_packet_create(body.data(), body.size(), 0)};
  return 1;
}

// ENet reads loss and jitter as congestion. It then discards unreliable packets, and doubles its wait before each
// resend, which on a merely bad line stalls every call for half a minute. Our traffic is small and steady, so it is
// told to do neither.
void tune(ENetPeer& peer) {
  const bool opening = peer.state < ENET_PEER_STATE_CONNECTED;
  // The handshake fails if this changes while it is under way.
  if (!opening) peer.packetThrottleDeceleration = 0;
  peer.pingInterval = kKeepAliveMs;
  const double timeout = opening ? Transport::kConnectTimeout : Transport::kLinkTimeout;
  peer.timeoutMinimum = peer.timeoutMaximum = static_cast<enet_uint32>(timeout * 1000);

  const enet_uint32 patience = std::max(peer.roundTripTime + 4 * peer.roundTripTimeVariance, kShortestPatienceMs);
  ENetList* unanswered = &peer.sentReliableCommands;
  for (ENetListIterator node = enet_list_begin(unanswered); node != enet_list_end(unanswered); node = node->next) {
    auto& command = *reinterpret_cast<ENetOutgoingCommand*>(node);
    if (command.roundTripTimeout <= patience) continue;
    command.roundTripTimeout = patience;
    peer.nextTimeout = command.sentTime;
  }
}

class UdpTransport : public Transport {
 public:
  explicit UdpTransport(ENetHost* host) : host_(host), linkOfPeer_(host->peerCount) {
    host_->intercept = interceptDatagram;
    host_->maximumPacketSize = kLargestPacket;
    host_->maximumWaitingData = kMostWaitingBytes;
  }
  UdpTransport(const UdpTransport&) = delete;
  UdpTransport& operator=(const UdpTransport&) = delete;
  ~UdpTransport() override {
    enet_host_flush(host_);
    for (ENetPeer& peer : peers()) enet_peer_disconnect_now(&peer, 0);
    enet_host_destroy(host_);
  }

  std::uint16_t port() const override { return host_->address.port; }

  LinkId connect(Address to) override {
    const ENetAddress address = toEnet(to);
    if (ENetPeer* peer = enet_host_connect(host_, &address, 1, 0)) return remember(*peer);
    failures_.push_back({Kind::Closed, ++lastLink_, to});
    return lastLink_;
  }

  void send(LinkId link, Delivery delivery, ByteView bytes) override {
    const auto peer = peerOfLink_.find(link);
    if (peer == peerOfLink_.end()) return;
    const auto flag = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flag);
    if (packet && enet_peer_send(peer->second, 0, packet) < 0) enet_packet_destroy(packet);
  }

  void close(LinkId link) override {
    std::erase_if(failures_, [&](const TransportEvent& failure) { return failure.link == link; });
    const auto found = peerOfLink_.find(link);
    if (found == peerOfLink_.end()) return;
    ENetPeer& peer = *found->second;
    forget(peer);
    enet_peer_disconnect_later(&peer, 0);
  }

  void sendDatagram(Address to, ByteView bytes) override {
    WireWriter datagram;
    datagram.raw(kDatagramMark).raw(bytes);
    const ENetAddress address = toEnet(to);
    const ENetBuffer buffer{datagram.bytes.data(), datagram.bytes.size()};
    enet_socket_send(host_->socket, &address, &buffer, 1);
  }

  std::optional<TransportEvent> poll() override {
    ENetEvent event;
    while (service(event)) {
      if (std::optional<TransportEvent> translated = translate(event)) return translated;
    }
    tendPeers();
    if (failures_.empty()) return std::nullopt;
    const TransportEvent failure = failures_.front();
    failures_.pop_front();
    return failure;
  }

  void flush() override { enet_host_flush(host_); }

  bool idle() const override {
    return std::ranges::all_of(peers(),
                               [](const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_DISCONNECTED; });
  }

 private:
  std::span<ENetPeer> peers() const { return {host_->peers, host_->peerCount}; }

  LinkId remember(ENetPeer& peer) {
    peerOfLink_[++lastLink_] = &peer;
    return linkOfPeer_[peer.incomingPeerID] = lastLink_;
  }

  // The link that the peer had, or 0.
  LinkId forget(const ENetPeer& peer) {
    const LinkId link = std::exchange(linkOfPeer_[peer.incomingPeerID], 0);
    peerOfLink_.erase(link);
    return link;
  }

  bool service(ENetEvent& event) {
    int result = -1;
    for (int i = 0; i < kServiceTries && result < 0; ++i) result = enet_host_service(host_, &event, 0);
    return result > 0;
  }

  std::optional<TransportEvent> translate(const ENetEvent& event) {
    Bytes bytes;
    if (event.packet) {
      bytes.assign(event.packet->data, event.packet->data + event.packet->dataLength);
      enet_packet_destroy(event.packet);
    }
    if (!event.peer) return TransportEvent{Kind::Datagram, 0, fromEnet(host_->receivedAddress), std::move(bytes)};

    const Address from = fromEnet(event.peer->address);
    const LinkId link = linkOfPeer_[event.peer->incomingPeerID];
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      tune(*event.peer);
      return link ? TransportEvent{Kind::Connected, link, from}
                  : TransportEvent{Kind::Accepted, remember(*event.peer), from};
    }
    if (!link) return std::nullopt;
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) return TransportEvent{Kind::Closed, forget(*event.peer), from};
    return TransportEvent{Kind::Packet, link, from, std::move(bytes)};
  }

  void tendPeers() {
    for (ENetPeer& peer : peers()) {
      if (peer.state == ENET_PEER_STATE_DISCONNECTED) continue;
      tune(peer);
      if (enet_list_size(&peer.outgoingCommands) <= kLongestBacklog) continue;
      if (const LinkId link = forget(peer)) failures_.push_back({Kind::Closed, link, fromEnet(peer.address)});
      enet_peer_disconnect_now(&peer, 0);
    }
  }

  ENetHost* host_;
  LinkId lastLink_ = 0;
  std::vector<LinkId> linkOfPeer_;
  std::map<LinkId, ENetPeer*> peerOfLink_;
  // Links that ended without ENet having anything to report.
  std::deque<TransportEvent> failures_;
};

class UdpSockets : public Sockets {
 public:
  explicit UdpSockets(Ip listenOn) : listenOn_(listenOn) { enet_initialize(); }
  ~UdpSockets() override { enet_deinitialize(); }

  std::unique_ptr<Transport> open(std::uint16_t port, int mostLinks) override {
    const ENetAddress address = toEnet({listenOn_, port});
    ENetHost* host = enet_host_create(&address, mostLinks, 1, 0, 0);
    return host ? std::make_unique<UdpTransport>(host) : nullptr;
  }

  Lookup lookUp(std::string_view hostName) override {
    if (const std::optional<Ip> ip = parseIp(hostName)) return {Lookup::Status::Found, *ip};
    const auto [entry, isNew] = lookups_.try_emplace(std::string(hostName));
    if (isNew) entry->second = beginLookup(entry->first);
    if (entry->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
    const Lookup result = entry->second.get();
    if (result.status == Lookup::Status::Failed) lookups_.erase(entry);
    return result;
  }

  // Aiming a socket at the outside world sends nothing, but makes the system choose the address to send from.
  Ip localIp() const override {
    constexpr Address kAnywhere{0xc0000201, 9};
    ENetAddress address = toEnet(kAnywhere);
    const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    const bool routed = enet_socket_connect(socket, &address) == 0 && enet_socket_get_address(socket, &address) == 0;
    enet_socket_destroy(socket);
    return routed ? fromEnet(address).ip : kLoopbackIp;
  }

 private:
  // The system's resolver blocks and cannot be cancelled, so it gets a thread that nobody waits for.
  static std::shared_future<Lookup> beginLookup(const std::string& hostName) {
    std::packaged_task<Lookup()> task([hostName] {
      ENetAddress address{};
      if (enet_address_set_host(&address, hostName.c_str()) < 0) return Lookup{Lookup::Status::Failed};
      return Lookup{Lookup::Status::Found, fromEnet(address).ip};
    });
    std::shared_future<Lookup> result = task.get_future().share();
    std::thread(std::move(task)).detach();
    return result;
  }

  Ip listenOn_;
  std::map<std::string, std::shared_future<Lookup>> lookups_;
};

}  // namespace

std::shared_ptr<Sockets> makeUdpSockets(Ip listenOn) {
  return std::make_shared<UdpSockets>(listenOn);
}

}  // namespace zul
