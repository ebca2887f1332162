#pragma once

#include "engine/core/math.h"

// How sticks and pad move a creature, in a match and in the tutorial. A stick in use overrules the pad's axes.
namespace zul {

class CharacterController;
class GameScript;
class Joystick;

// Units per second.
struct SwimSpeeds {
  float forward = 0;
  float backward = 0;
  float sidestep = 0;
};

// This frame's move, and the velocity that came of it.
Vec3 swim(CharacterController& creature, const Joystick& moveJoystick, const SwimSpeeds& speeds);
// This frame's turn of the script's object. `rotationSpeed` is yaw and pitch, in degrees per second.
void turn(GameScript& creature, const Joystick& rotateJoystick, Vec2 rotationSpeed);

}  // namespace zul
