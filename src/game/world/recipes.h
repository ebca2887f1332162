#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zul {

// Two objects that make a third, whichever of them is crafted. Each ingredient keeps up to three results, in slots.
struct Recipe {
  std::string_view first;
  std::string_view second;
  std::string_view result;
  // 1..3, on the first and on the second ingredient.
  int firstSlot;
  int secondSlot;
};

std::span<const Recipe> recipes();

// What an object made from that template is called: all eight signs are just "Sign".
std::string itemName(std::string_view objectName);

// The slot of `own` that a contact with `other` selects, or 0 when they make nothing.
int recipeSlot(std::string_view own, std::string_view other, bool ownIsCarried);

// The name of what `own` makes in a slot; empty when it has nothing there.
std::string_view recipeResult(std::string_view own, int slot);

}  // namespace zul
