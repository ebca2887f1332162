#pragma once

#include <array>

#include "game/common/game_script.h"

namespace zul {

struct Skin;

// What the log books of a match and of the tutorial share: nine pages, two at a time, with the recipes on pages 1 to
// 8. Page 0 is the owner's to fill.
struct RecipeBook {
  static constexpr int kLastSpread = 8;

  // Its plain labels are the text on the pages.
  Skin* skin = nullptr;
  // Their plain buttons are the arrows.
  const Skin* skinL = nullptr;
  const Skin* skinR = nullptr;
  // Paging forward plays the sound of the owner's own object.
  Ref<SceneObject> audioBack;
  // All the book's pictures are below it: the spreads 0, 2, 4, 6 and 8, and the drawings of the pages 1 to 8.
  Ref<SceneObject> pictures;
  std::array<Ref<SceneObject>, 5> spreads;
  std::array<Ref<SceneObject>, StaticV::pagesMax> drawings;

  // The left page of the open spread.
  int currentPage = 0;
};

// Works the arrows under the owner's debounce, and shows the open spread with its page numbers and the recipes that
// the player has unlocked. Leaves the book's `skin` selected.
void drawRecipeBook(Gui& gui, GameScript& owner, RecipeBook& book);

}  // namespace zul
