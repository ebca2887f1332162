/*
 * Sets up a follow camera and the on-screen parts of play: two sticks, an energy meter and a hurt
 * overlay. The functions hand back references to components that live in the scene, and the caller
 * wires them to its player. The camera still needs a target from the caller.
 */
#include "content/scenes/play_view.h"

#include "content/skins/screen_art.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/gui/skin.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/ingame/display_scripts.h"
#include "game/ingame/touch_controls.h"

namespace zul {
namespace {

// In design units. The sticks keep clear of the action buttons above them and of the inventory between them.
constexpr float kKnobSize = 66;
constexpr float kRingSize = 104;
constexpr float kFromSide = 68;
constexpr float kFromBottom = 62;

Joystick& addStick(SceneObject& parent, const char* name, bool onTheRight) {
  // The ring counts y from the top and the knob from the bottom, yet both centre on a point 68
  // from the side and 62 up. On the right, the ring's x is 68 + 52 = 120, counted from the right
  // edge.
  const Rect ring{kFromSide + (onTheRight ? kRingSize : -kRingSize) / 2, kScreenUnits - kFromBottom - kRingSize / 2,
                  kRingSize, kRingSize};
  addPicture(parent, "hud/stick_ring", ring, onTheRight ? Fit::FromRight : Fit::Height).colour.a = 0.3f;

  SceneObject& object = parent.addChild(name, {onTheRight ? 1 : 0, 0, 1});
  auto& knob = object.add<ScreenPicture>(picture(parent.engine().assets(), "hud/stick_knob"));
  knob.rect = {(onTheRight ? -kFromSide : kFromSide) - kKnobSize / 2, kFromBottom - kKnobSize / 2, kKnobSize,
               kKnobSize};
  knob.colour.a = 0.4f;
  auto& stick = object.add<Joystick>();
  stick.deadZone = Vec2(0.1f);
  stick.normalize = true;
  return stick;
}

}  // namespace

SmoothFollowVor& addFollowCamera(Scene& scene, Vec3 position) {
  SceneObject& object = scene.add("Camera", position);
  auto& camera = object.add<Camera>();
  camera.background = Colour(1);
  // Round the creature and the name label above it.
  camera.sightRadius = 2;
  object.add<AudioListener>();
  return object.add<SmoothFollowVor>();
}

Sticks addSticks(Scene& scene, float delay) {
  SceneObject& timer = scene.add("TouchControls");
  SceneObject& controls = timer.addChild("touchGUI");
  SceneObject& sticks = controls.addChild("Sticks");
  // The timer sits on the parent, because `controls` starts switched off and could not count its
  // own delay.
  auto& wait = timer.add<WaitActivateObject>();
  wait.destroyTime = delay;
  wait.touchGUI = controls;
  controls.setActive(false);
  controls.add<TouchControls>().sticks = sticks;
  return {addStick(sticks, "moveJoystick", false), addStick(sticks, "rotateJoystick", true)};
}

EnergyMeter addEnergyMeter(SceneObject& hud) {
  const auto add = [&](const char* name, float depth) -> ScreenPicture& {
    // All five pictures share one rectangle, so each must be drawn with its part already in place.
    // The segments lie at depth 1, the frame at 0.
    return addPicture(hud, name, {1, 1, 85, 40}, Fit::Height, depth);
  };
  return {add("hud/energy", 0),
          add("hud/energy1", 1),
          {add("hud/energy2", 1), add("hud/energy3", 1), add("hud/energy4", 1)}};
}

ScreenPicture& addHurtImage(SceneObject& hud) {
  ScreenPicture& overlay = addPicture(hud, "hud/hurt", {0, 0, 480, kScreenUnits}, Fit::Stretch, -1);
  // Disables only the picture; its object stays active.
  overlay.setEnabled(false);
  return overlay;
}

}  // namespace zul
