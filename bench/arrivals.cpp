/*
 * Walks the ENet commands in each datagram that one client receives and books its bytes, headers
 * included, under the reason they were sent. arrive splits a datagram into commands, sort splits a
 * packet into messages, reasonFor picks the reason for a message, and add keeps the totals that of
 * and catchingUp read. The choice depends on a phase that moves on as messages are read, so
 * datagrams must be fed in their order of arrival, from the welcome or earlier.
 */
#include "arrivals.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstddef>
#include <numeric>

#include "report.h"

namespace zul::bench {
namespace {

// 20 bytes of IPv4 header and 8 of UDP.
constexpr double kIpAndUdpHeaders = 28;

// What every creature sends when somebody joins, so that the newcomer learns how it looks, what it holds and who is
// there. The others are sent it again too, but only the newcomer lacked it.
constexpr std::string_view kToNewcomers[] = {"PlayerConnected", "setItemLocal", "playerDefeatedView", "NetworkSetup",
                                             "setupPlayersRPC"};

constexpr size_t index(Reason reason) {
  return static_cast<size_t>(reason);
}

// ENet writes its own fields in network order.
std::uint32_t big(ByteView bytes, size_t at, size_t size) {
  // Bytes 0x01 0x02 give 1 << 8 | 2 = 258. at + size must not pass the end of bytes; arrive checks
  // that a command's header fits before it reads a field of it.
  std::uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) value = value << 8 | bytes[at + i];
  return value;
}

// How many bytes a length takes when it is written seven bits to a byte: 127 takes 1, 128 takes 2
// and 16,384 takes 3.
size_t numberSize(size_t value) {
  size_t size = 1;
  for (; value >= 0x80; value >>= 7) ++size;
  return size;
}

}  // namespace

void ArrivalTally::arrive(ByteView datagram) {
  struct Part {
    double bytes;
    std::optional<Split> shares;
    // Set instead of shares while the packet is in pieces. It points into fragments_, a std::map,
    // whose elements stay where they are when others are added.
    Fragments* waiting = nullptr;
  };
  std::vector<Part> parts;
  std::vector<Fragments*> completed;
  const auto upkeep = [] {
    Split shares{};
    shares[index(Reason::Upkeep)] = 1;
    return shares;
  };

  // The sent time follows the first two bytes only if its flag is set there, so the commands start
  // at byte 2 or at byte 4.
  size_t at = sizeof(enet_uint16);
  if (datagram.size() >= at && (big(datagram, 0, 2) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME)) {
    at = sizeof(ENetProtocolHeader);
  }
  while (at + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
    const std::uint8_t command = datagram[at] & ENET_PROTOCOL_COMMAND_MASK;
    const size_t size = enet_protocol_command_size(command);
    // With a size of 0 the loop might not move on, and a command that runs past the end can't be
    // read whole. What was read before it is still booked.
    if (size == 0 || at + size > datagram.size()) break;
    const auto field = [&](size_t offset, size_t bytes) { return big(datagram, at + offset, bytes); };
    const auto data = [&](size_t lengthAt) {
      // The length that the command gives is cut to what is left of the datagram, so that the span
      // stays inside it.
      return datagram.subspan(at + size, std::min<size_t>(field(lengthAt, 2), datagram.size() - at - size));
    };
    const std::uint16_t sequence = field(offsetof(ENetProtocolCommandHeader, reliableSequenceNumber), 2);
    ByteView carried;
    if (command == ENET_PROTOCOL_COMMAND_SEND_RELIABLE) {
      carried = data(offsetof(ENetProtocolSendReliable, dataLength));
      const auto found = sorted_.find(sequence);
      // Sorting moves phase_, so a command that comes again must not be sorted again: a repeated
      // welcome would set the phase back to Replay, and the play after it would count as buffered
      // calls.
      const Split shares = found != sorted_.end() ? found->second : (sorted_[sequence] = sort(carried, true));
      parts.push_back({static_cast<double>(size + carried.size()), shares});
    } else if (command == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) {
      carried = data(offsetof(ENetProtocolSendUnsequenced, dataLength));
      parts.push_back({static_cast<double>(size + carried.size()), sort(carried, false)});
    } else if (command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE) {
      carried = data(offsetof(ENetProtocolSendUnreliable, dataLength));
      parts.push_back({static_cast<double>(size + carried.size()), sort(carried, false)});
    } else if (command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT ||
               command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT) {
      carried = data(offsetof(ENetProtocolSendFragment, dataLength));
      Fragments& packet = fragments_[field(offsetof(ENetProtocolSendFragment, startSequenceNumber), 2)];
      packet.reliable = command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT;
      const double bytes = static_cast<double>(size + carried.size());
      // The packet has been joined already, so this fragment came again; it takes the shares found
      // then.
      if (packet.shares) {
        parts.push_back({bytes, packet.shares});
      } else {
        packet.count = field(offsetof(ENetProtocolSendFragment, fragmentCount), 4);
        // Keyed by offset, so a piece that comes again replaces itself and doesn't raise the count
        // compared below, and the map holds the pieces in the order in which they are joined.
        packet.pieces[field(offsetof(ENetProtocolSendFragment, fragmentOffset), 4)].assign(carried.begin(),
                                                                                           carried.end());
        parts.push_back({bytes, std::nullopt, &packet});
        if (packet.pieces.size() == packet.count) completed.push_back(&packet);
      }
    } else {
      parts.push_back({static_cast<double>(size), upkeep()});
    }
    at += size + carried.size();
  }

  const double whole = static_cast<double>(datagram.size()) + kIpAndUdpHeaders;
  const double counted =
      std::accumulate(parts.begin(), parts.end(), 0.0, [](double sum, const Part& part) { return sum + part.bytes; });
  // With no command read, the scaling below would divide by zero, so the whole datagram goes to
  // upkeep.
  if (counted == 0) return add(whole, upkeep());
  for (const Part& part : parts) {
    // A datagram of 100 bytes is 128 with its headers. If its two commands take 72 and 24 bytes,
    // counted is 96 and they are booked as 96 and 32, which is 128 again.
    const double bytes = part.bytes * whole / counted;
    if (part.shares) {
      add(bytes, *part.shares);
    } else {
      part.waiting->bytes += bytes;
    }
  }
  // This has to follow the loop above, which has just added the last fragment's bytes to
  // packet->bytes. The exchange leaves 0 there, or of would count the same bytes as play too.
  for (Fragments* packet : completed) {
    Bytes joined;
    for (const auto& [offset, piece] : packet->pieces) joined.insert(joined.end(), piece.begin(), piece.end());
    packet->shares = sort(joined, packet->reliable);
    add(std::exchange(packet->bytes, 0), *packet->shares);
    packet->pieces.clear();
  }
}

double ArrivalTally::of(Reason reason) const {
  double bytes = bytes_[index(reason)];
  // A packet still in pieces is play under way.
  if (reason == Reason::Play) {
    for (const auto& [start, packet] : fragments_) bytes += packet.bytes;
  }
  return bytes / 1000;
}

double ArrivalTally::catchingUp() const {
  return of(Reason::Welcome) + of(Reason::Buffered) + of(Reason::FirstStates) + of(Reason::ForNewcomer);
}

// Each message weighs its length and the prefix that gives it, and the weights are divided by
// their sum. Messages of 298 and 99 bytes weigh 300 and 100, so their reasons get 0.75 and 0.25.
ArrivalTally::Split ArrivalTally::sort(ByteView packet, bool reliable) {
  Split shares{};
  double whole = 0;
  for (WireReader reader(packet); reader.hasMore();) {
    const ByteView message = reader.block();
    if (!reader.ok()) break;
    const auto size = static_cast<double>(numberSize(message.size()) + message.size());
    shares[index(reasonFor(decode(message), reliable))] += size;
    whole += size;
  }
  if (whole == 0) {
    // The shares must add up to 1 even if no message could be read, or the packet's bytes would
    // drop out of the totals.
    shares[index(Reason::Play)] = 1;
    return shares;
  }
  for (double& share : shares) share /= whole;
  return shares;
}

// The host sends a newcomer its welcome, the buffered calls in their order and the latest states, all at once and
// reliably, before anything else; and then, as the game asks, what it alone still lacks.
Reason ArrivalTally::reasonFor(const std::optional<Message>& message, bool reliable) {
  if (!message) return Reason::Play;
  if (const auto* welcome = std::get_if<WelcomeMessage>(&*message)) {
    joiner_ = welcome->player;
    phase_ = Phase::Replay;
    return Reason::Welcome;
  }
  if (std::holds_alternative<BeatMessage>(*message)) return Reason::Upkeep;
  const bool states = std::holds_alternative<StatesMessage>(*message);
  // After the welcome, a call, two lots of states and another call, all reliable, the results are
  // Buffered, FirstStates twice, and then ForNewcomer or Play for the last call.
  if (reliable && phase_ == Phase::Replay && !states) return Reason::Buffered;
  if (reliable && states && (phase_ == Phase::Replay || phase_ == Phase::States)) {
    phase_ = Phase::States;
    return Reason::FirstStates;
  }
  // Only a reliable message that is neither states nor a beat gets here and ends the first states.
  // It is itself judged by the test below, already in the new phase.
  if (reliable && phase_ == Phase::States) phase_ = Phase::After;
  if (const auto* call = std::get_if<CallMessage>(&*message)) {
    if (phase_ == Phase::After && (call->only == joiner_ || std::ranges::count(kToNewcomers, call->name) > 0)) {
      return Reason::ForNewcomer;
    }
  }
  return Reason::Play;
}

void ArrivalTally::add(double bytes, const Split& shares) {
  for (size_t reason = 0; reason < kReasons; ++reason) bytes_[reason] += bytes * shares[reason];
}

std::string catchUpParts(const ArrivalTally& tally) {
  return "welcome " + rounded(tally.of(Reason::Welcome)) + ", buffered calls " + rounded(tally.of(Reason::Buffered)) +
         ", first states " + rounded(tally.of(Reason::FirstStates)) + ", for the newcomer " +
         rounded(tally.of(Reason::ForNewcomer));
}

}  // namespace zul::bench
