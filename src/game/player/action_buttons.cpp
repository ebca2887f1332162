/*
 * Draws the creature's touch controls and reads the matching pad buttons in the same call. Tables
 * give each control its look and pad button, and the callers learn only what was pressed; nothing
 * is acted on here.
 */
#include "game/player/action_buttons.h"

#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace zul {
namespace {

struct ActionControl {
  const char* style;
  Button pad;
};
constexpr ActionControl kActions[] = {
    {"eat", Button::Y}, {"pickup", Button::A}, {"drop", Button::B}, {"craft", Button::X}};

struct SlotControl {
  float x;
  Button pad;
};
constexpr SlotControl kSlots[] = {{180, Button::L1}, {245, Button::R1}};

}  // namespace

bool actionButton(const GameScript& script, Gui& gui, Action action) {
  constexpr float kSize = 50;
  // The action's value is both its place in the column and its index in kActions, so the two
  // orders must agree: Craft is 3, drawn 150 units down.
  const auto row = static_cast<int>(action);
  const Rect rect = script.rectR(kSize, static_cast<float>(row) * kSize, kSize, kSize);
  return gui.button(rect, "", kActions[row].style) || script.engine().input().pressed(kActions[row].pad);
}

int inventoryButtons(const GameScript& script, Gui& gui, const Inventory& inventory) {
  gui.label(script.rectW(152, 220, 182, 100), "", "symbolFin");
  int pressed = 0;
  for (int slot = 1; slot <= 2; ++slot) {
    const SlotControl& control = kSlots[slot - 1];
    const Rect rect = script.rectW(control.x, 234, 60, 34);
    const bool active = slot == inventory.itemActive;
    gui.label(rect, "", active ? "GUIPixel" : "GUIPixel2");
    const bool touched = gui.button(rect, inventory.itemName(slot), active ? "textPEVs" : "textPEVs2");
    // The first slot wins if both are pressed. The second is still drawn, because its button was
    // called before this test.
    if (pressed == 0 && (touched || script.engine().input().pressed(control.pad))) pressed = slot;
  }
  return pressed;
}

}  // namespace zul
