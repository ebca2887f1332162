/*
 * Answers two questions from the one recipe table: which slot of an item a touch selects, and what
 * that slot makes. The slot found by the first lookup is the key to the second, so a compile-time
 * check ties each slot of an ingredient to a single result. A name that is no item gives 0 or an
 * empty result.
 */
#include "game/world/recipes.h"

#include <algorithm>
#include <utility>

namespace zul {
namespace {

using enum ItemId;

// Each ingredient's slot holds one result, whatever it is crafted with, since the slot is what the object keeps.
constexpr bool eachSlotHoldsOneResult() {
  for (const Recipe& one : kRecipes) {
    for (const Recipe& other : kRecipes) {
      for (const auto& [item, slot] : {std::pair(one.first, one.firstSlot), std::pair(one.second, one.secondSlot)}) {
        if (slot < 1 || slot > 3) return false;
        const bool clashes =
            (other.first == item && other.firstSlot == slot) || (other.second == item && other.secondSlot == slot);
        // Sharing a slot is allowed while the result agrees: slot 3 of CoralPink makes CraftPage
        // with three different partners.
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
  // The pair is ordered: a carried Rug ignores a Table, but a carried Table still finds the Rug,
  // in slot 2.
  if (ownIsCarried && std::ranges::count(kOnlyWhenFree, pair) > 0) return 0;
  for (const Recipe& recipe : kRecipes) {
    if (recipe.first == pair.first && recipe.second == pair.second) return recipe.firstSlot;
    // The same recipe read from the other side: Fence touching CoralPink gets slot 2, CoralPink
    // touching Fence gets slot 1.
    if (recipe.second == pair.first && recipe.first == pair.second) return recipe.secondSlot;
  }
  return 0;
}

std::string_view recipeResult(std::string_view own, int slot) {
  const ItemRow* ownItem = itemOf(own);
  if (!ownItem) return "";
  // The first match is enough, because the static_assert above makes any further match give the
  // same result.
  const auto* found = std::ranges::find_if(kRecipes, [&](const Recipe& recipe) {
    return (recipe.first == ownItem->id && recipe.firstSlot == slot) ||
           (recipe.second == ownItem->id && recipe.secondSlot == slot);
  });
  return found == std::end(kRecipes) ? "" : itemRow(found->result).name;
}

}  // namespace zul
