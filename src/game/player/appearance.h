#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/common/counts.h"

namespace zul {

struct StaticV;

// Of name labels and chat lines, by colour code.
inline constexpr std::array<std::string_view, 12> kColourNames = {
    "white", "yellow", "aqua", "black", "blue", "green", "grey", "hotpink", "orange", "pink", "purple", "red"};

// "aqua" for an unknown code.
std::string_view colourName(int code);

// Each creature's factor on the speed of its "swim" animation; creature 1 comes first.
inline constexpr auto kAniSpeed =
    std::to_array<float>({1.7f, 1.7f, 1.4f, 1.4f, 0.8f, 1.7f, 1.6f, 1.6f, 1.2f, 10, 0.6f, 2, 1, 1.4f, 1, 2, 2.2f});
static_assert(kAniSpeed.size() == kCreatures, "every creature swims at a speed of its own");

// The number itself, or 1 when there is no such creature.
int creatureNumber(int character);

// How a creature was put together. Everything counts from 1, and accessory 0 is none.
struct Appearance {
  int character = 1;
  int skin = 1;
  int trailcolour = 1;
  int trailstyle = 1;
  int accessory = 0;

  bool operator==(const Appearance&) const = default;
};

// The player's own, with 1 for whatever has not been chosen yet.
Appearance chosenAppearance(const StaticV& staticV);
// The player's name and rank, as the label shows them.
std::string labelText(const StaticV& staticV);
// The name in such a label, or nothing when it is no label of that form, as a creature's is before its look arrives.
std::optional<std::string> nameInLabel(std::string_view label);

// As it travels: the owner's player id and the five numbers, joined by commas.
std::string appearanceString(int owner, const Appearance& appearance);
// Nothing when the text is malformed or names another owner. A text that gives no accessory leaves it at 0.
std::optional<Appearance> parseAppearance(std::string_view text, int owner);

}  // namespace zul
