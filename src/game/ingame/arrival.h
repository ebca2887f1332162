#pragma once

#include "engine/scene/scene_object.h"

namespace zul {

// How far a creature arriving at `point` would be from the nearest danger: a predator that would hunt it there
// at once, or a den that predators rise from and hide in. Negative within one's reach. Predators hunt at high tide.
float clearanceAt(Vec3 point, const SceneObject& enemyParent, bool highTide);

}  // namespace zul
