#include "game/tutorial/tutorial_enemy.h"

#include "engine/physics/collider.h"
#include "game/player/hits.h"

namespace zul {

void TutorialEnemy::onContactEnter(SceneObject& other) {
  if (other.tag != kSwordTag) return;
  randomHit(*this);
  ApplyEDamage(StaticV::swordDamage);
}

void TutorialEnemy::ApplyEDamage(float damage) {
  healthAmount -= damage;
  if (coinsForHit(healthAmount, coinsDropped) == kHitCoins) dropExp();
  start(showEffect(effectHit));
}

// The coins leap out to the player's left and right in turn. Straight ahead, the creature would hide them.
void TutorialEnemy::dropExp() {
  constexpr float kLeap = 2;
  const Vec3 way = scene().find(kLocalPlayerName)->rotation() * (coinsDropped % 2 == 1 ? -kRight : kRight);
  create(coinS, object().pose()).get<RigidBody>()->velocity = (way + kUp) * kLeap;
}

}  // namespace zul
