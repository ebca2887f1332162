#include "game/tutorial/tutorial_enemy.h"

#include "game/player/hits.h"

namespace zul {

void TutorialEnemy::onContactEnter(SceneObject& other) {
  if (other.tag != kSwordTag) return;
  randomHit(*this);
  ApplyEDamage(StaticV::swordDamage);
}

void TutorialEnemy::ApplyEDamage(float damage) {
  healthAmount -= damage;
  if (coinsForHit(healthAmount, coinsDropped) == kHitCoins) create(coinS, object().pose());
  start(showEffect(effectHit));
}

}  // namespace zul
