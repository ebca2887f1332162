/*
 * Draws a recipe book onto a log object and returns the references to its parts. The open book
 * lies at the back, the spreads one step of depth before it and the page drawings one step before
 * those. All the pictures hang under one child of the log.
 */
#include "content/scenes/book_art.h"

#include "content/skins/screen_art.h"
#include "content/skins/skins.h"
#include "content/sounds/sounds.h"
#include "engine/core/text.h"

namespace zul {
namespace {

constexpr Rect kBookArea{125, 40, 350, 235};
// In front of the HUD's pictures.
constexpr float kBookDepth = 10;

}  // namespace

RecipeBook addRecipeBook(SceneObject& log) {
  RecipeBook book;
  book.skin = bookSkin(log.engine());
  book.skinL = bookBackSkin(log.engine());
  book.skinR = bookForwardSkin(log.engine());
  addSound(log, "pageForward");
  book.audioBack = addSound(log.addChild("audioBack"), "pageBack").object();

  SceneObject& pictures = log.addChild("Pictures");
  book.pictures = pictures;
  addPicture(pictures, "book/open", kBookArea, Fit::Stretch, kBookDepth);
  // A spread covers two pages, so page 4 goes to spreads[2]. Only the spread of page 0 starts
  // visible.
  for (int page = 0; page <= RecipeBook::kLastSpread; page += 2) {
    SceneObject& spread =
        addPicture(pictures, "book/spread" + toText(page), kBookArea, Fit::Stretch, kBookDepth + 1).object();
    spread.setActive(page == 0);
    book.spreads[page / 2] = spread;
  }
  for (int page = 1; page <= StaticV::pagesMax; ++page) {
    // Even pages take the left column and odd ones the right, so page 1 stands at 331. Pages count
    // from 1, drawings from 0.
    const Rect column{page % 2 == 0 ? 168.0f : 331.0f, 50, 58, 180};
    SceneObject& drawing =
        addPicture(pictures, "book/page" + toText(page), column, Fit::Centred, kBookDepth + 2).object();
    drawing.setActive(false);
    book.drawings[page - 1] = drawing;
  }
  return book;
}

}  // namespace zul
