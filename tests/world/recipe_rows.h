#pragma once

#include <array>
#include <string_view>

namespace zul {

// The recipe table written out by hand, apart from the game's own, so that a dropped or changed row shows. Each row
// is what the first object selects when it touches the second; rows come in the order in which they are tried.
struct RecipeRow {
  std::string_view own;
  std::string_view other;
  int slot;
  // The row matches only while the own object lies free.
  bool onlyWhenFree;
  std::string_view result;
};

inline constexpr std::array<RecipeRow, 46> kRecipeRows = {{
    {"Fence", "Fence", 1, false, "Fence Long"},
    {"Wood", "Wood", 1, false, "Wood Long"},
    {"Window", "Window", 1, false, "Window Long"},
    {"Wood Long", "Window Long", 1, false, "Corner"},
    {"Window Long", "Wood Long", 1, false, "Corner"},
    {"Fence Long", "Fence Long", 1, false, "Draw Bridge"},
    {"Coral Pink", "Fence", 1, false, "Table"},
    {"Bone", "Emerald", 1, false, "Bone Wand"},
    {"Emerald", "Bone", 1, false, "Bone Wand"},
    {"Metal", "Metal", 1, false, "Atlantis Sword"},
    {"Table", "Coral Orange", 1, false, "Patio Table"},
    {"Coral Orange", "Table", 1, false, "Patio Table"},
    {"Sign", "Sign", 1, false, "Trident"},
    {"Rope", "Rope", 1, true, "Rug"},
    {"Wood Long", "Fence Long", 2, false, "Patio"},
    {"Fence Long", "Wood Long", 2, false, "Patio"},
    {"Coral Pink", "Wood", 2, false, "Chair"},
    {"Wood", "Coral Pink", 2, false, "Chair"},
    {"Fence", "Coral Pink", 2, false, "Table"},
    {"Metal", "Fence Long", 2, false, "Shield Round"},
    {"Patio", "Window", 2, false, "Chest"},
    {"Window", "Patio", 2, false, "Chest"},
    {"Pearl", "Emerald", 2, false, "Powder Bowl"},
    {"Emerald", "Pearl", 2, false, "Powder Bowl"},
    {"Bone", "Powder Bowl", 2, false, "Mine"},
    {"Powder Bowl", "Bone", 2, false, "Mine"},
    {"Coral Red", "Window Long", 2, false, "BoomBox"},
    {"Window Long", "Coral Red", 2, false, "BoomBox"},
    {"Table", "Rug", 2, false, "Bed"},
    {"Rug", "Table", 2, true, "Bed"},
    {"Fence Long", "Metal", 3, false, "Shield Round"},
    {"Metal", "Wood Long", 3, false, "Shield Heater"},
    {"Wood Long", "Metal", 3, false, "Shield Heater"},
    {"Window", "Bone", 3, false, "Compass"},
    {"Bone", "Window", 3, false, "Compass"},
    {"Coral Pink", "Coral Red", 3, false, "Craft Page"},
    {"Coral Pink", "Coral Orange", 3, false, "Craft Page"},
    {"Coral Red", "Coral Orange", 3, false, "Craft Page"},
    {"Coral Orange", "Coral Red", 3, false, "Craft Page"},
    {"Coral Red", "Coral Pink", 3, false, "Craft Page"},
    {"Coral Orange", "Coral Pink", 3, false, "Craft Page"},
    {"Coral Orange", "Coral Orange", 3, false, "Craft Page"},
    {"Coral Red", "Coral Red", 3, false, "Craft Page"},
    {"Coral Pink", "Coral Pink", 3, false, "Craft Page"},
    {"Rope", "Window Long", 3, false, "Fish Trap"},
    {"Window Long", "Rope", 3, true, "Fish Trap"},
}};

}  // namespace zul
