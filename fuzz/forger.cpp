/*
 * Turns the bytes of one fuzz input into packets for the engine under test. `packet` wraps and
 * sometimes damages what `message` makes up, and `message` hands most of its work to `call`,
 * `creation` and `states`. Their values come from the small tables below, picked through
 * `choices_`, so the same input gives the same draws in the same order. Two things carry over
 * between packets: `creation` adds to `cast_`, and a forged "LoadLevel" moves `level_`.
 */
#include "fuzz/forger.h"

#include <climits>

#include "engine/core/text.h"
#include "engine/net/network.h"
#include "engine/net/state_stream.h"
#include "support/declared_calls.h"

namespace zul {
namespace {

struct ForgedCall {
  std::string name;
  // For each argument, its place in `CallArgument`.
  std::vector<size_t> types;
};

// Each name that the game declares, with its arguments, once; in the order of the declarations, since the kept inputs
// pick calls by their place.
const std::vector<ForgedCall>& forgedCalls() {
  static const std::vector<ForgedCall> calls = [] {
    std::vector<ForgedCall> found;
    for (DeclaredCall& call : declaredCalls()) {
      // Calls that share a name but differ in their arguments are kept as separate entries.
      const auto same = [&](const ForgedCall& known) { return known.name == call.name && known.types == call.types; };
      if (std::ranges::none_of(found, same)) found.push_back({std::move(call.name), std::move(call.types)});
    }
    return found;
  }();
  return calls;
}

template <class Type>
size_t placeOf() {
  // Builds a variant that holds a `Type` and asks which alternative it is, so the places stay
  // right if the alternatives are reordered.
  return CallArgument(std::in_place_type<Type>).index();
}

constexpr int kIntegers[] = {2, 3, 0, 1, 2, 3, 0, 1, 4, 5, 17, 18, 30, 31, -1, INT_MAX, INT_MIN};
constexpr float kReals[] = {0, 1, -1, 0.5f, 2, 20, -1.5f, 1e-40f, 511, -512, 1e6f, -1e6f};
constexpr const char* kTexts[] = {"",        "S",        "L",       "FishBowl",      "Castle",    "aqua",
                                  "\n\n\n",  "Grüße 🐟", " high 5", " was defeated", "/allclear", "/ip",
                                  "/health", "/name 1|", "/mute 1", "/fullmute 1",   "/ban 1",    "/fullban 1",
                                  "/pings 1"};

}  // namespace

Bytes Forger::packet() {
  if (choices_.seldom()) return WireWriter().raw(choices_.block()).bytes;
  Bytes bytes = encode(message());
  // The byte is changed before `block` writes the message, so the damage falls within the message
  // and not on what `block` adds.
  if (choices_.seldom()) choices_.among(bytes) = choices_.byte();
  return WireWriter().block(bytes).bytes;
}

Message Forger::message() {
  // A negative integer wraps around here: -1 becomes 4294967295.
  const auto time = [&] { return static_cast<std::uint32_t>(integer()); };
  // Eight of the 32 values pick the other messages and the remaining 24 a call; a byte of 40
  // leaves 8, a welcome.
  switch (choices_.byte() % 32) {
    case 1:
    case 2:
    case 3:
      return states();
    case 4:
    case 5:
      return creation();
    case 6:
      return DestroyMessage{level(), anyone()};
    case 7:
      return BeatMessage{time(), time()};
    case 8:
      return WelcomeMessage{choices_.byte(), 0, time()};
    default:
      return call();
  }
}

CallMessage Forger::call() {
  const auto& [name, types] = choices_.among(forgedCalls());
  CallMessage call{level(), addressee(name), name};
  for (const size_t type : types) call.arguments.push_back(argument(type));
  // Later messages mostly carry the level that the victim was told to load. The second argument
  // must be an `int`, or `std::get` throws.
  if (call.name == "LoadLevel" && victim_.network().isClient()) level_ = std::get<int>(call.arguments[1]);
  if (choices_.seldom()) {
    call.buffered = choices_.byte() % 2 == 0;
    // From -1 to 2: a byte of 0 gives -1 and a byte of 7 gives 2.
    call.only = choices_.byte() % 4 - 1;
    call.origin.player = choices_.byte() % 4;
  }
  return call;
}

CreateMessage Forger::creation() {
  std::vector<std::uint32_t> networked;
  for (const Template& recipe : victim_.templates().all()) {
    // Weighs the choice 32 to 1 towards templates that anyone may create. With two of those and
    // three of the server's, 64 of the 67 places are theirs.
    if (recipe.creator == Creator::Anyone) networked.insert(networked.begin(), 32, recipe.index);
    if (recipe.creator == Creator::Server) networked.push_back(recipe.index);
  }
  // A new identity joins the cast, so that later messages can name it too.
  const IdentityId id = choices_.byte() % 2 == 0 ? own_ : cast_.emplace_back(IdentityId{choices_.byte()});
  return {level(), id, choices_.among(networked), choices_.byte(), {vector(), rotation()}};
}

StatesMessage Forger::states() {
  Pose pose{vector(), rotation()};
  StateStream stream;
  stream.position(pose.position);
  stream.rotation(pose.rotation);
  // The sum is unsigned and wraps, so a drawn -1 at 5000 ms gives 4999.
  const std::uint32_t time = toMilliseconds(victim_.network().time()) + static_cast<std::uint32_t>(integer());
  return {level(), choices_.seldom(), {{anyone(), time, stream.written()}}};
}

// An identity is mostly the forger's own creature.
CallArgument Forger::argument(size_t type) {
  if (type == placeOf<int>()) return integer();
  // Even the largest real stays finite: 1e6 times 3e32 is 3e38, just under the greatest float of
  // about 3.4e38.
  if (type == placeOf<float>()) return real() * (choices_.seldom() ? 3e32f : 1);
  if (type == placeOf<std::string>()) return text();
  if (type == placeOf<Vec3>()) return vector();
  if (type == placeOf<Quat>()) return rotation();
  return choices_.seldom() ? anyone() : own_;
}

IdentityId Forger::anyone() {
  return choices_.byte() % 2 == 0 ? own_ : choices_.among(cast_);
}

IdentityId Forger::addressee(const std::string& name) {
  std::vector<IdentityId> answering = cast_;
  answering.push_back(own_);
  // Drops whatever the victim does not hold at this moment or what has no such call, so the choice
  // depends on the state of the match.
  std::erase_if(answering, [&](IdentityId id) {
    const Identity* identity = victim_.network().find(id);
    return !identity || !RemoteCalls(identity->object()).find(name);
  });
  return answering.empty() || choices_.seldom() ? anyone() : choices_.among(answering);
}

int Forger::level() {
  return choices_.seldom() ? choices_.byte() % 4 : level_;
}

int Forger::integer() {
  return choices_.among(kIntegers);
}

float Forger::real() {
  return choices_.among(kReals);
}

std::string Forger::text() {
  switch (choices_.byte() % 8) {
    case 0:
      return repairedText(asText(choices_.block()));
    case 1:
      // Up to 8 * 255 = 2040 letters, and none at all for a byte of 0.
      return std::string(8 * size_t{choices_.byte()}, 'W');
    case 2:
    case 3: {
      // Six numbers with commas between them, such as "1,2,17,-1,0,30"; the first is 0 to 2.
      std::string appearance = toText(choices_.byte() % 3);
      for (int field = 0; field < 5; ++field) appearance += "," + toText(integer());
      return appearance;
    }
    default:
      return choices_.among(kTexts);
  }
}

Vec3 Forger::vector() {
  // Braces draw the three parts strictly from left to right. Arguments in parentheses have no
  // fixed order, and an input could then replay differently under another compiler.
  const Vec4 parts{real(), real(), real(), 0};
  return parts;
}

// Up to the lengths that the wire lets through, and now and then of none.
Quat Forger::rotation() {
  constexpr float kLengths[] = {1, 1, 1, 0.901f, 1.099f, 1, 1, 0};
  const Vec3 angles = 90.0f * vector();
  return fromEuler(angles) * choices_.among(kLengths);
}

}  // namespace zul
