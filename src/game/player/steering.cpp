/*
 * Turns stick or pad input into one frame's move and turn of a creature. Both functions read the
 * stick while its tap count is above 0, else the pad's axes, and scale by the frame time, so that
 * the pace does not hang on the frame rate. Neither keeps anything between frames.
 */
#include "game/player/steering.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/ingame/joystick.h"

namespace zul {
namespace {

// The larger axis picks the speed, a tie going to sidestep. `swim` multiplies by the push again:
// half a push forward at speed 8 gives 0.5 * 4 = 2 units per second.
float stickSpeed(Vec2 push, const SwimSpeeds& speeds) {
  if (std::abs(push.x) >= std::abs(push.y)) return std::abs(push.x) * speeds.sidestep;
  return std::abs(push.y) * (push.y > 0 ? speeds.forward : speeds.backward);
}

// Past the nudge, forward and backward win over sidestep. The push scales the speed only in
// `swim`, so half a push at speed 8 gives 4.
float padSpeed(Vec2 push, const SwimSpeeds& speeds) {
  constexpr float kNudge = 0.1f;
  if (push.y > kNudge) return speeds.forward;
  if (push.y < -kNudge) return speeds.backward;
  return std::abs(push.x) > kNudge ? speeds.sidestep : 1;
}

}  // namespace

Vec3 swim(CharacterController& creature, const Joystick& moveJoystick, const SwimSpeeds& speeds) {
  Engine& engine = creature.engine();
  const bool touched = moveJoystick.tapCount > 0;
  const Vec2 push = touched ? moveJoystick.position
                            : Vec2(engine.input().axis(Axis::Horizontal), engine.input().axis(Axis::Vertical));
  const float speed = touched ? stickSpeed(push, speeds) : padSpeed(push, speeds);
  creature.move(creature.object().rotation() * Vec3(push.x, 0, push.y) * speed * engine.clock().frameTime);
  return creature.velocity();
}

void turn(GameScript& creature, const Joystick& rotateJoystick, Vec2 rotationSpeed) {
  Engine& engine = creature.engine();
  const bool touched = rotateJoystick.tapCount > 0;
  const Vec2 push =
      touched ? rotateJoystick.position : Vec2(engine.input().axis(Axis::RightH), -engine.input().axis(Axis::RightV));
  if (push == Vec2(0)) return;

  const Vec2 sense(creature.staticV().invertx == 1 ? -1 : 1, creature.staticV().inverty == 1 ? -1 : 1);
  const Vec2 degrees = push * sense * rotationSpeed * engine.clock().frameTime;
  const Quat before = creature.object().rotation();
  const Quat yaw = turnAbout(kUp, degrees.x);
  // The stick turns about the world's upright axis, the pad about the creature's own.
  creature.object().setRotation((touched ? yaw * before : before * yaw) * turnAbout(kRight, degrees.y));
}

}  // namespace zul
