/*
 * Draws one of three skins and one of four hit sounds at random, through the owning script's
 * engine.
 */
#include "game/world/enemy_body.h"

#include "engine/engine.h"

namespace zul {

void EnemyBody::randomSkin(const Script& script) {
  mesh->setMaterial(script.engine().random().pick(mat));
}

void EnemyBody::randomHit(const Script& script) const {
  script.object().get<AudioSource>()->playOnce(script.engine().random().pick(SoundHit), 0.7f);
}

}  // namespace zul
