#pragma once

#include "game/common/game_script.h"
#include "game/player/inventory.h"

// The creature's own part of the HUD, in a match and in the tutorial. Each control answers to touch and to its pad
// button, and only while it is drawn.
namespace zul {

// From the top of the column at the right edge.
enum class Action { Eat, PickUp, Drop, Craft };

// Draws the button, and tells whether it was pressed.
bool actionButton(const GameScript& script, Gui& gui, Action action);

// Draws the frame with its two slots. Returns the number of the slot that was pressed, or 0.
int inventoryButtons(const GameScript& script, Gui& gui, const Inventory& inventory);

}  // namespace zul
