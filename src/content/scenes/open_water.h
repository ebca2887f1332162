#pragma once

#include "content/models/scenery/theme.h"
#include "engine/scene/scene.h"

// What every sea has, whatever stands in it. `bound` is how far from the middle a creature may swim along x and z.
namespace zul {

struct Daylight {
  Ref<SceneObject> sun;
  Ref<SceneObject> caustics;
};

Daylight addDaylight(Scene& scene);

const Material* floorMaterial(Assets& assets, const Theme& theme);
// Adds the child "floorObj", which is solid.
SceneObject& addFloor(SceneObject& sea, float bound, const Material* material);
// Adds the child "surface" and returns its material.
Material* addSurface(SceneObject& sea, float bound);

// Specks that drift around the camera.
void addMotes(SceneObject& camera);
// Adds bubble vents and shafts of light all over the sea.
void addVentsAndShafts(SceneObject& effects, float bound);

}  // namespace zul
