#pragma once

#include "content/models/kit/outline.h"
#include "content/models/kit/shape.h"

// The shapes that models are put together from. `sides` is the number of faces round the shape.
namespace zul {

// Any smooth sheet: `pointAt` is sampled over 0..1 in u and v, which also become its texture coordinates.
// It faces cross(along u, along v). Edges that meet are shaded as one.
Shape sheet(int uSteps, int vSteps, const std::function<Vec3(float u, float v)>& pointAt);

// One cross-section of a lofted body: an ellipse, whose width lies along x for a spine that runs in the yz plane.
struct Rib {
  Vec3 centre;
  float halfWidth = 0;
  float halfHeight = halfWidth;
};

// A smooth body through the ribs, with `steps` rings from each to the next. An end rib of no size closes it roundly.
Shape loft(const std::vector<Rib>& ribs, int sides = 12, int steps = 3);
// A closed, smooth pipe through the points, tapering evenly: ropes, arms, horns, branches.
Shape tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides = 6, int steps = 3);
// A straight stick with flat ends.
Shape rod(Vec3 from, Vec3 to, float radius, int sides = 6);

// The profile, as (radius, height), turned round the y axis. List it up the outside, and on down any inside. Corners
// sharper than 50 degrees stay sharp.
Shape lathe(const Outline& profile, int sides = 16);
// These two stand on the origin.
Shape cylinder(float radius, float height, int sides = 12);
Shape cone(float radius, float height, int sides = 12);

// The rest are centred on the origin.
Shape ball(float radius, int sides = 12);
Shape ball(Vec3 radii, int sides = 12);
// Lies flat, round the y axis.
Shape torus(float radius, float thickness, int sides = 16, int tubeSides = 6);
// 12 triangles.
Shape box(Vec3 size);
// 108 triangles.
Shape roundedBox(Vec3 size, float radius);

// Any outline in the xy plane that does not cross itself, as a slab `depth` thick along z with bevelled edges.
Shape extrude(Outline outline, float depth, float bevel = 0);
// One flat face of it, looking along +z.
Shape plate(Outline outline);
// The outline puffed up along z like a cushion: leaves, petals, stars. All its edge must be in sight of its centre.
Shape pillow(Outline outline, float thickness, int rings = 2);

// A fin between two smooth curves that run the same way: thick at the root, thin at the edge. Its texture's u runs
// along the curves and v from root to edge.
Shape fin(const std::vector<Vec3>& root, const std::vector<Vec3>& edge, float thickness, int rays = 6, int steps = 2);

// A glossy cartoon eye that looks along +z; about 150 triangles.
Shape eye(float radius, Ink iris = kOcean, Ink white = 0xFFFFFFU, int sides = 14);

}  // namespace zul
