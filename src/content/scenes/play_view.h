#pragma once

#include "game/ingame/joystick.h"
#include "game/ingame/smooth_follow_vor.h"
#include "game/player/vitals.h"

// The camera and the HUD that a match and the tutorial share.
namespace zul {

SmoothFollowVor& addFollowCamera(Scene& scene, Vec3 position);

struct Sticks {
  Joystick& move;
  Joystick& rotate;
};
// They appear after `delay` seconds, and stay away while a page is open.
Sticks addSticks(Scene& scene, float delay);

struct EnergyMeter {
  ScreenPicture& frame;
  // The lowest segment, which never goes out.
  ScreenPicture& lowest;
  EnergyBar upper;
};
EnergyMeter addEnergyMeter(SceneObject& hud);

// Switched off until health runs low.
ScreenPicture& addHurtImage(SceneObject& hud);

}  // namespace zul
