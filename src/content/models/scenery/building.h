#pragma once

#include "content/models/scenery/nature.h"

// The parts that the maps' buildings share.
namespace zul {

inline constexpr unsigned kLamplight = 0xFFE58A;

// A doorway with a round top, standing on the origin.
Outline archOutline(float width, float height);
// A wall `width` long with an archway through it, which leaves a pier `pier` wide at either end.
Shape archway(float width, float height, float pier, float depth);
// A patch that looks along +z, a little in front of `at`.
Shape pane(const Outline& outline, Ink ink, Vec3 at);
// A roof whose ridge runs along z.
Shape gable(Vec3 size);
// A roof with four sides.
Shape pyramid(float side, float height);
// Four posts at the corners of a square, and a box that rests on them.
std::vector<Collider::Shape> stilts(float spread, float radius, float height, Vec3 load);

}  // namespace zul
