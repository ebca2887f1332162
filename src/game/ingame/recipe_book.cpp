/*
 * Turns the pages of a recipe book and draws the spread that is then open. The arrows are handled
 * first, so the pictures, page numbers and recipes drawn in the same call already agree with the
 * new page. The recipes come from a table that is checked against the crafting rules at compile
 * time. All lasting state is in the `RecipeBook` passed in, while the owner supplies the debounce,
 * the screen scaling and the shared state.
 */
#include "game/ingame/recipe_book.h"

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "game/world/recipes.h"

namespace zul {
namespace {

struct Entry {
  ItemId result;
  std::string_view text;
};

// From page 1, each from the top.
using enum ItemId;
// A page with fewer than three recipes, like the last, leaves its other entries with empty text,
// and both the check below and the drawing skip those.
constexpr Entry kRecipePages[StaticV::pagesMax][3] = {
    {{WoodLong, "Long wood\nwood + wood"},
     {WindowLong, "Long window\nwindow + window"},
     {FenceLong, "Long fence\nfence + fence"}},
    {{Corner, "Corner\nwood L + window L"},
     {Patio, "Patio\nwood L + fence L"},
     {DrawBridge, "Draw bridge\nfence L + fence L"}},
    {{Chair, "Chair\nwood + coral pink"},
     {Table, "Table\nfence + coral pink"},
     {PatioTable, "Patio table\ntable + coral orange"}},
    {{ShieldHeater, "Heater shield\nwood L + metal\nHalves damage, no exp loss"},
     {ShieldRound, "Round shield\nfence L + metal\nHalves damage, no exp loss"},
     {AtlantisSword, "Atlantis sword\nmetal + metal\nCauses damage"}},
    {{Compass, "Compass\nbone + window\nShows coordinates"},
     {BoneWand, "Bone wand\nbone + emerald\nBoosts items"},
     {PowderBowl, "Powder\npearl + emerald\nIngrediant"}},
    {{Chest, "Chest\nwindow + patio\nHide inside"},
     {Trident, "Trident\nany sign + any sign\nCauses damage"},
     {Mine, "Mine\nbone + powder\nDrop to set, causes damage"}},
    {{BoomBox, "Boombox\ncoral red + window L\nPickup to play"},
     {Rug, "Rug\nrope + rope\nSoft furniture"},
     {FishTrap, "Fish trap\nrope + window L\nTrap big fish"}},
    {{Bed, "Bed\ntable + rug\nSoft bed"}},
};

// Proves only that each result can be crafted. The ingredients named in the text are not compared
// with the recipes, so a changed recipe needs its text changed by hand.
constexpr bool eachEntryIsARecipe() {
  for (const auto& page : kRecipePages) {
    for (const Entry& entry : page) {
      if (!entry.text.empty() && !isCrafted(entry.result)) return false;
    }
  }
  return true;
}
static_assert(eachEntryIsARecipe(), "the book tells of an item that no recipe makes");

void turnPages(Gui& gui, GameScript& owner, RecipeBook& book) {
  const auto pressed = [&](const Skin* arrow, float x, bool byPad) {
    gui.setSkin(arrow);
    // The button stands before `byPad` in the condition because the call also draws it: the other
    // way round, the arrow would vanish whenever the pad is pressed.
    return owner.debounced(gui.button(owner.rectW(x, 230, 60, 35), "") || byPad);
  };
  const Input& input = owner.engine().input();
  const bool padForward = input.pressed(Button::Right) || input.pressed(Button::R1);
  // The page test comes first, so on the first spread the left arrow is neither drawn nor
  // answered, and `currentPage` cannot fall below 0.
  if (book.currentPage != 0 && pressed(book.skinL, 140, input.pressed(Button::Left))) {
    book.audioBack->get<AudioSource>()->play();
    book.currentPage -= 2;
  }
  if (book.currentPage != RecipeBook::kLastSpread && pressed(book.skinR, 400, padForward)) {
    owner.object().get<AudioSource>()->play();
    // Steps of two keep the page even, from 0 to 8, which halves to the five indices of `spreads`.
    book.currentPage += 2;
  }
}

}  // namespace

void drawRecipeBook(Gui& gui, GameScript& owner, RecipeBook& book) {
  turnPages(gui, owner, book);
  for (int spread = 0; spread <= RecipeBook::kLastSpread; spread += 2) {
    book.spreads[spread / 2]->setActive(spread == book.currentPage);
  }

  gui.setSkin(book.skin);
  if (book.currentPage != 0) gui.label(owner.rectW(205, 230, 35, 35), toText(book.currentPage) + " / 9");
  gui.label(owner.rectW(360, 230, 35, 35), toText(book.currentPage + 1) + " / 9");

  for (int page = 1; page <= StaticV::pagesMax; ++page) {
    // Halving pairs the pages: 2 and 3 both give 1, as an open page of 2 does. Pages unlock in
    // order, so with two found, page 2 shows and page 3 stays blank.
    const bool shown = page / 2 == book.currentPage / 2 && owner.staticV().pagesFound >= page;
    book.drawings[page - 1]->setActive(shown);
    if (!shown) continue;
    float y = 52;
    for (const Entry& recipe : kRecipePages[page - 1]) {
      // Even pages lie on the left and odd ones on the right. The rows start at 52, 112 and 172.
      if (!recipe.text.empty()) gui.label(owner.rectW(page % 2 == 0 ? 200 : 362, y, 95, 56), recipe.text);
      y += 60;
    }
  }
}

}  // namespace zul
