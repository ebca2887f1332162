#pragma once

#include <string>
#include <variant>

#include "engine/core/math.h"

namespace zul {

// `Left` to `Down` are the direction pad.
enum class Button { A, B, X, Y, L1, R1, L2, R2, Left, Right, Up, Down, Menu, Select, Count };

// Each in -1..1, positive to the right. `Vertical` is positive with the stick up, but `RightV` with the stick down.
enum class Axis { Horizontal, Vertical, RightH, RightV, Count };

// A letter or digit is its small ASCII character: `Key{'w'}`.
enum class Key : int {
  Backspace = '\b',
  Tab = '\t',
  Enter = '\n',
  Escape = 27,
  Space = ' ',
  Left = 256,
  Right,
  Up,
  Down
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// Positions are pixels from the lower left corner of the screen.
struct TouchEvent {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
};

// Where the mouse is, pressed or not, and how many notches its wheel turned away from the player.
struct PointerEvent {
  Vec2 position;
  float wheel = 0;
};

struct KeyEvent {
  Key key = Key::Space;
  bool down = true;
};

struct TextEvent {
  std::string text;
};

// A button went down.
struct PadButtonEvent {
  Button button = Button::A;
};

struct PadAxisEvent {
  Axis axis = Axis::Horizontal;
  float value = 0;
};

struct ResizeEvent {
  Vec2 screenSize;
};

// The window will hear of no more releases, so everything that is held is let go.
struct FocusLostEvent {};

using InputEvent = std::variant<TouchEvent, PointerEvent, KeyEvent, TextEvent, PadButtonEvent, PadAxisEvent,
                                ResizeEvent, FocusLostEvent>;

}  // namespace zul
