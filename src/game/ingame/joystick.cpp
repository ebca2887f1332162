/*
 * Turns touches into a stick's deflection and tap count. Each frame `onFrame` runs down the tap
 * window, lets `latch` take a new finger and `follow` move the knob or the pad's deflection, and
 * applies the dead zone last. `setSize` supplies the resting place and the limits that these steps
 * use, so it runs first and again on each resize.
 */
#include "game/ingame/joystick.h"

#include "engine/gui/screen_element.h"
#include "engine/input/input.h"

namespace zul {
namespace {

// Seconds in which further touches count as more taps.
constexpr float tapTimeDelta = 0.3f;
constexpr float kHeldPadAlpha = 0.35f;
constexpr float kFreePadAlpha = 0.195f;

// With a dead zone of 0.2, a deflection of -0.6 stays -0.6, or becomes -(0.4 / 0.8) = -0.5 when
// normalized.
float beyondDeadZone(float deflection, float deadZone, bool normalize) {
  const float size = std::abs(deflection);
  if (size < deadZone) return 0;
  return normalize ? std::copysign((size - deadZone) / (1 - deadZone), deflection) : deflection;
}

}  // namespace

void Joystick::onFirstFrame() {
  gui = object().get<ScreenPicture>();
  designRect = gui->rect;
  // Read before x and y are cleared, as they hold the screen fractions that `setSize` needs.
  screenFraction = object().position();
  object().setPosition({0, 0, object().position().z});
  setSize();
}

void Joystick::setSize() {
  const Vec2 corner = Vec2(designRect.x, designRect.y) * heightScale() + screenFraction * input().screenSize();
  const Vec2 size = Vec2(designRect.width, designRect.height) * heightScale();
  defaultRect = {corner.x, corner.y, size.x, size.y};
  if (touchPad && gui->picture) touchZone = defaultRect;
  guiTouchOffset = size / 2.0f;
  guiBoundary = {corner - guiTouchOffset, corner + guiTouchOffset};
  gui->rect = defaultRect;
}

void Joystick::onDisable() {
  ResetJoystick();
  tapCount = 0;
}

void Joystick::ResetJoystick() {
  // The stick can be disabled before its first frame has found the picture.
  if (!gui) return;
  gui->rect = defaultRect;
  lastFingerId = kNoFinger;
  position = {};
  if (touchPad) gui->colour.a = kFreePadAlpha;
}

void Joystick::LatchedFinger(int fingerId) {
  if (lastFingerId == fingerId) ResetJoystick();
}

void Joystick::onFrame() {
  if (tapTimeWindow > 0) {
    tapTimeWindow -= frameTime();
  } else {
    tapCount = 0;
  }

  const std::vector<Touch>& touches = input().touches();
  if (touches.empty()) ResetJoystick();
  for (const Touch& touch : touches) {
    const bool hit = touchPad ? touchZone.contains(touch.position) : gui->hitTest(touch.position);
    // A finger already held is not latched again, or each frame would count as a tap.
    if (hit && touch.finger != lastFingerId) latch(touch);
    if (touch.finger == lastFingerId) follow(touch);
  }

  // The knob travels at most half its size each way, so a knob 100 wide that has moved 25 gives
  // 0.5.
  if (!touchPad) position = Vec2(gui->rect.x - defaultRect.x, gui->rect.y - defaultRect.y) / guiTouchOffset;
  position = {beyondDeadZone(position.x, deadZone.x, normalize), beyondDeadZone(position.y, deadZone.y, normalize)};
}

void Joystick::latch(const Touch& touch) {
  if (touchPad) gui->colour.a = kHeldPadAlpha;
  lastFingerId = touch.finger;
  fingerDownPos = touch.position;
  if (tapTimeWindow > 0) {
    tapCount += 1;
  } else {
    tapCount = 1;
    // Runs from the first tap; later taps do not extend it.
    tapTimeWindow = tapTimeDelta;
  }
  // The sticks of the present scene, so that a finger dragged from one to the other hands over in every scene.
  scene().forEachRunning<Joystick>([&](Joystick& other) {
    if (&other != this) other.LatchedFinger(touch.finger);
  });
}

void Joystick::follow(const Touch& touch) {
  tapCount = std::max(tapCount, touch.tapCount);
  if (touchPad) {
    const Vec2 reach(touchZone.width / 2, touchZone.height / 2);
    position = glm::clamp((touch.position - fingerDownPos) / reach, -1.0f, 1.0f);
  } else {
    const Vec2 corner = glm::clamp(touch.position - guiTouchOffset, guiBoundary.min, guiBoundary.max);
    gui->rect.x = corner.x;
    gui->rect.y = corner.y;
  }
  // Comes after the move, so that a lifted finger leaves the stick at rest.
  if (touch.lifted()) ResetJoystick();
}

}  // namespace zul
