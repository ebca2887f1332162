#pragma once

#include <span>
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

// The slot of `own` that a contact with `other` selects, or 0 when they make nothing. Both are object names.
int recipeSlot(std::string_view own, std::string_view other, bool ownIsCarried);

// The name of what `own` makes in a slot; empty when it has nothing there.
std::string_view recipeResult(std::string_view own, int slot);

}  // namespace zul
