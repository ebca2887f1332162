#pragma once

#include <array>
#include <string_view>

#include "game/world/items.h"

namespace zul {

// Two items that make a third, whichever of them is crafted. Each ingredient keeps up to three results, in slots.
struct Recipe {
  ItemId first;
  ItemId second;
  ItemId result;
  // 1..3, on the first and on the second ingredient.
  int firstSlot;
  int secondSlot;
};

// Each row refers to the items by their ids. recipes.cpp checks that no two rows give one slot of an ingredient
// different results.
inline constexpr auto kRecipes = [] {
  using enum ItemId;
  return std::to_array<Recipe>({
      {Wood, Wood, WoodLong, 1, 1},
      {Window, Window, WindowLong, 1, 1},
      {Fence, Fence, FenceLong, 1, 1},
      {WoodLong, WindowLong, Corner, 1, 1},
      {WoodLong, FenceLong, Patio, 2, 2},
      {FenceLong, FenceLong, DrawBridge, 1, 1},
      {Wood, CoralPink, Chair, 2, 2},
      {Fence, CoralPink, Table, 2, 1},
      {Table, CoralOrange, PatioTable, 1, 1},
      {WoodLong, Metal, ShieldHeater, 3, 3},
      {FenceLong, Metal, ShieldRound, 3, 2},
      {Metal, Metal, AtlantisSword, 1, 1},
      {Bone, Window, Compass, 3, 3},
      {Bone, Emerald, BoneWand, 1, 1},
      {Pearl, Emerald, PowderBowl, 2, 2},
      {Window, Patio, Chest, 2, 2},
      {Sign, Sign, Trident, 1, 1},
      {Bone, PowderBowl, Mine, 2, 2},
      {CoralRed, WindowLong, BoomBox, 2, 2},
      {Rope, Rope, Rug, 1, 1},
      {Rope, WindowLong, FishTrap, 3, 3},
      {Table, Rug, Bed, 2, 2},
      {CoralPink, CoralPink, CraftPage, 3, 3},
      {CoralPink, CoralOrange, CraftPage, 3, 3},
      {CoralPink, CoralRed, CraftPage, 3, 3},
      {CoralOrange, CoralOrange, CraftPage, 3, 3},
      {CoralOrange, CoralRed, CraftPage, 3, 3},
      {CoralRed, CoralRed, CraftPage, 3, 3},
  });
}();

// Whether some recipe makes it.
constexpr bool isCrafted(ItemId id) {
  for (const Recipe& recipe : kRecipes) {
    if (recipe.result == id) return true;
  }
  return false;
}

// The slot of `own` that a contact with `other` selects, or 0 when they make nothing. Both are object names.
int recipeSlot(std::string_view own, std::string_view other, bool ownIsCarried);

// The name of what `own` makes in a slot; empty when it has nothing there.
std::string_view recipeResult(std::string_view own, int slot);

}  // namespace zul
