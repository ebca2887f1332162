#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/net/messages.h"

namespace zul::bench {

// Why a byte was sent to a client that joins a match under way. The first four are its catching up.
enum class Reason : size_t {
  Welcome,
  // The buffered calls and creations, replayed to it.
  Buffered,
  // The latest state of everything that has moved, once each.
  FirstStates,
  // Calls meant for it alone, and what every creature tells a newcomer about itself.
  ForNewcomer,
  // What everybody is sent at the time, the newcomer among them.
  Play,
  // Beats, and ENet's acknowledgements, pings and handshake.
  Upkeep,
};
inline constexpr size_t kReasons = 6;

// Sorts what the host sends one client by why it was sent, as each datagram arrives. A datagram's headers (IP, UDP
// and ENet's own) are shared out over what it carries by size, so that the reasons add up to the whole datagrams.
class ArrivalTally {
 public:
  // One datagram from the host.
  void arrive(ByteView datagram);

  // In KB.
  double of(Reason reason) const;
  double catchingUp() const;

 private:
  using Split = std::array<double, kReasons>;
  enum class Phase { BeforeWelcome, Replay, States, After };
  struct Fragments {
    bool reliable = true;
    size_t count = 0;
    std::map<std::uint32_t, Bytes> pieces;
    // What its datagrams brought, headers included, until the packet is whole and can be sorted.
    double bytes = 0;
    std::optional<Split> shares;
  };

  // The share of the packet's bytes that goes to each reason.
  Split sort(ByteView packet, bool reliable);
  Reason reasonFor(const std::optional<Message>& message, bool reliable);
  void add(double bytes, const Split& shares);

  Phase phase_ = Phase::BeforeWelcome;
  PlayerId joiner_ = kNoPlayer;
  Split bytes_{};
  // By reliable sequence number, so that a packet sent again keeps the shares that it had the first time.
  std::map<std::uint16_t, Split> sorted_;
  // By the sequence number of the first fragment.
  std::map<std::uint16_t, Fragments> fragments_;
};

// The reasons of the catching up, with their KB.
std::string catchUpParts(const ArrivalTally& tally);

}  // namespace zul::bench
