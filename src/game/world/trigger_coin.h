#pragma once

#include "engine/physics/collider.h"
#include "game/common/game_script.h"

namespace zul {

// An experience coin. Every peer has its own, for its own player, whose creature pays out by the coin's tag.
class TriggerCoin : public GameScript {
 public:
  // Collects the coin; off for its first second.
  Ref<Collider> triggerCol;
  // Lets the coin come to rest on the floor.
  Ref<Collider> triggerCol2;
  Ref<SceneObject> model;
  // The tutorial's coins wait for ever.
  bool isTutorial = false;

  void onFirstFrame() override;
  void onContactEnter(SceneObject& other) override;

 private:
  Routine live();
  Routine collect();
};

}  // namespace zul
