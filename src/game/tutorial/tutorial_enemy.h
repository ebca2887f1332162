#pragma once

#include "game/world/enemy_body.h"

namespace zul {

// The tutorial's target: it neither moves nor bites, and a sword knocks silver coins out of it while its health lasts.
class TutorialEnemy : public GameScript, public EnemyBody {
 public:
  const Template* coinS = nullptr;
  float healthAmount = 10;

  void onFirstFrame() override { randomSkin(*this); }
  void onContactEnter(SceneObject& other) override;

 private:
  void ApplyEDamage(float damage);
  void dropExp();

  int coinsDropped = 0;
};

}  // namespace zul
