#pragma once

#include "game/common/game_script.h"

namespace zul {

class ScreenPicture;
struct Touch;

// The range of a knob's lower left corner.
struct Boundary {
  Vec2 min;
  Vec2 max;
};

// An on-screen stick, whose knob is the object's screen picture. The scene gives the knob's rectangle for a screen
// 320 high, and the object's x and y as fractions of the screen. At run time everything is in pixels, y up.
class Joystick : public GameScript {
 public:
  // The picture stays put, and the deflection is the finger's travel from where it came down in `touchZone`.
  bool touchPad = false;
  Rect touchZone;
  // Each axis in 0..1, 1 excluded.
  Vec2 deadZone;
  // The deflection grows from 0 at the edge of the dead zone.
  bool normalize = false;

  // Each axis in -1..1.
  Vec2 position;
  // Above 0 while the stick is in use.
  int tapCount = 0;

  void ResetJoystick();
  bool IsFingerDown() const { return lastFingerId != kNoFinger; }
  // Another stick has taken this finger.
  void LatchedFinger(int fingerId);

  void onFirstFrame() override;
  void onScreenResized() override { setSize(); }
  void onDisable() override;
  void onFrame() override;

 private:
  static constexpr int kNoFinger = -1;

  void setSize();
  void latch(const Touch& touch);
  void follow(const Touch& touch);

  Ref<ScreenPicture> gui;
  Rect designRect;
  Vec2 screenFraction;
  Rect defaultRect;
  Boundary guiBoundary;
  Vec2 guiTouchOffset;

  int lastFingerId = kNoFinger;
  float tapTimeWindow = 0;
  Vec2 fingerDownPos;
};

}  // namespace zul
