#pragma once

#include "game/common/game_script.h"

namespace zul {

// A target for sword practice, which pays a few coins. Each peer's copy counts its own health and coins.
class NetworkPlayersDummy : public GameScript {
 public:
  // Set by the template.
  Ref<SceneObject> effectHit;
  const Template* coinS = nullptr;
  const Template* coinG = nullptr;

  float healthAmount = 20;
  float healthRegen = 2;
  int coinsDropped = 0;

  void declareCalls(RemoteCalls& calls) override;
  void onContactEnter(SceneObject& other) override;
  void onContactLeave(SceneObject& other) override;

  void ApplyPDamage(float damage);
  // One second of healing, for a scene that cares to schedule it.
  void OneSecondCheck();
  // Remote call: 1 is a silver coin, 2 a gold one.
  void dropExp(int coin, const Sender& info);
};

}  // namespace zul
