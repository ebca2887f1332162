#pragma once

#include "engine/scene/scene_object.h"

namespace zul {

// Shows the scene from its object's pose, looking along its forward axis. One camera runs at a time; without any,
// only the GUI is drawn.
class Camera : public Component {
 public:
  // From the bottom of the screen to the top, in degrees.
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 110;
  // Shows where neither the GUI's backdrop layer nor the scene draws anything.
  Colour background{0, 0, 0, 1};
  // Swaps left and right, so that a camera looking along -z still has +x on its right.
  bool mirrored = false;
  // For a close-up with little in it, which can afford the high quality level in place of medium.
  bool showcase = false;
  // Solid things between the camera and this object thin out round it, so that it and whatever floats just above it
  // show through. `sightRadius` is how far round, in units at the object's distance; 0 thins nothing.
  Ref<SceneObject> keptInSight;
  float sightRadius = 0;
  // Stays whole wherever it stands, with all below it: what the player is about to take must be seen.
  Ref<SceneObject> keptWhole;

  // From the world to the screen's -1..1, y up. `aspect` is width over height.
  Mat4 worldToScreen(float aspect) const;
};

}  // namespace zul
