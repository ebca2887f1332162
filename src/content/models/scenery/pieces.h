#pragma once

#include "content/models/scenery/theme.h"

// Puts a theme's pieces into a scene.
namespace zul {

// Room that a landmark's solids, and its middle, must leave.
struct Clearing {
  Vec3 centre;
  float radius;
};

// `look` with the pattern as its texture, for meshes whose texture coordinates are in world units.
const Material* patternMaterial(Assets& assets, const Pattern& pattern, Material look);
// Lights every face as if it lay under the open sun, for water, light and pictures.
Shape sunlit(Shape shape);
// The middles of the squares on the floor, about `spacing` wide, that fill the bounds.
std::vector<Vec3> gridOver(float bound, float spacing);

SceneObject& addPiece(SceneObject& parent, const Theme& theme, const Piece& piece, const Pose& pose);
// The edge and the skyline on all four sides.
void addRim(SceneObject& parent, const Theme& theme, float bound);
void addLandmarks(SceneObject& parent, const Theme& theme, float bound, const std::vector<Clearing>& clearings);
// Gives the object a spawner, which strews the undergrowth below it when it hears that the level has loaded.
void addUndergrowth(SceneObject& object, const Theme& theme, float bound);

}  // namespace zul
