/*
 * Shows two randomly picked tips, then destroys the whole panel through its parent. The timer
 * started on creation and a press race to do this; in the start-up scene a press is ignored, so
 * there only the timer ends it.
 */
#include "game/menus/loading_dummy.h"

#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace zul {

void loadingDummy::onCreate() {
  myRandomWord1 = random().pick(myWords);
  myRandomWord2 = random().pick(myWords);
  // One more draw makes a repeat rarer but does not rule it out: with a single tip, both are the
  // same.
  if (myRandomWord2 == myRandomWord1) myRandomWord2 = random().pick(myWords);
  start(removeLater());
}

Routine loadingDummy::removeLater() {
  co_await seconds(hideTime);
  parent->destroy();
}

void loadingDummy::onScreenResized() {
  skin->label.fontSize = fontSize(16);
  skin->box.fontSize = fontSize(18);
}

void loadingDummy::onGui(Gui& gui) {
  gui.setSkin(skin);
  gui.box(rectW(85, 35, 130, 40), "Did you know?");
  gui.label(rectW(65, 90, 165, 130), myRandomWord1);
  gui.label(rectW(250, 90, 165, 130), myRandomWord2);
  gui.box(rectW(65, 230, 125, 40), "by Tamsin Quell");
  gui.box(rectW(315, 230, 110, 40), "Loading . . .");
  const bool tapped = gui.button(rectW(50, 15, 380, 250), "") || input().pressed(Button::A);
  if (!tapped || engine().sceneName() == "-Startup") return;
  // The press that closes the panel does not also pick up what the creature has arrived touching.
  input().take(Button::A);
  create(buttonSoundBack);
  parent->destroy();
}

}  // namespace zul
