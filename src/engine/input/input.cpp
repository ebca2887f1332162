#include "engine/input/input.h"

#include <algorithm>
#include <iterator>

#include "engine/core/text.h"

namespace zul {
namespace {

constexpr double kMultiTapTime = 0.3;
// As a fraction of the screen's height.
constexpr float kMultiTapReach = 0.08f;
constexpr float kStickDeadZone = 0.18f;
// Seconds. A player who goes on typing strikes keys closer together than this, even one who stops to think of a word;
// one who has looked up and seen the field go takes longer.
constexpr double kTypingPause = 2;
// Seconds. A typist strikes the next key of a word sooner than this; a player pressing one button strikes no other.
constexpr double kLonePress = 0.4;

// The key gives a character when it is struck into a field.
bool typesText(Key key) {
  return static_cast<int>(key) >= ' ' && static_cast<int>(key) <= '~';
}

}  // namespace

void Input::beginFrame(double now) {
  now_ = now;
  std::erase_if(touches_, [](const Touch& touch) { return touch.lifted(); });
  for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;
  pressed_.reset();
  steeringKeys_ = heldKeys_;
  typed_.clear();
  wheel_ = 0;

  for (; !queue_.empty() && !mustWait(queue_.front()); queue_.pop_front()) {
    std::visit([this](const auto& event) { apply(event); }, queue_.front());
  }
  if (heldBack_ && now_ - heldBack_->time >= kLonePress) press(heldBack_->key, !heldBack_->released);
}

bool Input::take(Button button) {
  const bool wasPressed = pressed(button);
  pressed_.reset(static_cast<size_t>(button));
  return wasPressed;
}

float Input::axis(Axis axis) const {
  float value = padAxes_[static_cast<size_t>(axis)];
  if (!typing_) {
    for (const Key key : steeringKeys_) value += pushOfKey(keys_, key, axis, keyMode_);
  }
  return std::clamp(value, -1.0f, 1.0f);
}

Touch* Input::findTouch(int finger) {
  const auto found = std::ranges::find(touches_, finger, &Touch::finger);
  return found == touches_.end() ? nullptr : &*found;
}

// Scripts must get to see where each touch began and where it ended, and the whole line before they see its Enter.
bool Input::mustWait(const InputEvent& event) {
  if (const auto* key = std::get_if<KeyEvent>(&event)) return key->key == Key::Enter && !typed_.empty();
  const auto* change = std::get_if<TouchEvent>(&event);
  const Touch* touch = change ? findTouch(change->finger) : nullptr;
  return touch && (touch->phase == TouchPhase::Began || touch->lifted());
}

void Input::apply(const TouchEvent& event) {
  pointer_.reset();
  atKeyboard_ = false;
  if (Touch* touch = findTouch(event.finger)) {
    touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    touch->position = event.position;
  } else if (event.phase == TouchPhase::Began) {
    const bool again = now_ - lastTap_.time <= kMultiTapTime &&
                       glm::distance(event.position, lastTap_.position) <= kMultiTapReach * screenSize_.y;
    lastTap_ = {now_, event.position, again ? lastTap_.count + 1 : 1};
    touches_.push_back({event.finger, TouchPhase::Began, event.position, lastTap_.count});
  }
}

void Input::apply(const PointerEvent& event) {
  pointer_ = event.position;
  atKeyboard_ = true;
  wheel_ += event.wheel;
}

void Input::setTyping(bool typing) {
  if (typing_ && !typing) {
    std::ranges::move(heldKeys_, std::back_inserter(silentKeys_));
    heldKeys_.clear();
    // The player's own Enter, Escape or tap elsewhere ended it, and the player saw that.
    const auto endsTyping = [](char typed) { return Key{typed} == Key::Enter || Key{typed} == Key::Escape; };
    const bool asked = std::ranges::any_of(typed_, endsTyping) || std::ranges::any_of(touches_, &Touch::lifted);
    typingOn_ = !asked;
  }
  if (typing) {
    typingOn_ = false;
    heldBack_.reset();
  }
  typing_ = typing;
}

bool Input::holdBack(const KeyEvent& event) {
  if (typing_ || !typingOn_) return false;
  if (heldBack_ && event.key == heldBack_->key && !heldBack_->released) return true;
  if (heldBack_ && typesText(event.key)) {
    // The second letter of a word: neither it nor the first acts, and the rest of the line is typing too.
    if (!heldBack_->released) silentKeys_.push_back(heldBack_->key);
    heldBack_.reset();
    lastStroke_ = now_;
  }
  if (now_ - lastStroke_ <= kTypingPause) {
    silentKeys_.push_back(event.key);
    lastStroke_ = now_;
    return true;
  }
  if (heldBack_) {
    press(heldBack_->key, !heldBack_->released);
    return false;
  }
  if (!typesText(event.key)) return false;
  heldBack_ = HeldBack{event.key, now_};
  return true;
}

void Input::press(Key key, bool held) {
  typingOn_ = false;
  heldBack_.reset();
  atKeyboard_ = true;
  if (held) heldKeys_.push_back(key);
  if (std::ranges::count(steeringKeys_, key) == 0) steeringKeys_.push_back(key);
  if (typing_) return;
  for (const Button button : buttonsOfKey(keys_, key, keyMode_)) pressed_.set(static_cast<size_t>(button));
}

void Input::apply(const KeyEvent& event) {
  if (!event.down) {
    if (heldBack_ && heldBack_->key == event.key) heldBack_->released = true;
    std::erase(heldKeys_, event.key);
    std::erase(silentKeys_, event.key);
    return;
  }
  if (std::ranges::count(silentKeys_, event.key) > 0 || holdBack(event)) return;
  typingOn_ = false;
  const bool repeated = std::ranges::count(heldKeys_, event.key) > 0;
  if (typing_) lastStroke_ = now_;
  if (typing_ &&
      (event.key == Key::Backspace || (!repeated && (event.key == Key::Enter || event.key == Key::Escape)))) {
    typed_ += static_cast<char>(event.key);
  }
  if (!repeated) press(event.key, true);
}

void Input::apply(const TextEvent& event) {
  if (!typing_) return;
  typed_ += repairedText(event.text);
  lastStroke_ = now_;
}

void Input::apply(const PadButtonEvent& event) {
  pressed_.set(static_cast<size_t>(event.button));
  atKeyboard_ = false;
}

void Input::apply(const PadAxisEvent& event) {
  const float beyondDeadZone = std::max(std::abs(event.value) - kStickDeadZone, 0.0f) / (1 - kStickDeadZone);
  padAxes_[static_cast<size_t>(event.axis)] = std::copysign(beyondDeadZone, event.value);
}

void Input::apply(const ResizeEvent& event) {
  screenSize_ = glm::max(event.screenSize, Vec2(1));
}

void Input::apply(const FocusLostEvent& /*event*/) {
  for (Touch& touch : touches_) {
    if (!touch.lifted()) touch.phase = TouchPhase::Cancelled;
  }
  heldKeys_.clear();
  silentKeys_.clear();
  typingOn_ = false;
  heldBack_.reset();
  padAxes_ = {};
  pointer_.reset();
}

}  // namespace zul
