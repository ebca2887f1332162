/*
 * Builds the rocks and plants that the maps share, and the helpers that colour, sway and arrange
 * them. Arrangers call a `make` function with 0, 1, 2... and merge the results into one shape.
 * Variation comes from hashing indices and seeds, not from a running generator, so equal arguments
 * give equal shapes. Plants are assembled first and then passed through leafy and swaying, which
 * treat the whole plant as one and measure height from y = 0.
 */
#include "content/models/scenery/nature.h"

#include <cmath>

namespace zul {
namespace {

// Turning by this each time spreads things evenly round a circle, however many there are.
constexpr float kGoldenAngle = 137.5f;

// A pointed strip along +y that curls towards +z.
Shape blade(float length, float width, float curl, int steps) {
  return sheet(1, steps,
               [&](float u, float v) {
                 // Zero at the tip and widest about 0.4 of the way up, where it is 0.77; the 1.3
                 // below brings that back to about `width`.
                 const float fullness = (0.45f + 2.1f * v) * (1 - v);
                 return Vec3((u - 0.5f) * width * fullness * 1.3f, v * length, curl * v * v);
               })
      .twoSided();
}

// Thin leaves let the light through, so neither side of them is dark.
Shape leafy(Shape shape, Ink root, Ink tip) {
  // Expects unit normals. Even one that points straight down becomes -0.5 + 1 and so ends up
  // pointing up.
  for (Vertex& vertex : shape.mesh.vertices) vertex.normal = unitOrUp(vertex.normal * 0.5f + kUp);
  return graded(shape, root, tip);
}

}  // namespace

// The glowing part must come second: dress adds its glow material after the grain.
Shape withGlow(Shape lit, const Shape& glowing) {
  return lit.nextMaterial().add(glowing);
}

Shape grained(Shape shape, Ink ink) {
  return shape.facet().tint(ink);
}

Shape block(Vec3 size, Vec3 foot, Ink ink) {
  return box(size).tint(ink).move(foot + kUp * (size.y / 2));
}

Shape swaying(Shape shape, float height, float reach) {
  return shape.sway([&](Vec3 point) {
    // Clamped because a point below the ground would put a negative number under the root. Half
    // way up, the swing is about 0.35 of `reach`.
    const float share = std::max(point.y, 0.0f) / height;
    return Swing{Vec3(1, 0, 0.5f) * (reach * share * std::sqrt(share)), share * 2.5f + point.x * 0.4f};
  });
}

Shape strewn(int count, float radius, const std::function<Shape(int)>& make) {
  Shape all;
  for (int i = 0; i < count; ++i) {
    // The root keeps the density even over the disc. Index 0 lands in the middle and none reaches
    // the full radius: 5 over a radius of 4 stand at 0, 1.8, 2.5, 3.1 and 3.6.
    const float out = radius * std::sqrt(static_cast<float>(i) / static_cast<float>(count));
    // Turned about its own axis here, before the move; the turn after the move carries it round
    // the disc. Swapping the hash arguments keeps size and heading unrelated.
    Shape one = make(i).scale(1.1f - 0.4f * hashed(i, count)).turnY(360 * hashed(count, i));
    all.add(one.move({out, 0, 0}).turnY(kGoldenAngle * static_cast<float>(i)));
  }
  return all;
}

Shape lined(int count, float z, const std::function<Shape(int)>& make) {
  Shape all;
  for (int i = 0; i < count; ++i) {
    // Each stands in the middle of an equal share: 4 give -9.375, -3.125, 3.125 and 9.375. The
    // spacing therefore carries on unbroken into the next stretch.
    all.add(make(i).move({kPlot * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f), 0, z}));
  }
  return all;
}

Collider::Shape post(float radius, float height, Vec2 at) {
  return Collider::cylinder(radius, height, {at.x, height / 2, at.y});
}

Shape rock(Vec3 radii, int seed, Ink side, Ink top, int sides) {
  Shape shape = ball(1, sides).turnY(360 * hashed(seed)).warp([&](Vec3 point) {
    point *= 0.78f + 0.44f * noise(point * 1.7f + static_cast<float>(seed) * 3.1f);
    // The top is cut flat at 0.8, and the lift of 0.25 leaves the rest of the lower half
    // underground. The highest point is 1.05 times radii.y.
    return Vec3(point.x, std::min(point.y, 0.8f) + 0.25f, point.z) * radii;
  });
  // Faceted before the normals are read, so each face gets a single colour.
  for (Vertex& vertex : shape.facet().mesh.vertices) {
    vertex.colour = side.with(top, ramp(vertex.normal.y, 0.35f, 0.85f)).colour();
  }
  return shape;
}

Shape cliff(float height, Ink side, Ink top) {
  const auto row = [&](int count, float z, Vec3 radii, int sides) {
    return lined(count, z, [&](int i) {
      return rock(radii * Vec3(1, 0.65f + 0.5f * hashed(i, count), 1), i + count, side, top, sides)
          .move({0, 0, hashed(count, i) - 0.5f});
    });
  };
  // Rows grow taller as they recede. The two that depend on `height` are centred well behind z =
  // -8.
  return {row(7, -2.2f, {2, 1.1f, 1.6f}, 6), row(5, -6, {3.4f, 2.6f, 2.8f}, 7),
          row(4, -12.5f, {4.6f, height * 0.5f, 4}, 8), row(3, -18, {7, height, 6}, 8)};
}

Shape tuft(int blades, float height, float width, Ink root, Ink tip) {
  Shape all;
  for (int i = 0; i < blades; ++i) {
    const float length = height * (0.6f + 0.4f * hashed(i, blades));
    all.add(blade(length, width, length * 0.4f, 3).move({0, 0, 0.1f}).turnY(kGoldenAngle * static_cast<float>(i)));
  }
  // Sways by the full height, which the shorter blades do not reach, so their tips swing less.
  return swaying(leafy(all, root, tip), height, height * 0.16f);
}

Shape kelp(float height, Ink root, Ink tip) {
  Shape all = sheet(3, 5, [&](float u, float v) {
    const Vec2 round = onCircle(-360 * u) * 0.07f;
    return Vec3(round.x, v * height, round.y);
  });
  // A step of 0.62 times 222 turns each leaf about 137.6 degrees from the last, close to the
  // golden angle. A height of 10 gets 16 leaves.
  for (float up = 0.6f; up < height; up += 0.62f) {
    all.add(blade(1.7f, 0.6f, 0.9f, 3).turnX(14).turnY(up * 222).move({0, up, 0}));
  }
  return swaying(leafy(all, root, tip), height, height * 0.11f);
}

// Calls itself with one fork fewer until none are left, so `forks` must not be negative. With 2
// forks and seed 0 the trunk bears 2 limbs, which bear 3 and 2 twigs.
Shape branching(float length, float radius, int forks, int seed) {
  const float tip = radius * 0.72f;
  if (forks == 0) return lathe({{radius, 0}, {tip * 1.1f, length * 0.9f}, {0, length + tip}}, 5).smooth();
  // Runs a little past both ends, so that tilted limbs leave no gap at the joint.
  Shape all = lathe({{radius, -radius / 2}, {tip, length + tip / 2}}, 5);
  const int limbs = 2 + (forks + seed) % 2;
  for (int i = 0; i < limbs; ++i) {
    const float luck = hashed(seed, i, forks);
    // Luck ties length to lean: a limb of 0.65 leans 46 degrees, one of 0.95 only 26. Tripling the
    // seed keeps the children of different limbs apart.
    all.add(branching(length * (0.65f + 0.3f * luck), tip, forks - 1, seed * 3 + i)
                .turnX(46 - 20 * luck)
                .turnY(360.0f * static_cast<float>(i) / static_cast<float>(limbs) + 70 * static_cast<float>(forks))
                .move({0, length, 0}));
  }
  return all;
}

Shape starfish(Ink ink) {
  return graded(pillow(starOutline(5, 0.45f, 0.19f), 0.2f, 1).turnX(-90).move({0, 0.04f, 0}), ink, ink.shaded(1.3f));
}

Ink rippledSand(Vec2 uv, Ink trough, Ink crest) {
  const float drift = tilingNoise(uv, 4, 2);
  // The factors 3 and 11 must stay whole numbers, or the ripples would break where the texture
  // repeats.
  const float ripple = 0.5f + 0.5f * std::sin(2 * kPi * (uv.x * 3 + uv.y * 11 + drift * 2.6f));
  const float grit = hashed(static_cast<int>(uv.x * 256), static_cast<int>(uv.y * 256));
  return trough.with(crest, 0.15f + 0.5f * ripple + 0.45f * drift).shaded(0.98f + 0.04f * grit);
}

float masonry(Vec2 uv, int columns, int rows) {
  const float up = uv.y * static_cast<float>(rows);
  const int row = static_cast<int>(up);
  const float along = uv.x * static_cast<float>(columns) + (row % 2 ? 0.5f : 0);
  const float aspect = static_cast<float>(columns) / static_cast<float>(rows);
  // Scaling by the aspect makes upright joints as thick as level ones: with 4 columns and 8 rows
  // both are 0.07 / 8 of the texture.
  const float joint = std::max(stripes(up, 1, 0.07f, 0.04f), stripes(along, 1, 0.07f * aspect, 0.04f * aspect));
  // The remainder gives the half stones at both ends of a shifted row one shade, so they join when
  // the texture repeats. `rows` must be even for the shift to match as well.
  return (0.87f + 0.13f * hashed(static_cast<int>(along) % columns, row)) * (1 - 0.25f * joint);
}

}  // namespace zul
