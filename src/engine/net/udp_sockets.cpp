#include "engine/net/udp_sockets.h"

#include <enet/enet.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <thread>
#include <utility>

#include "engine/net/place_book.h"

namespace zul {
namespace {

using Kind = TransportEvent::Kind;
using Stage = PlaceBook::Stage;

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
bool interceptDatagram(const ENetHost& host, ENetEvent* event) {
  const ByteView bytes(host.receivedData, host.receivedDataLength);
  if (bytes.size() < kDatagramMark.size() || !std::ranges::equal(bytes.first<2>(), kDatagramMark)) return false;
  const ByteView body = bytes.subspan(kDatagramMark.size());
  if (event) *event = {ENET_EVENT_TYPE_RECEIVE, nullptr, 0, 0, enet_packet_create(body.data(), body.size(), 0)};
  return true;
}

// The link id of a request for a link that ENet would take up, which is the first command of a datagram to no peer.
std::optional<enet_uint32> requestedLink(ByteView datagram) {
  constexpr size_t kPeerIdSize = sizeof(ENetProtocolHeader::peerID);
  if (datagram.size() < kPeerIdSize) return std::nullopt;
  const auto header = static_cast<enet_uint16>(datagram[0] << 8 | datagram[1]);
  const auto flags = static_cast<enet_uint16>(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
  if ((header & ~flags) != ENET_PROTOCOL_MAXIMUM_PEER_ID || (header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED)) {
    return std::nullopt;
  }
  const size_t start = header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : kPeerIdSize;
  ENetProtocolConnect request;
  if (datagram.size() < start + sizeof request) return std::nullopt;
  std::memcpy(&request, datagram.data() + start, sizeof request);
  const enet_uint32 channels = ENET_NET_TO_HOST_32(request.channelCount);
  if ((request.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT ||
      channels < ENET_PROTOCOL_MINIMUM_CHANNEL_COUNT || channels > ENET_PROTOCOL_MAXIMUM_CHANNEL_COUNT) {
    return std::nullopt;
  }
  return enet_uint32{request.connectID};
}

// ENet reads loss and jitter as congestion. It then discards unreliable packets, and doubles its wait before each
// resend, which on a merely bad line stalls every call for half a minute. Our traffic is small and steady, so it is
// told to do neither.
void tune(ENetPeer& peer, const Admission& admission) {
  const bool opening = peer.state < ENET_PEER_STATE_CONNECTED;
  const bool openedByThem =
      peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer.state == ENET_PEER_STATE_CONNECTION_PENDING;
  // The handshake fails if this changes while it is under way.
  if (!opening) peer.packetThrottleDeceleration = 0;
  peer.pingInterval = kKeepAliveMs;
  const double timeout = openedByThem ? admission.answerTime
                         : opening    ? Transport::kConnectTimeout
                                      : Transport::kLinkTimeout;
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
  UdpTransport(ENetHost* host, Admission admission)
      : host_(host), admission_(admission), linkOfPeer_(host->peerCount), book_(static_cast<int>(host->peerCount)) {
    host_->intercept = intercept;
    host_->maximumPacketSize = kLargestPacket;
    host_->maximumWaitingData = kMostWaitingBytes;
    // What ENet calls back knows only the host, and finds the transport through its peers.
    for (ENetPeer& peer : peers()) peer.data = this;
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
    catchUp();
    if (ENetPeer* peer = enet_host_connect(host_, &address, 1, 0)) {
      book_.take(peer->incomingPeerID, holderOf(*peer), Stage::Settled);
      return remember(*peer);
    }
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
    // While it says goodbye it may make room for a newcomer.
    if (book_.held(peer.incomingPeerID)) book_.move(peer.incomingPeerID, Stage::Newcomer);
  }

  void settle(LinkId link) override {
    const auto found = peerOfLink_.find(link);
    if (found != peerOfLink_.end()) book_.move(found->second->incomingPeerID, Stage::Settled);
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
  // A request that ENet has been let read, and the place where it is to be put.
  struct Expected {
    int place;
    PlaceBook::Holder holder;
  };

  // 1 drops the datagram.
  static int ENET_CALLBACK intercept(ENetHost* host, ENetEvent* event) {
    if (interceptDatagram(*host, event)) return 1;
    return static_cast<UdpTransport*>(host->peers->data)->admits() ? 0 : 1;
  }

  // Whether the datagram that ENet is about to read may go on to it.
  bool admits() {
    catchUp();
    if (admission_.linksPerAddress <= 0) return true;
    const std::optional<enet_uint32> request = requestedLink({host_->receivedData, host_->receivedDataLength});
    if (!request) return true;
    const PlaceBook::Holder from{host_->receivedAddress.host, host_->receivedAddress.port, *request};
    // ENet ignores a repeated request.
    if (book_.placeOf(from)) return true;
    if (book_.placesOf(from.ip) >= admission_.linksPerAddress) return false;
    if (book_.free() <= admission_.spareLinks) {
      const std::optional<int> room = roomFor(from.ip);
      if (!room) return false;
      giveWay(host_->peers[*room]);
    }
    // ENet puts a request in the lowest free place.
    expected_ = Expected{book_.lowestFree(), from};
    return true;
  }

  // The place to take from a newcomer, for a request from `ip` while the links are taken.
  std::optional<int> roomFor(enet_uint32 ip) const {
    // Of all the requests, the one that has waited longest is the likeliest to be forged: an honest one is answered
    // within a round trip.
    if (admission_.pushOutOldest) return book_.oldestRequest();
    const auto crowded = book_.mostCrowded();
    // Equal shares are left as they are, or two crowded addresses would take turns to close each other's links.
    if (crowded && crowded->second >= book_.newcomersOf(ip) + 2) return book_.oldestNewcomerOf(crowded->first);
    return std::nullopt;
  }

  // Makes room at once, for a request that ENet is about to read.
  void giveWay(ENetPeer& peer) {
    if (const LinkId link = forget(peer)) failures_.push_back({Kind::Closed, link, fromEnet(peer.address)});
    enet_peer_reset(&peer);
    book_.release(peer.incomingPeerID);
  }

  static PlaceBook::Holder holderOf(const ENetPeer& peer) {
    return {peer.address.host, peer.address.port, peer.connectID};
  }

  // Brings the book in line with one of ENet's places.
  void reconcile(const ENetPeer& peer) {
    const int place = peer.incomingPeerID;
    const bool taken = peer.state != ENET_PEER_STATE_DISCONNECTED;
    if (book_.held(place) && (!taken || book_.holder(place) != holderOf(peer))) book_.release(place);
    if (!taken || book_.held(place)) return;
    const bool request = peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT && !linkOfPeer_[place];
    book_.take(place, holderOf(peer), request ? Stage::Request : Stage::Newcomer);
  }

  // Books the request that ENet read last. ENet gives a place back without a word when a request is not answered
  // in time, so the request may have gone elsewhere: then every place is looked at, once.
  void catchUp() {
    const std::optional<Expected> expected = std::exchange(expected_, std::nullopt);
    if (!expected || expected->place < 0) return;
    const ENetPeer& peer = host_->peers[expected->place];
    if (peer.state == ENET_PEER_STATE_DISCONNECTED || holderOf(peer) != expected->holder) {
      for (const ENetPeer& each : peers()) reconcile(each);
      return;
    }
    book_.take(expected->place, expected->holder, Stage::Request);
  }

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
    catchUp();
    reconcile(*event.peer);
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      tune(*event.peer, admission_);
      if (link) return TransportEvent{Kind::Connected, link, from};
      book_.move(event.peer->incomingPeerID, Stage::Newcomer);
      return TransportEvent{Kind::Accepted, remember(*event.peer), from};
    }
    if (!link) return std::nullopt;
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) return TransportEvent{Kind::Closed, forget(*event.peer), from};
    return TransportEvent{Kind::Packet, link, from, std::move(bytes)};
  }

  void tendPeers() {
    catchUp();
    for (ENetPeer& peer : peers()) {
      reconcile(peer);
      if (peer.state == ENET_PEER_STATE_DISCONNECTED) continue;
      tune(peer, admission_);
      if (enet_list_size(&peer.outgoingCommands) <= kLongestBacklog) continue;
      if (const LinkId link = forget(peer)) failures_.push_back({Kind::Closed, link, fromEnet(peer.address)});
      enet_peer_disconnect_now(&peer, 0);
      book_.release(peer.incomingPeerID);
    }
  }

  ENetHost* host_;
  Admission admission_;
  LinkId lastLink_ = 0;
  std::vector<LinkId> linkOfPeer_;
  PlaceBook book_;
  std::optional<Expected> expected_;
  std::map<LinkId, ENetPeer*> peerOfLink_;
  // Links that ended without ENet having anything to report.
  std::deque<TransportEvent> failures_;
};

class UdpSockets : public Sockets {
 public:
  explicit UdpSockets(Ip listenOn) : listenOn_(listenOn) { enet_initialize(); }
  ~UdpSockets() override { enet_deinitialize(); }

  std::unique_ptr<Transport> open(std::uint16_t port, int mostLinks, Admission admission) override {
    const ENetAddress address = toEnet({listenOn_, port});
    ENetHost* host = enet_host_create(&address, mostLinks, 1, 0, 0);
    return host ? std::make_unique<UdpTransport>(host, admission) : nullptr;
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
