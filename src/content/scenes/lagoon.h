#pragma once

#include <string_view>

#include "content/scenes/open_water.h"

// The Marine map's look, for scenes outside a match.
namespace zul {

struct Lagoon {
  Daylight light;
  // Its owner scrolls the `offset`.
  Material* surface = nullptr;
};

// A small sea with a solid floor, water, fog, light and plants, walled in by reef just beyond 22 from the middle.
// Nothing but the floor is solid, and nothing stands within 15 of the middle.
Lagoon addLagoon(Scene& scene);

// Adds a child that stands on `foot`. About 2 high and 8 across: "coral garden", "sponge bed", "boulders", "sea grass".
// About 6 to 12 high: "kelp grove", "coral tree", "rock arch". 25 wide, seen from +z: "reef cliff", "wreck".
SceneObject& addReefPiece(SceneObject& parent, std::string_view name, Vec3 foot, float heading = 0, float scale = 1);

}  // namespace zul
