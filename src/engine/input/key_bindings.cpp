/*
 * Finds what a key does in a given mode by scanning the game's bindings and testing the mode's bit
 * in each mask; no match gives an empty list or 0.
 */
#include "engine/input/key_bindings.h"

namespace zul {

std::vector<Button> buttonsOfKey(const KeyBindings& bindings, Key key, int mode) {
  std::vector<Button> buttons;
  for (const ButtonBinding& binding : bindings.buttons) {
    if (binding.key == key && (binding.modes & keyModeBit(mode))) buttons.push_back(binding.button);
  }
  return buttons;
}

float pushOfKey(const KeyBindings& bindings, Key key, Axis axis, int mode) {
  for (const AxisBinding& binding : bindings.axes) {
    if (binding.axis != axis || !(binding.modes & keyModeBit(mode))) continue;
    // The first binding that names the key decides, so list order settles a conflict.
    if (key == binding.negative) return -1;
    if (key == binding.positive) return 1;
  }
  return 0;
}

}  // namespace zul
