#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace zul {

// The templates "Splash" and "Tombstone". An instance removes itself in time.
void addEffectTemplates(Engine& engine);

// Adds the child "effectBubbles": a creature's breath, which the low graphics preset hides.
SceneObject& addBubbles(SceneObject& creature);
// Adds the inactive child "effectHit", which bursts whenever it is switched on.
SceneObject& addHitEffect(SceneObject& victim);
// The same for a predator's bite and a mine's blast.
SceneObject& addBiteEffect(SceneObject& predator);
SceneObject& addBlastEffect(SceneObject& mine);
// Adds the child "effectTrails", which a predator leaves behind it.
SceneObject& addPredatorWake(SceneObject& predator);
// An inactive object with the sound of that name, which sparkles whenever it is switched on.
SceneObject& addRewardEffect(Scene& scene, std::string_view name);

}  // namespace zul
