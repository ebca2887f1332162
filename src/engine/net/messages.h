#pragma once

#include <optional>

#include "engine/net/address.h"
#include "engine/net/remote_calls.h"
#include "engine/net/wire.h"

// What the peers of a match say to each other. docs/protocol.md gives the bytes.
namespace zul {

class Templates;

inline constexpr std::uint32_t kProtocolVersion = 1;
inline constexpr size_t kLargestMessage = 2048;
inline constexpr size_t kLargestState = 63;

// Whole milliseconds, as times travel.
std::uint32_t toMilliseconds(double seconds);

// Templates travel by their place in the catalogue, so peers whose sums differ cannot play together.
std::uint32_t catalogueSum(const Templates& templates);

struct HelloMessage {
  std::uint32_t version = kProtocolVersion;
  std::uint32_t catalogue = 0;
};

struct WelcomeMessage {
  PlayerId player = kNoPlayer;
  // As the host sees the newcomer.
  Ip ip = 0;
  std::uint32_t time = 0;
};

struct RefusalMessage {
  ConnectError error = ConnectError::ConnectionFailed;
};

// Shows that the sender is alive, and measures the round trip.
struct BeatMessage {
  // On the sender's own clock.
  std::uint32_t time = 0;
  // The time of the last beat heard, plus how long ago that was; 0 before the first.
  std::uint32_t echo = 0;
};

struct Origin {
  PlayerId player = kHost;
  Ip ip = 0;
};

struct CallMessage {
  int levelPrefix = 0;
  IdentityId id = IdentityId::None;
  std::string name;
  CallArguments arguments;
  bool buffered = false;
  // The one player that it is meant for, if not for all.
  PlayerId only = kNoPlayer;
  // Counts only when it comes from the host.
  Origin origin;
};

struct CreateMessage {
  int levelPrefix = 0;
  // Of the instance's first identity. It also tells the owner.
  IdentityId id = IdentityId::None;
  std::uint32_t recipe = 0;
  std::uint8_t group = 0;
  Pose pose;
};

struct DestroyMessage {
  int levelPrefix = 0;
  IdentityId id = IdentityId::None;
};

struct StatesMessage {
  struct Entry {
    IdentityId id = IdentityId::None;
    std::uint32_t time = 0;
    Bytes bytes;
  };

  int levelPrefix = 0;
  bool atRest = false;
  // Their times lie within two seconds of each other.
  std::vector<Entry> entries;
};

// The place in this list is the first byte on the wire.
using Message = std::variant<HelloMessage, WelcomeMessage, RefusalMessage, BeatMessage, CallMessage, CreateMessage,
                             DestroyMessage, StatesMessage>;

Bytes encode(const Message& message);

// A `StatesMessage` whose entries' bytes are kept elsewhere, as a host keeps those that it passes on to every client.
struct StatesView {
  struct Entry {
    IdentityId id = IdentityId::None;
    std::uint32_t time = 0;
    ByteView bytes;
  };

  int levelPrefix = 0;
  bool atRest = false;
  std::span<const Entry> entries;
};

// The bytes that `encode` makes of the same `StatesMessage`.
Bytes encode(const StatesView& states, size_t sizeHint = 64);
// Nothing, unless it is whole and sound.
std::optional<Message> decode(ByteView bytes);

}  // namespace zul
