#pragma once

#include "game/common/game_script.h"

namespace zul {

// Puts the sticks away while a page or the defeat screen is up. These cover their places, and one finger must not both
// steer and press.
class TouchControls : public GameScript {
 public:
  Ref<SceneObject> sticks;

  void onFrame() override { sticks->setActive(staticV().showGUI && staticV().healthAmount > 0); }
};

}  // namespace zul
