#pragma once

#include <cstdint>
#include <string>

namespace zul {

// The host is 0. Clients count up from 1, and no number is used twice in a match.
using PlayerId = int;

inline constexpr PlayerId kHost = 0;
// A client's id until the host has let it in.
inline constexpr PlayerId kNoPlayer = -1;

// Names the same `Identity` on every peer.
enum class IdentityId : std::uint32_t { None };

// Who sent a remote call. The host vouches for it; the sender has no say.
struct Sender {
  PlayerId player = kHost;
  // Dotted, without a port.
  std::string address;
};

struct Connection {
  PlayerId player = kHost;
  std::string address;
  // The average round trip in milliseconds.
  int ping = 0;
};

enum class PeerState { Disconnected, Connecting, Client, Server };

enum class ConnectError {
  ConnectionFailed,
  TooManyPlayers,
  OtherVersion,
  AlreadyConnectedToThisServer,
  AlreadyConnectedToAnotherServer,
  DirectConnectFailed,
  NatTargetNotConnected,
  NatTargetConnectionLost,
  NatPunchThroughFailed,
  Banned,
};

}  // namespace zul
