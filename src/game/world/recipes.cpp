#include "game/world/recipes.h"

#include <algorithm>
#include <utility>

#include "engine/core/text.h"

namespace zul {
namespace {

constexpr Recipe kRecipes[] = {
    {"Wood", "Wood", "Wood Long", 1, 1},
    {"Window", "Window", "Window Long", 1, 1},
    {"Fence", "Fence", "Fence Long", 1, 1},
    {"Wood Long", "Window Long", "Corner", 1, 1},
    {"Wood Long", "Fence Long", "Patio", 2, 2},
    {"Fence Long", "Fence Long", "Draw Bridge", 1, 1},
    {"Wood", "Coral Pink", "Chair", 2, 2},
    {"Fence", "Coral Pink", "Table", 2, 1},
    {"Table", "Coral Orange", "Patio Table", 1, 1},
    {"Wood Long", "Metal", "Shield Heater", 3, 3},
    {"Fence Long", "Metal", "Shield Round", 3, 2},
    {"Metal", "Metal", "Atlantis Sword", 1, 1},
    {"Bone", "Window", "Compass", 3, 3},
    {"Bone", "Emerald", "Bone Wand", 1, 1},
    {"Pearl", "Emerald", "Powder Bowl", 2, 2},
    {"Window", "Patio", "Chest", 2, 2},
    {"Sign", "Sign", "Trident", 1, 1},
    {"Bone", "Powder Bowl", "Mine", 2, 2},
    {"Coral Red", "Window Long", "BoomBox", 2, 2},
    {"Rope", "Rope", "Rug", 1, 1},
    {"Rope", "Window Long", "Fish Trap", 3, 3},
    {"Table", "Rug", "Bed", 2, 2},
    {"Coral Pink", "Coral Pink", "Craft Page", 3, 3},
    {"Coral Pink", "Coral Orange", "Craft Page", 3, 3},
    {"Coral Pink", "Coral Red", "Craft Page", 3, 3},
    {"Coral Orange", "Coral Orange", "Craft Page", 3, 3},
    {"Coral Orange", "Coral Red", "Craft Page", 3, 3},
    {"Coral Red", "Coral Red", "Craft Page", 3, 3},
};

// The first of each of these pairs notices the second only while it lies free.
using Pair = std::pair<std::string_view, std::string_view>;
constexpr Pair kOnlyWhenFree[] = {{"Rope", "Rope"}, {"Rug", "Table"}, {"Window Long", "Rope"}};

}  // namespace

std::span<const Recipe> recipes() {
  return kRecipes;
}

std::string itemName(std::string_view objectName) {
  return objectName.starts_with("Sign ") ? "Sign" : removeAll(objectName, "(Clone)");
}

int recipeSlot(std::string_view own, std::string_view other, bool ownIsCarried) {
  if (ownIsCarried && std::ranges::count(kOnlyWhenFree, Pair(own, other)) > 0) return 0;
  for (const Recipe& recipe : kRecipes) {
    if (recipe.first == own && recipe.second == other) return recipe.firstSlot;
    if (recipe.second == own && recipe.first == other) return recipe.secondSlot;
  }
  return 0;
}

std::string_view recipeResult(std::string_view own, int slot) {
  const auto* found = std::ranges::find_if(kRecipes, [&](const Recipe& recipe) {
    return (recipe.first == own && recipe.firstSlot == slot) || (recipe.second == own && recipe.secondSlot == slot);
  });
  return found == std::end(kRecipes) ? "" : found->result;
}

}  // namespace zul
