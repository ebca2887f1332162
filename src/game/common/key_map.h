#pragma once

#include "engine/input/key_bindings.h"

namespace zul {

// What the keyboard is being used for, numbered as the engine's key modes; every scene starts with `Menus`. A pad has a
// stick and a direction pad where a keyboard has one set of arrows, and a "back" and a "menu" button where it has one
// Escape key.
enum class KeyMode {
  // The arrows are the direction pad, Escape is `B`, and the letters A, B, X and Y are the buttons of those names.
  Menus,
  // The arrows turn the creature and Escape is `Menu`.
  Swimming,
  // A page is open over the game: the arrows are the direction pad and Escape is `Menu`.
  Page,
  // As `Page`, for the log book of a match. `Right` would close it, so the right arrow is `R1` and Tab is `Menu`.
  Book,
  // For a screen that shows the letters of its buttons and offers no selection: only the letters A, B, X and Y press
  // those buttons, and the arrows are the direction pad. No other key presses anything.
  Letters,
};

// What the keys do in each of the modes above. The content hands it to the engine.
KeyBindings gameKeys();

}  // namespace zul
