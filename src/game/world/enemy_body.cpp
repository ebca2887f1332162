#include "game/world/enemy_body.h"

#include "engine/engine.h"

namespace zul {

void EnemyBody::randomSkin(const Script& script) {
  mesh->setMaterial(script.engine().random().pick(mat));
}

void EnemyBody::randomHit(const Script& script) const {
  script.object().get<AudioSource>()->playOnce(script.engine().random().pick(SoundHit), 0.7f);
}

void EnemyBody::showEffect(const Script& script) {
  effectHit->setActive(true);
  script.start(hideEffect());
}

Routine EnemyBody::hideEffect() {
  co_await seconds(1);
  effectHit->setActive(false);
}

}  // namespace zul
