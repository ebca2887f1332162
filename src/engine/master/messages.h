#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/net/address.h"
#include "engine/net/wire.h"

// What games say to the master server and to the NAT facilitator, and to each other while they punch through.
namespace zul {

// The ports to use at an address that the check service gave, and at the built-in one.
inline constexpr std::uint16_t kMasterPort = 23466;
inline constexpr std::uint16_t kFacilitatorPort = 50005;
inline constexpr std::uint16_t kBuiltInMasterPort = 23468;
inline constexpr std::uint16_t kBuiltInFacilitatorPort = 50007;

// In characters, for a game type, a game name and a comment.
inline constexpr int kLongestListedText = 32;

// Tells apart the hosts that share one public address.
using HostKey = std::uint32_t;

// How a listed host is to be reached by the one who asked for the list.
enum class Route : std::uint8_t { Direct, SameNetwork, PunchThrough };

struct HostRecord {
  std::string gameName;
  std::string comment;
  // Both count the host.
  std::uint16_t connectedPlayers = 0;
  std::uint16_t playerLimit = 0;
  Address address;
  Route route = Route::Direct;
  HostKey key = 0;

  auto fields() { return std::tie(gameName, comment, connectedPlayers, playerLimit, address, route, key); }
};

// A service's first words on a link. Only somebody who really has the address can hear the token.
struct Challenge {
  std::uint64_t token = 0;
  Ip yourIp = 0;

  auto fields() { return std::tie(token, yourIp); }
};

struct Proof {
  std::uint64_t token = 0;

  auto fields() { return std::tie(token); }
};

// Lists a game for as long as the link lasts. The record's address is the host's own idea of it.
struct Registration {
  std::string gameType;
  HostRecord host;

  auto fields() { return std::tie(gameType, host); }
};

struct ListRequest {
  std::string gameType;

  auto fields() { return std::tie(gameType); }
};

// A part without hosts ends the list.
struct ListPart {
  std::vector<HostRecord> hosts;

  auto fields() { return std::tie(hosts); }
};

// A host asks the facilitator for introductions, for as long as the link lasts.
struct Presence {
  HostKey key = 0;

  auto fields() { return std::tie(key); }
};

struct IntroductionRequest {
  Ip ip = 0;
  HostKey key = 0;

  auto fields() { return std::tie(ip, key); }
};

// Tells the host and the joiner where the other's game socket shows on the internet.
struct Introduction {
  Address other;

  auto fields() { return std::tie(other); }
};

// A joiner's datagram to a host, and the host's datagram back.
struct Probe {
  HostKey key = 0;
  bool fromHost = false;

  auto fields() { return std::tie(key, fromHost); }
};

// The place in this list is the kind on the wire.
using ServiceMessage = std::variant<Challenge, Proof, Registration, ListRequest, ListPart, Presence,
                                    IntroductionRequest, Introduction, Probe>;

Bytes encode(ServiceMessage message);
// Nothing unless the bytes are exactly one sound message.
std::optional<ServiceMessage> decodeServiceMessage(ByteView bytes);

// The message in it if it is of that kind, or null.
template <class Kind>
const Kind* as(const std::optional<ServiceMessage>& message) {
  return message ? std::get_if<Kind>(&*message) : nullptr;
}

inline bool isLoopback(Ip ip) {
  return ip >> 24 == kLoopbackIp >> 24;
}

}  // namespace zul
