/*
 * Opens and shuts the log book, by its own button or by key, and draws it. The first frame and
 * each press go through show(), which sets page, pictures, key mode and staticV().showGUI
 * together. While that flag is false, TutorialPlayers::onGui draws nothing, so the step text and
 * action buttons give way to the book.
 */
#include "game/tutorial/captains_log_tutorial.h"

#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "game/common/key_map.h"

namespace zul {

void CaptainsLogTutorial::onFirstFrame() {
  onScreenResized();
  show(showMenu);
  repeat(3, 0.7, [this] { showButt = !showButt; });
}

void CaptainsLogTutorial::onScreenResized() {
  book.skin->label.fontSize = fontSize(11);
}

void CaptainsLogTutorial::show(bool open) {
  showMenu = open;
  book.currentPage = 0;
  book.pictures->setActive(open);
  staticV().showGUI = !open;
  input().setKeyMode(open ? KeyMode::Book : KeyMode::Swimming);
}

void CaptainsLogTutorial::onGui(Gui& gui) {
  gui.setSkin(book.skin);
  if (debounced(openButton(gui))) {
    // showMenu still holds the state before the press, so closing plays buttonSoundBack.
    create(showMenu ? buttonSoundBack : buttonSound);
    show(!showMenu);
  }
  if (!showMenu) return;

  drawRecipeBook(gui, *this, book);
  if (book.currentPage != 0) return;
  gui.label(rectW(150, 100, 140, 30), "Welcome to ye old captains craft log!");
  gui.label(rectW(200, 135, 95, 120),
            "Craft Page\nCombine coral of any colour to create them, pickup pages to unlock information for the log, "
            "but careful matey, you lose all pages upon death!");
}

bool CaptainsLogTutorial::openButton(Gui& gui) {
  const Rect rect = rectSpread(10, 100, 62, 62);
  // Just the picture flashes. The button below covers the same rect throughout, so it takes
  // presses while the picture is off.
  if (showButt) gui.label(rect, "", "log");
  const bool byPad = input().pressed(Button::Down);
  // Tab presses `Right` as well, which would invert the controls in the first step.
  if (byPad) input().take(Button::Right);
  // Over the open book, Tab and Escape are `Menu`.
  return gui.button(rect, "", "empty") || byPad || (showMenu && input().pressed(Button::Menu));
}

}  // namespace zul
