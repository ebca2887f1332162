#include "services/master_server.h"

#include <algorithm>
#include <utility>

namespace zul {
namespace {

// So many of the longest records still fit a packet.
constexpr size_t kHostsPerPart = 14;

// The ranges that home and office networks use, and nothing on the internet does.
bool isPrivate(Ip ip) {
  struct Range {
    Ip first;
    int bits;
  };
  static constexpr Range kPrivateRanges[] = {{0x0a000000, 8}, {0xac100000, 12}, {0xc0a80000, 16}};
  return std::ranges::any_of(kPrivateRanges,
                             [ip](Range range) { return ip >> (32 - range.bits) == range.first >> (32 - range.bits); });
}

// A host's address on its own network is only for those who share its router. It is the host's own claim, so it is
// passed on only where it can lead nowhere but into that network.
HostRecord recordFor(Ip asker, Ip hostIp, HostRecord host) {
  const bool sameRouter = asker == hostIp && (isPrivate(host.address.ip) || isLoopback(hostIp));
  if (sameRouter) host.route = Route::SameNetwork;
  if (!sameRouter || isLoopback(hostIp)) host.address.ip = hostIp;
  return host;
}

}  // namespace

bool MasterServer::onMessage(Visitor& visitor, const ServiceMessage& message) {
  if (const auto* registration = std::get_if<Registration>(&message)) return list(visitor, *registration);
  const auto* request = std::get_if<ListRequest>(&message);
  if (request) sendList(visitor, request->gameType);
  return visitor.answered = request != nullptr;
}

void MasterServer::onLeave(const Visitor& visitor) {
  const auto listing = listings_.find(visitor.address);
  if (listing != listings_.end() && listing->second.owner == &visitor) listings_.erase(listing);
}

bool MasterServer::list(Visitor& host, const Registration& registration) {
  if (registration.host.connectedPlayers < 1 || registration.host.connectedPlayers > registration.host.playerLimit) {
    return false;
  }
  // A host that has restarted takes over from its old link.
  const auto earlier = listings_.find(host.address);
  if (earlier != listings_.end() && earlier->second.owner != &host) showOut(*earlier->second.owner);

  const Ip ip = host.address.ip;
  const auto neighbours = std::distance(listings_.lower_bound({ip, 0}), listings_.upper_bound({ip, UINT16_MAX}));
  if (!listings_.contains(host.address) && neighbours >= gamesPerAddress_) return false;
  listings_[host.address] = {&host, registration};
  host.stays = true;
  return true;
}

void MasterServer::sendList(const Visitor& visitor, const std::string& gameType) const {
  ListPart part;
  for (const auto& [address, listing] : listings_) {
    if (listing.registration.gameType != gameType) continue;
    part.hosts.push_back(recordFor(visitor.address.ip, address.ip, listing.registration.host));
    if (part.hosts.size() == kHostsPerPart) send(visitor, std::exchange(part, {}));
  }
  if (!part.hosts.empty()) send(visitor, std::move(part));
  send(visitor, ListPart{});
}

}  // namespace zul
