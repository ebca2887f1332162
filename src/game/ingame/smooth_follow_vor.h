#pragma once

#include "engine/scene/script.h"

namespace zul {

class pauseMenu;

// Keeps the camera behind and above a creature, easing after its heading and its height.
class SmoothFollowVor : public Script {
 public:
  Ref<SceneObject> target;
  float distance = 10;
  float height = 5;
  // Per second.
  float heightDamping = 2;
  float rotationDamping = 3;
  // Without a target, the camera takes the hub's local creature.
  Ref<pauseMenu> PauseMenu;

  void onLateFrame() override;
};

}  // namespace zul
