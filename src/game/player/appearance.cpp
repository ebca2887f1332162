/*
 * Turns the player's choices into an appearance, a label and a line of text, and reads the last
 * two back. Reading is strict about form and owner but sets no upper limit on the numbers;
 * creatureNumber and colourName replace those that fit no table.
 */
#include "game/player/appearance.h"

#include <algorithm>

#include "engine/core/text.h"
#include "game/common/static_v.h"

namespace zul {

std::string_view colourName(int code) {
  return code >= 0 && code < std::ssize(kColourNames) ? kColourNames[code] : "aqua";
}

int creatureNumber(int character) {
  return character >= 1 && character <= std::ssize(kAniSpeed) ? character : 1;
}

Appearance chosenAppearance(const StaticV& staticV) {
  const auto orFirst = [](int choice) { return choice == 0 ? 1 : choice; };
  return {orFirst(staticV.character), orFirst(staticV.skin), orFirst(staticV.trailColour), orFirst(staticV.trailStyle),
          staticV.accessory};
}

std::string labelText(const StaticV& staticV) {
  return staticV.name + " - rank: " + toText(staticV.rank);
}

std::optional<std::string> nameInLabel(std::string_view label) {
  constexpr std::string_view kRank = " - rank: ";
  const size_t rank = label.rfind(kRank);
  // The last match is used and a number must follow it, so a name that itself contains the
  // separator survives: "A - rank: 2 - rank: 5" gives "A - rank: 2".
  if (rank == std::string_view::npos || !parseInt(label.substr(rank + kRank.size()))) return std::nullopt;
  return std::string(label.substr(0, rank));
}

std::string appearanceString(int owner, const Appearance& appearance) {
  // Player 7 with creature 3, skin 2, colour 5, style 1 and accessory 4 gives "7,3,2,5,1,4".
  std::string text = toText(owner);
  for (const int field :
       {appearance.character, appearance.skin, appearance.trailcolour, appearance.trailstyle, appearance.accessory}) {
    text += "," + toText(field);
  }
  return text;
}

std::optional<Appearance> parseAppearance(std::string_view text, int owner) {
  const std::vector<std::string> styles = split(text, ',');
  std::array<int, 5> required{};
  if (styles.size() < required.size()) return std::nullopt;
  for (size_t i = 0; i < required.size(); ++i) {
    const std::optional<int> number = parseInt(styles[i]);
    if (!number) return std::nullopt;
    required[i] = *number;
  }
  if (required[0] != owner) return std::nullopt;
  // The first five fields must all be numbers, but an accessory that is missing or unreadable
  // counts as 0, and the next line raises a negative one to 0.
  const int accessory = styles.size() > required.size() ? parseInt(styles[required.size()]).value_or(0) : 0;
  return Appearance{required[1], required[2], required[3], required[4], std::max(accessory, 0)};
}

}  // namespace zul
