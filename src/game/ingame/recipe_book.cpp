#include "game/ingame/recipe_book.h"

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace zul {
namespace {

// From page 1, each from the top.
constexpr std::string_view kRecipePages[StaticV::pagesMax][3] = {
    {"Long wood\nwood + wood", "Long window\nwindow + window", "Long fence\nfence + fence"},
    {"Corner\nwood L + window L", "Patio\nwood L + fence L", "Draw bridge\nfence L + fence L"},
    {"Chair\nwood + coral pink", "Table\nfence + coral pink", "Patio table\ntable + coral orange"},
    {"Heater shield\nwood L + metal\nHalves damage, no exp loss",
     "Round shield\nfence L + metal\nHalves damage, no exp loss", "Atlantis sword\nmetal + metal\nCauses damage"},
    {"Compass\nbone + window\nShows coordinates", "Bone wand\nbone + emerald\nBoosts items",
     "Powder\npearl + emerald\nIngrediant"},
    {"Chest\nwindow + patio\nHide inside", "Trident\nany sign + any sign\nCauses damage",
     "Mine\nbone + powder\nDrop to set, causes damage"},
    {"Boombox\ncoral red + window L\nPickup to play", "Rug\nrope + rope\nSoft furniture",
     "Fish trap\nrope + window L\nTrap big fish"},
    {"Bed\ntable + rug\nSoft bed"},
};

void turnPages(Gui& gui, GameScript& owner, RecipeBook& book) {
  const auto pressed = [&](const Skin* arrow, float x, bool byPad) {
    gui.setSkin(arrow);
    return owner.debounced(gui.button(owner.rectW(x, 230, 60, 35), "") || byPad);
  };
  const Input& input = owner.engine().input();
  const bool padForward = input.pressed(Button::Right) || input.pressed(Button::R1);
  if (book.currentPage != 0 && pressed(book.skinL, 140, input.pressed(Button::Left))) {
    book.audioBack->get<AudioSource>()->play();
    book.currentPage -= 2;
  }
  if (book.currentPage != RecipeBook::kLastSpread && pressed(book.skinR, 400, padForward)) {
    owner.object().get<AudioSource>()->play();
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
    const bool shown = page / 2 == book.currentPage / 2 && owner.staticV().pagesFound >= page;
    book.drawings[page - 1]->setActive(shown);
    if (!shown) continue;
    float y = 52;
    for (const std::string_view recipe : kRecipePages[page - 1]) {
      if (!recipe.empty()) gui.label(owner.rectW(page % 2 == 0 ? 200 : 362, y, 95, 56), recipe);
      y += 60;
    }
  }
}

}  // namespace zul
