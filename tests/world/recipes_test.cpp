/*
 * Holds the game's recipe lookups against the hand-written rows from both sides. The first test
 * asks for what each row promises, while the second crosses the table's names, and a few more, to
 * show that nothing else matches. Both walk kRecipeRows, so a new recipe needs its row there too.
 */
#include "game/world/recipes.h"

#include <gmock/gmock.h>

#include <set>

#include "world/recipe_rows.h"

namespace zul {
namespace {

TEST(Recipes, EveryRowSelectsItsSlotAndResultFreeAndCarried) {
  for (const RecipeRow& row : kRecipeRows) {
    SCOPED_TRACE(std::string(row.own) + " touching " + std::string(row.other));
    EXPECT_EQ(recipeSlot(row.own, row.other, false), row.slot);
    // A row bound to a free object must give slot 0 when carried: Rope touching Rope gives 1 free
    // and 0 carried.
    EXPECT_EQ(recipeSlot(row.own, row.other, true), row.onlyWhenFree ? 0 : row.slot);
    EXPECT_EQ(recipeResult(row.own, row.slot), row.result);
  }
}

TEST(Recipes, NoOtherPairMakesAnythingAndNoOtherSlotHoldsAResult) {
  std::set<std::string_view> names;
  std::set<std::pair<std::string_view, std::string_view>> pairs;
  std::set<std::pair<std::string_view, int>> slots;
  for (const RecipeRow& row : kRecipeRows) {
    names.insert({row.own, row.other, row.result});
    pairs.emplace(row.own, row.other);
    slots.emplace(row.own, row.slot);
  }
  ASSERT_EQ(pairs.size(), kRecipeRows.size()) << "each pair has one row";
  names.insert({"Anchor", "Seaweed(Clone)", "Mine", "Chest", "Craft Page", ""});
  int others = 0;
  for (const std::string_view own : names) {
    for (const std::string_view other : names) {
      if (pairs.contains({own, other})) continue;
      ++others;
      EXPECT_EQ(recipeSlot(own, other, false), 0) << own << " touching " << other;
      EXPECT_EQ(recipeSlot(own, other, true), 0) << own << " touching " << other;
    }
    for (int slot = 0; slot <= 4; ++slot) {
      if (!slots.contains({own, slot})) {
        EXPECT_EQ(recipeResult(own, slot), "") << own << " in slot " << slot;
      }
    }
  }
  // Guards against loops that test next to nothing: the table's 35 names alone leave 35 * 35 - 46
  // = 1179 pairs.
  EXPECT_GT(others, 1000);
}

}  // namespace
}  // namespace zul
