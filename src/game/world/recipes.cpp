#include "game/world/recipes.h"

#include <algorithm>
#include <utility>

namespace zul {
namespace {

using enum ItemId;

constexpr Recipe kRecipes[] = {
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
};

// Each ingredient's slot holds one result, whatever it is crafted with, since the slot is what the object keeps.
constexpr bool eachSlotHoldsOneResult() {
  for (const Recipe& one : kRecipes) {
    for (const Recipe& other : kRecipes) {
      for (const auto& [item, slot] : {std::pair(one.first, one.firstSlot), std::pair(one.second, one.secondSlot)}) {
        if (slot < 1 || slot > 3) return false;
        const bool clashes =
            (other.first == item && other.firstSlot == slot) || (other.second == item && other.secondSlot == slot);
        if (clashes && other.result != one.result) return false;
      }
    }
  }
  return true;
}
static_assert(eachSlotHoldsOneResult(), "two recipes give one ingredient's slot different results");

// The first of each of these pairs notices the second only while it lies free.
using Pair = std::pair<ItemId, ItemId>;
constexpr Pair kOnlyWhenFree[] = {{Rope, Rope}, {Rug, Table}, {WindowLong, Rope}};

}  // namespace

int recipeSlot(std::string_view own, std::string_view other, bool ownIsCarried) {
  const ItemRow* ownItem = itemOf(own);
  const ItemRow* otherItem = itemOf(other);
  if (!ownItem || !otherItem) return 0;
  const Pair pair(ownItem->id, otherItem->id);
  if (ownIsCarried && std::ranges::count(kOnlyWhenFree, pair) > 0) return 0;
  for (const Recipe& recipe : kRecipes) {
    if (recipe.first == pair.first && recipe.second == pair.second) return recipe.firstSlot;
    if (recipe.second == pair.first && recipe.first == pair.second) return recipe.secondSlot;
  }
  return 0;
}

std::string_view recipeResult(std::string_view own, int slot) {
  const ItemRow* ownItem = itemOf(own);
  if (!ownItem) return "";
  const auto* found = std::ranges::find_if(kRecipes, [&](const Recipe& recipe) {
    return (recipe.first == ownItem->id && recipe.firstSlot == slot) ||
           (recipe.second == ownItem->id && recipe.secondSlot == slot);
  });
  return found == std::end(kRecipes) ? "" : itemRow(found->result).name;
}

}  // namespace zul
