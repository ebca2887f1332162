#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/key_bindings.h"

namespace zul {

struct Touch {
  // Never negative, and the same for as long as the finger is down.
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  // Pixels from the lower left corner of the screen.
  Vec2 position;
  // 1, or more for the later of several quick taps on one spot.
  int tapCount = 1;

  bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// The player's input as it stands in this frame. The mouse is one more finger and the keyboard one more pad.
class Input {
 public:
  explicit Input(Vec2 screenSize) : screenSize_(screenSize) {}

  // Takes effect at the start of the next frame. A tap that fits between two frames is spread over two.
  void feed(InputEvent event) { queue_.push_back(std::move(event)); }
  void beginFrame(double now);

  // In pixels.
  Vec2 screenSize() const { return screenSize_; }
  // A lifted finger is listed for one last frame.
  const std::vector<Touch>& touches() const { return touches_; }
  // Whether the button went down in this frame.
  bool pressed(Button button) const { return pressed_[static_cast<size_t>(button)]; }
  // As `pressed`, but nobody who asks later sees the press: one that closes a page must not also act behind it.
  bool take(Button button);
  float axis(Axis axis) const;

  // Where the mouse is, unless a finger was used since it last moved.
  std::optional<Vec2> pointer() const { return pointer_; }
  float wheel() const { return wheel_; }

  // The keys or the mouse were used last, and not a finger or a pad.
  bool atKeyboard() const { return atKeyboard_; }
  // What the keys mean; until the game hands its bindings over, they press and push nothing.
  void setKeyBindings(KeyBindings bindings) { keys_ = bindings; }
  // One of the modes that the bindings name. Every scene starts in mode 0.
  void setKeyMode(int mode) { keyMode_ = mode; }
  template <class Mode>
    requires std::is_enum_v<Mode>
  void setKeyMode(Mode mode) {
    setKeyMode(static_cast<int>(mode));
  }

  // While typing, keys press no button and move no axis, and a device with an on-screen keyboard shows it. When the
  // typing ends otherwise than by a typed Enter or Escape or a tap, the player may not have seen it end: keys that are
  // down then, and those struck while the player goes on typing, press nothing and steer nothing until released. After
  // a pause the player may still be typing blind, so the first key that types a character acts only once no other
  // follows it closely, as one press does and the first letters of a word do not.
  bool typing() const { return typing_; }
  void setTyping(bool typing);
  // What was typed in this frame, with Backspace, Enter and Escape as their control characters.
  const std::string& typed() const { return typed_; }

 private:
  struct Tap {
    double time = 0;
    Vec2 position;
    int count = 0;
  };

  Touch* findTouch(int finger);
  bool mustWait(const InputEvent& event);
  // Whether the key goes on a line being typed blind, or is a press of its own.
  bool holdBack(const KeyEvent& event);
  void press(Key key, bool held);
  void apply(const TouchEvent& event);
  void apply(const PointerEvent& event);
  void apply(const KeyEvent& event);
  void apply(const TextEvent& event);
  void apply(const PadButtonEvent& event);
  void apply(const PadAxisEvent& event);
  void apply(const ResizeEvent& event);
  void apply(const FocusLostEvent& event);

  std::deque<InputEvent> queue_;
  double now_ = 0;
  Vec2 screenSize_;

  std::vector<Touch> touches_;
  Tap lastTap_;
  std::optional<Vec2> pointer_;
  float wheel_ = 0;

  std::bitset<static_cast<size_t>(Button::Count)> pressed_;
  std::array<float, static_cast<size_t>(Axis::Count)> padAxes_{};
  std::vector<Key> heldKeys_;
  // Those held at any time in this frame, so that the briefest press still steers.
  std::vector<Key> steeringKeys_;
  // Held, but struck into a text field, or into one that has just gone, so that they act on nothing.
  std::vector<Key> silentKeys_;
  // When the latest key was typed or silenced.
  double lastStroke_ = 0;
  // A field went while the player was typing, and no key has acted since.
  bool typingOn_ = false;
  // A key struck in that state after a pause, which acts if it turns out to be a lone press.
  struct HeldBack {
    Key key;
    double time = 0;
    bool released = false;
  };
  std::optional<HeldBack> heldBack_;
  KeyBindings keys_;
  int keyMode_ = 0;
  bool atKeyboard_ = false;
  bool typing_ = false;
  std::string typed_;
};

}  // namespace zul
