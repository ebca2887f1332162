#pragma once

#include <array>
#include <string_view>

namespace zul {

// What a soak is there to provoke. Each is counted by its effect, and not by the press that asked for it.
enum class Deed {
  Join,
  PickUp,
  Drop,
  SlotSwitch,
  Craft,
  Meal,
  Wound,
  ChatLine,
  Menu,
  Death,
  Respawn,
  Leave,
  Kick,
  Vanishing,
  Tide,
  MapChange,
};

inline constexpr std::array<std::string_view, 16> kDeedNames = {
    "joins",  "pick-ups", "drops",  "slot switches", "crafts",     "meals", "wounds by weapons", "chat lines", "menus",
    "deaths", "respawns", "leaves", "kicks",         "vanishings", "tides", "map changes"};

struct Tally {
  std::array<int, kDeedNames.size()> counts{};

  int& operator[](Deed deed) { return counts[static_cast<size_t>(deed)]; }
};

}  // namespace zul
