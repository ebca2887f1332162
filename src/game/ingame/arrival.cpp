#include "game/ingame/arrival.h"

#include <algorithm>
#include <limits>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/common/names.h"
#include "game/world/network_enemy.h"

namespace zul {

float clearanceAt(Vec3 point, const SceneObject& enemyParent, bool highTide) {
  float clearance = std::numeric_limits<float>::max();
  const auto keepClear = [&](Vec3 danger, float reach) {
    clearance = std::min(clearance, glm::distance(point, danger) - reach);
  };

  // Inactive predators are hiding in a den until the next high tide, and whatever rises there bites this far.
  float bite = 0;
  for (const SceneObject* child : enemyParent.children()) {
    const auto* predator = child->get<NetworkEnemy>();
    if (!predator) continue;
    bite = std::max(bite, predator->attackAt);
    // Within its give-up range a predator that sees the newcomer keeps after it.
    if (highTide && child->active()) {
      keepClear(predator->eye ? predator->eye->position() : child->position(), predator->giveupRange);
    }
  }
  for (const Ref<SceneObject>& den : enemyParent.scene().findAllTagged(kDenTag)) {
    const auto* trigger = den->get<Collider>();
    const Vec3 scale = glm::abs(den->scale());
    const float radius = trigger ? trigger->radius() * std::max({scale.x, scale.y, scale.z}) : 0;
    keepClear(den->position(), radius + bite);
  }
  return clearance;
}

}  // namespace zul
