#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace zul {

// The templates "Splash" and "Tombstone". An instance removes itself in time.
void addEffectTemplates(Engine& engine);

// Adds the child "effectBubbles": a creature's breath, which the low graphics preset hides.
SceneObject& addBubbles(SceneObject& creature);
// Adds the child "effectTrails": the murk and bubbles behind a predator.
SceneObject& addPredatorWake(SceneObject& predator);
// Red rings that keep spreading to the edge of an armed mine's reach.
void addWarningPulse(SceneObject& marker);

// Each of these adds an inactive child, which bursts whenever it is switched on.
SceneObject& addHitEffect(SceneObject& victim);
SceneObject& addBiteEffect(SceneObject& predator);
SceneObject& addBlastEffect(SceneObject& mine);

// "completeddefault", "completedcastle" or "completed8bittribute": an inactive object with the sound of that name,
// which bursts whenever it is switched on.
SceneObject& addRewardEffect(Scene& scene, std::string_view name);

}  // namespace zul
