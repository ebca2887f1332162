/*
 * Shapes the body parts and motions that the species put together. Fins are built around the
 * origin and swayed there, because a motion works out its swing from the coordinates it is given;
 * only then are they moved to the body, and pairs are mirrored last. A motion maps a resting point
 * to a swing and a lag.
 */
#include "content/models/creatures/anatomy.h"

#include <algorithm>
#include <cmath>

namespace zul {

Shape trunk(const Head& head, std::vector<Rib> ribs, int sides) {
  // Rings at 0, 32 and 62 degrees round off the front of the egg; at 62 a ring keeps 0.47 of the
  // egg's radii.
  for (const float degrees : {0.0f, 32.0f, 62.0f}) {
    const Vec2 round = onCircle(degrees);
    ribs.push_back({head.centre + kForward * (head.radii.z * round.y), head.radii.x * round.x, head.radii.y * round.x});
  }
  ribs.push_back({head.front(0)});
  return covered(Patch::Body, loft(ribs, sides));
}

Shape blade(float height, float halfChord, float sweep, float taper, int steps) {
  // Up to a half chord of about 0.176 the first term is smaller; beyond it the second keeps wide
  // blades from growing stout.
  const float halfThickness = std::min(0.3f * halfChord, 0.03f + 0.13f * halfChord);
  return sheet(10, steps, [=](float u, float v) {
    const Vec2 rise = onCircle(90 * v);
    const Vec2 round = onCircle(360 * u) * rise.x * lerp(1, taper, rise.y);
    return Vec3(round.y * halfThickness, rise.y * height, round.x * halfChord - sweep * rise.y * rise.y);
  });
}

Shape fan(float length, float halfRoot, float spreadDegrees, float notch, int steps) {
  std::vector<Vec3> edge;
  for (const float across : {-1.0f, -0.95f, -0.74f, -0.4f, 0.0f, 0.4f, 0.74f, 0.95f, 1.0f}) {
    // The high power trims only the corners: a ray at 1 keeps 0.7 of its length, at 0.95 about
    // 0.91, and at 0.74 practically all.
    const float corner = 1 - 0.3f * std::pow(across, 24.0f);
    const Vec2 ray = onCircle(across * spreadDegrees) * length * corner * (1 - notch * (1 - std::abs(across)));
    edge.emplace_back(0, across * halfRoot + ray.y, -ray.x);
  }
  return fin({{0, -halfRoot, 0}, {0, halfRoot, 0}}, edge, 0.14f * length, 12, steps);
}

Shape crest(const Outline& root, const Outline& edge, int rays) {
  const auto upright = [](const Outline& line) {
    std::vector<Vec3> points;
    for (const Vec2& point : line) points.emplace_back(0, point.y, point.x);
    return points;
  };
  return covered(Patch::Crest, fin(upright(root), upright(edge), 0.09f, rays));
}

Shape spike(Vec3 root, Vec3 reach, float radius, int sides) {
  return lathe({{radius, 0}, {0, glm::length(reach)}}, sides).aim(reach).move(root);
}

Shape flippers(Shape blade, Vec3 shoulder, float lean, float beatDegrees) {
  return covered(Patch::Flipper, blade.turnZ(-lean).sway(beat(kForward, beatDegrees)).move(shoulder).mirror());
}

Shape sideFins(Vec3 shoulder, float length) {
  Shape right = fan(length, 0.05f, 30).turnZ(-4).turn({-14, -54, 0}).sway(beat({0, 0.8f, 0.6f}, 22));
  return covered(Patch::Flipper, right.move(shoulder).mirror());
}

Motion tailWave(float from, Vec3 reach, float lagPerUnit) {
  return [=](Vec3 point) {
    const float behind = std::max(from - point.z, 0.0f);
    // Growing with the power 1.5, the bend starts gently: 0.25 behind `from` gives an eighth of
    // `reach`.
    return Swing{reach * (behind * std::sqrt(behind)), behind * lagPerUnit};
  };
}

Motion beat(Vec3 axis, float degrees, float lagPerUnit) {
  return [=](Vec3 point) {
    return Swing{glm::cross(axis, point) * glm::radians(degrees), glm::length(point) * lagPerUnit};
  };
}

}  // namespace zul
