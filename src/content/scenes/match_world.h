#pragma once

#include "engine/scene/scene.h"

namespace zul {

class pauseMenu;

// Adds the tide, the object spawners, the parents and the predators' dens and patrol points to the match scene, and
// gives the hub its references to them. The hub's camera, skin, profile store and three maps must be set.
void addWorld(Scene& scene, pauseMenu& hub);

}  // namespace zul
