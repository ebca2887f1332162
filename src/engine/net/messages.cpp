/*
 * Turns messages into bytes and back. The first byte is the message's place in the `Message`
 * variant, and a `lay` function for that type then handles the body. Most layouts are one template
 * run with either `Writing` or `Reading`, so the order of its lines is the wire format for both;
 * arguments and state entries have a separate function for each side. Reading does not stop at bad
 * input: the reader remembers the failure, and `decode` checks it once at the end.
 */
#include "engine/net/messages.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/template.h"

namespace zul {
namespace {

constexpr size_t kMostArguments = 8;
// A state's size and age share two bytes.
constexpr int kSizeBits = 6;
constexpr std::uint32_t kAgeStepMs = 2;
// Ten bits are left for the age: 1023 steps of 2 ms, so anything older than 2046 ms is sent as
// that old.
constexpr std::uint32_t kOldestAge = (1 << (16 - kSizeBits)) - 1;
// Leaves room to count on from any id or player number.
constexpr std::uint32_t kLargestNumber = 1 << 30;

// The two sides of the wire have the same operations, so that each message's layout is written down once.
struct Writing {
  static constexpr bool kReads = false;
  WireWriter wire;

  void byte(auto value) { wire.u8(static_cast<std::uint8_t>(value)); }
  void word(std::uint32_t value) { wire.u32(value); }
  void number(auto value) { wire.varint(static_cast<std::uint32_t>(value)); }
  // Shifted by one, so that a player of -1 travels as 0 and not as a huge number. The reader
  // shifts it back.
  void player(PlayerId value) { number(value + 1); }
  void value(int value) { wire.u32(static_cast<std::uint32_t>(value)); }
  void value(float value) { wire.real(value); }
  void value(const std::string& value) { wire.text(value); }
  void value(Vec3 value) { wire.vector(value); }
  void value(Quat value) { wire.rotation(value); }
  void value(IdentityId value) { number(value); }
};

struct Reading {
  static constexpr bool kReads = true;
  WireReader wire;

  template <class T>
  void byte(T& value) {
    value = static_cast<T>(wire.u8());
  }
  void word(std::uint32_t& value) { value = wire.u32(); }
  template <class T>
  void number(T& value) {
    const std::uint32_t raw = wire.varint();
    // A number above the limit fails the whole message, and the field gets 0, so no code works
    // with the raw value.
    wire.require(raw <= kLargestNumber);
    value = static_cast<T>(wire.ok() ? raw : 0);
  }
  void player(PlayerId& value) {
    number(value);
    --value;
  }
  void value(int& value) { value = static_cast<int>(wire.u32()); }
  void value(float& value) { value = wire.real(); }
  void value(std::string& value) { value = wire.text(); }
  void value(Vec3& value) { value = wire.vector(); }
  void value(Quat& value) { value = wire.rotation(); }
  void value(IdentityId& value) { number(value); }
};

// A message as that side sees it: filled in by the reader, left alone by the writer.
template <class Side, class T>
using Field = std::conditional_t<Side::kReads, T&, const T&>;

template <class Side>
void lay(Side& side, Field<Side, HelloMessage> hello) {
  side.word(hello.version);
  side.word(hello.catalogue);
}

template <class Side>
void lay(Side& side, Field<Side, WelcomeMessage> welcome) {
  side.number(welcome.player);
  side.word(welcome.ip);
  side.word(welcome.time);
}

template <class Side>
void lay(Side& side, Field<Side, RefusalMessage> refusal) {
  side.byte(refusal.error);
}

template <class Side>
void lay(Side& side, Field<Side, BeatMessage> beat) {
  side.word(beat.time);
  side.word(beat.echo);
}

template <class Side>
void lay(Side& side, Field<Side, CreateMessage> create) {
  side.number(create.levelPrefix);
  side.number(create.id);
  side.number(create.recipe);
  side.byte(create.group);
  side.value(create.pose.position);
  side.value(create.pose.rotation);
}

template <class Side>
void lay(Side& side, Field<Side, DestroyMessage> destroy) {
  side.number(destroy.levelPrefix);
  side.number(destroy.id);
}

// Makes the variant hold the alternative that the next byte names.
template <class... Types>
void readAlternative(WireReader& wire, std::variant<Types...>& variant) {
  // Byte 3 makes a `Message` hold a `BeatMessage`. A byte past the last type matches nothing: the
  // variant keeps what it held, and the reader is marked as failed.
  const size_t wanted = wire.u8();
  wire.require(wanted < sizeof...(Types));
  size_t index = 0;
  ((index++ == wanted ? void(variant.template emplace<Types>()) : void()), ...);
}

void layArguments(Writing& side, const CallArguments& arguments) {
  for (const CallArgument& argument : arguments) {
    side.byte(argument.index());
    std::visit([&](const auto& value) { side.value(value); }, argument);
  }
}

// No count is sent, so arguments run to the end of the message and must be laid last. Reading
// stops after eight, leaving the rest unread.
void layArguments(Reading& side, CallArguments& arguments) {
  while (side.wire.hasMore() && arguments.size() < kMostArguments) {
    readAlternative(side.wire, arguments.emplace_back());
    std::visit([&](auto& value) { side.value(value); }, arguments.back());
  }
}

template <class Side>
void lay(Side& side, Field<Side, CallMessage> call) {
  side.number(call.levelPrefix);
  side.number(call.id);
  side.byte(call.buffered);
  side.player(call.only);
  side.number(call.origin.player);
  // The reader can test this because the line before has just filled in the player. For the host
  // no address travels, and `ip` stays 0.
  if (call.origin.player != kHost) side.word(call.origin.ip);
  side.value(call.name);
  layArguments(side, call.arguments);
}

template <class Entries>
void layEntries(Writing& side, const Entries& entries) {
  std::uint32_t newest = 0;
  // Ages count back from the newest time, so the subtraction below cannot wrap.
  for (const auto& entry : entries) newest = std::max(newest, entry.time);
  side.word(newest);
  for (const auto& entry : entries) {
    // With a newest time of 5000, an entry from 4900 with 20 bytes has age 50 and packs as 50 * 64
    // + 20 = 3220. A size above 63 would spill into the age.
    const std::uint32_t age = std::min((newest - entry.time) / kAgeStepMs, kOldestAge);
    side.number(entry.id);
    side.wire.u16(static_cast<std::uint16_t>(age << kSizeBits | entry.bytes.size())).raw(entry.bytes);
  }
}

void layEntries(Reading& side, std::vector<StatesMessage::Entry>& entries) {
  const std::uint32_t newest = side.wire.u32();
  while (side.wire.hasMore()) {
    StatesMessage::Entry& entry = entries.emplace_back();
    side.number(entry.id);
    const std::uint32_t ageAndSize = side.wire.u16();
    // Undoes the packing: 3220 gives age 50, thus 100 ms and time 4900. The inner `min` stops an
    // age greater than `newest` from wrapping below zero; the time is then 0.
    entry.time = newest - std::min((ageAndSize >> kSizeBits) * kAgeStepMs, newest);
    const ByteView bytes = side.wire.raw(ageAndSize & kLargestState);
    entry.bytes.assign(bytes.begin(), bytes.end());
  }
}

// For a `StatesMessage`, or a `StatesView` on the writing side.
template <class Side, class States>
void layStates(Side& side, States& states) {
  side.number(states.levelPrefix);
  side.byte(states.atRest);
  layEntries(side, states.entries);
}

template <class Side>
void lay(Side& side, Field<Side, StatesMessage> states) {
  layStates(side, states);
}

constexpr size_t kStatesAlternative = std::variant_size_v<Message> - 1;
// A `StatesView` is written without a `Message` around it, so its first byte comes from this
// constant. Moving `StatesMessage` from the end of the list must fail here.
static_assert(std::is_same_v<std::variant_alternative_t<kStatesAlternative, Message>, StatesMessage>);

}  // namespace

std::uint32_t toMilliseconds(double seconds) {
  // Negative times become 0, and the rest round to the nearest: 0.0126 s is 13 ms.
  return static_cast<std::uint32_t>(std::llround(std::max(seconds, 0.0) * 1000));
}

std::uint32_t catalogueSum(const Templates& templates) {
  std::uint32_t sum = 0;
  for (const Template& recipe : templates.all()) {
    if (recipe.creator == Creator::Nobody) continue;
    sum += recipe.index;
    // Order matters in this sum: a first recipe with index 2 and name "ab" gives (2 * 31 + 97) *
    // 31 + 98 = 5027. The unsigned letter keeps the result equal where `char` is signed.
    for (const unsigned char letter : recipe.name) sum = sum * 31 + letter;
  }
  return sum;
}

Bytes encode(const Message& message) {
  Writing side;
  side.wire.bytes.reserve(64);
  side.byte(message.index());
  std::visit([&](const auto& body) { lay(side, body); }, message);
  return std::move(side.wire.bytes);
}

Bytes encode(const StatesView& states, size_t sizeHint) {
  Writing side;
  side.wire.bytes.reserve(sizeHint);
  side.byte(kStatesAlternative);
  layStates(side, states);
  return std::move(side.wire.bytes);
}

std::optional<Message> decode(ByteView bytes) {
  if (bytes.size() > kLargestMessage) return std::nullopt;
  Reading side{WireReader(bytes)};
  Message message;
  readAlternative(side.wire, message);
  std::visit([&](auto& body) { lay(side, body); }, message);
  // Rejects the message as a whole, so fields that were filled in before a failure never reach the
  // caller.
  if (!side.wire.finished()) return std::nullopt;
  return message;
}

}  // namespace zul
