#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/input_event.h"

namespace zul {

// The keys' meanings, which the game hands to the engine. A game has up to 32 key modes of its own, numbered from 0,
// and switches among them as its screens change; each binding holds in the modes whose bits it has.
using KeyModes = std::uint32_t;

constexpr KeyModes keyModeBit(int mode) {
  return KeyModes{1} << mode;
}

// The key presses the button.
struct ButtonBinding {
  Key key;
  Button button;
  KeyModes modes;
};

// Held, the keys push the axis to -1 and to 1.
struct AxisBinding {
  Axis axis;
  Key negative;
  Key positive;
  KeyModes modes;
};

struct KeyBindings {
  std::span<const ButtonBinding> buttons;
  std::span<const AxisBinding> axes;
};

std::vector<Button> buttonsOfKey(const KeyBindings& bindings, Key key, int mode);
// How far a held key pushes an axis: -1, 0 or 1.
float pushOfKey(const KeyBindings& bindings, Key key, Axis axis, int mode);

}  // namespace zul
