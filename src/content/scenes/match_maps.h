#pragma once

#include "engine/scene/scene.h"

namespace zul {

class pauseMenu;

// Adds the sea in its three sizes, all hidden, with the sun and the caustics, and gives the hub its references to them.
// The scenery follows when the level has loaded. The hub must have its camera.
void addMaps(Scene& scene, pauseMenu& hub);

}  // namespace zul
