/*
 * Draws the shared menu controls by scaling design rectangles through the calling screen and
 * handing them to the gui. The foot buttons go through `iconButton`, which lays an icon over
 * `plainButton`, where click and pad press meet the screen's debounce.
 */
#include "game/common/menu_controls.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace zul {
namespace {

constexpr float kFootIconSize = 40;

// The margin comes off both sides before scaling: 2 turns a 240 by 45 panel into 236 by 41.
Rect stretched(const GameScript& screen, const Rect& design, float margin = 0) {
  return screen.rectW(design.x + margin, design.y + margin, design.width - 2 * margin, design.height - 2 * margin);
}

}  // namespace

bool plainButton(GameScript& screen, Gui& gui, const Rect& design, Button pad) {
  // The gui button stands left of `||` so that it is drawn on every call, whatever the pad does. A
  // click and a pad press in one frame count as one press.
  return screen.debounced(gui.button(stretched(screen, design), "", "GUIPixel2") ||
                          screen.engine().input().pressed(pad));
}

bool iconButton(GameScript& screen, Gui& gui, const Rect& design, std::string_view icon, Button pad, float iconSize) {
  const bool pressed = plainButton(screen, gui, design, pad);
  // Half the icon's size comes off y here because `rectIcon` centres only x.
  gui.label(screen.rectIcon(design.centre().x, design.centre().y - iconSize / 2, iconSize), "", icon);
  return pressed;
}

bool backButton(GameScript& screen, Gui& gui) {
  return iconButton(screen, gui, {0, 220, 100, 45}, "buttonLeft", Button::B, kFootIconSize);
}

void headerLine(const GameScript& screen, Gui& gui, std::string_view text) {
  textPanel(screen, gui, {120, 220, 240, 45}, text, 0);
}

bool nextButton(GameScript& screen, Gui& gui, std::string_view icon) {
  return iconButton(screen, gui, {380, 220, 100, 45}, icon, Button::A, kFootIconSize);
}

void textPanel(const GameScript& screen, Gui& gui, const Rect& design, std::string_view text, float margin) {
  gui.label(stretched(screen, design), "", "GUIPixel");
  gui.label(stretched(screen, design, margin), text, "textPEV");
}

void sizeScrollbar(const GameScript& screen, Skin& skin, float width, float inset) {
  skin.verticalScrollbar.fixedWidth = skin.verticalScrollbarThumb.fixedWidth = width * screen.heightScale();
  skin.verticalScrollbar.overflow = -inset * screen.heightScale();
}

}  // namespace zul
