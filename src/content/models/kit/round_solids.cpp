/*
 * Makes solids by bending grids: sheet samples a function into rows of vertices, and turned,
 * skinOver and zone supply that function for profiles, ribbed bodies and parts of a sphere. loft
 * and tube first work out rings along a curve, then leave the skin to skinOver. sheet ends by
 * smoothing, so code that moves vertices by hand afterwards has to smooth again. The direction in
 * which a profile is listed decides which side faces out.
 */
#include <cmath>

#include "content/models/kit/solids.h"

namespace zul {
namespace {

constexpr float kSharpCornerCosine = 0.64f;

// The profile turned round the y axis, smooth throughout.
Shape turned(const Outline& profile, int sides) {
  const int pieces = static_cast<int>(profile.size()) - 1;
  return sheet(sides, pieces, [&](float u, float v) {
    const Vec2 point = profile[std::lround(v * pieces)];
    const Vec2 round = onCircle(360 * u) * point.x;
    return Vec3(round.y, point.y, round.x);
  });
}

// The rib before `end`, placed so that the curve through the ribs leaves a closed end square to the spine.
Rib beyond(const Rib& end, const Rib& next) {
  // At a closed end the extra centre equals the next one, so the spine starts with no speed while
  // the width grows at once, which rounds the tip. An open end is continued in a straight line: a
  // half width of 2 followed by 3 gets 1 before it.
  const bool closed = end.halfWidth == 0 && end.halfHeight == 0;
  const float flare = closed ? 1.3f : 1;
  return {closed ? next.centre : 2.0f * end.centre - next.centre, 2 * end.halfWidth - next.halfWidth * flare,
          2 * end.halfHeight - next.halfHeight * flare};
}

// Joins the ribs as they are, each square to the spine, without twisting.
Shape skinOver(const std::vector<Rib>& ribs, int sides) {
  const int last = static_cast<int>(ribs.size()) - 1;
  std::vector<Vec3> across;
  std::vector<Vec3> upward;
  Vec3 side = kRight;
  for (int i = 0; i <= last; ++i) {
    const Vec3 ahead = unitOrUp(ribs[std::min(i + 1, last)].centre - ribs[std::max(i - 1, 0)].centre);
    // A spine that sets out along x would leave almost nothing of kRight after the projection
    // below. Later rings start from the previous side and lose only its part along the spine,
    // which keeps twist out.
    if (i == 0 && std::abs(ahead.x) > 0.95f) side = kForward;
    side = unitOrUp(side - ahead * glm::dot(side, ahead));
    across.push_back(side * ribs[i].halfWidth);
    upward.push_back(glm::cross(ahead, side) * ribs[i].halfHeight);
  }
  return sheet(sides, last, [&](float u, float v) {
    const auto i = std::lround(v * last);
    const Vec2 round = onCircle(360 * u + 90);
    return ribs[i].centre + across[i] * round.x + upward[i] * round.y;
  });
}

// The part of the unit sphere between two angles from its +z pole.
Shape zone(float fromDegrees, float toDegrees, int sides, int steps) {
  Shape part = sheet(steps, sides, [&](float u, float v) {
    const Vec2 down = onCircle(lerp(fromDegrees, toDegrees, u));
    return Vec3(onCircle(360 * v) * down.y, down.x);
  });
  // On the unit sphere a point is its own normal. The normals from sheet would differ between
  // neighbouring zones along their shared edge.
  for (Vertex& vertex : part.mesh.vertices) vertex.normal = vertex.position;
  return part;
}

}  // namespace

Shape sheet(int uSteps, int vSteps, const std::function<Vec3(float, float)>& pointAt) {
  Shape shape;
  for (int row = 0; row <= vSteps; ++row) {
    // Both ends of a row are stored, so a closed shape has a seam of doubled vertices, with u at 0
    // and at 1; smooth joins their shading.
    for (int column = 0; column <= uSteps; ++column) {
      const Vec2 uv(static_cast<float>(column) / uSteps, static_cast<float>(row) / vSteps);
      shape.mesh.vertices.push_back({.position = pointAt(uv.x, uv.y), .uv = uv});
    }
  }
  // At a pole a whole row shares one place, and triangles with two corners there have no area, so
  // they are left out.
  const auto join = [&mesh = shape.mesh](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto meet = [&](auto i, auto j) { return same(mesh.vertices[i].position, mesh.vertices[j].position); };
    if (!meet(a, b) && !meet(b, c) && !meet(c, a)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
  };
  for (int row = 0; row < vSteps; ++row) {
    for (int column = 0; column < uSteps; ++column) {
      const std::uint32_t low = row * (uSteps + 1) + column;
      const std::uint32_t high = low + uSteps + 1;
      join(low, low + 1, high + 1);
      join(low, high + 1, high);
    }
  }
  return shape.smooth();
}

Shape loft(const std::vector<Rib>& ribs, int sides, int steps) {
  std::vector<Rib> padded = ribs;
  padded.insert(padded.begin(), beyond(ribs[0], ribs[1]));
  padded.push_back(beyond(ribs.back(), ribs[ribs.size() - 2]));
  std::vector<Vec3> spine;
  Outline sizes;
  for (const Rib& rib : padded) {
    spine.push_back(rib.centre);
    sizes.emplace_back(rib.halfWidth, rib.halfHeight);
  }
  const int pieces = (static_cast<int>(padded.size()) - 1) * steps;
  std::vector<Rib> rings;
  // The first and last spans only lead to the padding ribs. Three ribs at 3 steps give 12 pieces,
  // of which rings 3 to 9 are kept. Needs at least two ribs.
  for (int i = steps; i <= pieces - steps; ++i) {
    const float along = static_cast<float>(i) / pieces;
    // The curve can dip below zero beside a small rib, and a negative size would flip the ring.
    const Vec2 size = glm::max(curveAt(sizes, along), 0.0f);
    rings.push_back({curveAt(spine, along), size.x, size.y});
  }
  return skinOver(rings, sides);
}

Shape tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides, int steps) {
  const int pieces = path.size() == 2 ? 1 : (static_cast<int>(path.size()) - 1) * steps;
  std::vector<Rib> rings;
  for (int i = 0; i <= pieces; ++i) {
    const float along = static_cast<float>(i) / pieces;
    rings.push_back({curveAt(path, along), lerp(startRadius, endRadius, along)});
  }
  const auto cap = [](const Rib& end, const Rib& next) {
    return Rib{end.centre + unitOrUp(end.centre - next.centre) * end.halfWidth * 0.7f};
  };
  // The far end comes first, because inserting at the front shifts the indices. An end of radius 0
  // is already a point and gets no cap.
  if (endRadius > 0) rings.push_back(cap(rings[pieces], rings[pieces - 1]));
  if (startRadius > 0) rings.insert(rings.begin(), cap(rings[0], rings[1]));
  return skinOver(rings, sides);
}

Shape rod(Vec3 from, Vec3 to, float radius, int sides) {
  return cylinder(radius, glm::distance(from, to), sides).aim(to - from).move(from);
}

Shape lathe(const Outline& profile, int sides) {
  Shape shape;
  const size_t last = profile.size() - 1;
  size_t start = 0;
  for (size_t i = 1; i <= last; ++i) {
    const auto heading = [&](size_t from) { return unitOrUp(Vec3(profile[from + 1] - profile[from], 0)); };
    // A sharp corner ends one run and starts the next at the same point, so each side keeps its
    // own normals. A cylinder's profile has two such corners and so three runs, and its wall gets
    // v from 1/3 to 2/3.
    if (i < last && glm::dot(heading(i - 1), heading(i)) > kSharpCornerCosine) continue;
    Shape run = turned({profile.begin() + start, profile.begin() + i + 1}, sides);
    for (Vertex& vertex : run.mesh.vertices) vertex.uv.y = lerp(start, i, vertex.uv.y) / last;
    shape.add(run);
    start = i;
  }
  return shape;
}

Shape cylinder(float radius, float height, int sides) {
  return lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, sides);
}

Shape cone(float radius, float height, int sides) {
  return lathe({{0, 0}, {radius, 0}, {0, height}}, sides);
}

Shape ball(float radius, int sides) {
  return ball(Vec3(radius), sides);
}

Shape ball(Vec3 radii, int sides) {
  const int steps = std::max(sides / 2 + 1, 3);
  Outline profile;
  for (int i = 0; i <= steps; ++i) profile.push_back(onCircle(180.0f * i / steps - 90));
  return turned(profile, sides).scale(radii);
}

Shape torus(float radius, float thickness, int sides, int tubeSides) {
  Outline profile = circleOutline(thickness, tubeSides);
  profile.push_back(profile[0]);
  for (Vec2& point : profile) point.x += radius;
  return turned(profile, sides);
}

Shape fin(const std::vector<Vec3>& root, const std::vector<Vec3>& edge, float thickness, int rays, int steps) {
  const Shape middle =
      sheet(rays, steps, [&](float u, float v) { return lerp(curveAt(root, u), curveAt(edge, u), v); });
  const auto face = [&](float direction) {
    Shape half = middle;
    for (Vertex& vertex : half.mesh.vertices) {
      // Full at the middle of the root, 2 * sqrt(0.5 * 0.5 * 1) = 1, and zero at both sides and
      // along the edge, so the two faces meet there.
      const float swell = 2 * std::sqrt(vertex.uv.x * (1 - vertex.uv.x) * (1 - vertex.uv.y));
      vertex.position += vertex.normal * (direction * swell * thickness / 2);
    }
    // The triangles are reversed before smoothing, since smooth takes its normals from their
    // order.
    return direction > 0 ? half.smooth() : half.insideOut().smooth();
  };
  return {face(1), face(-1)};
}

Shape eye(float radius, Ink iris, Ink white, int sides) {
  constexpr float kPupilDegrees = 33;
  constexpr float kIrisDegrees = 49;
  const auto glint = [](float degrees, Vec3 towards, int corners) {
    return Shape(zone(0, degrees, corners, 1).scale(1.03f).face(towards).paint(0xFFFFFFU));
  };
  // An iris that is lighter below, away from the glint, looks wet.
  const auto irisAt = [&](Vec3 point) { return iris.shaded(1.05f - 0.7f * point.y); };
  // Neighbouring zones share their angles, so no gap opens, and the glints sit 3 percent further
  // out to stay in front. Painting comes before the final scaling, so irisAt sees a unit sphere: a
  // height of 0.5 gives brightness 0.7.
  return Shape{
      zone(0, kPupilDegrees, sides, 1).paint(0x0A1020U), zone(kPupilDegrees, kIrisDegrees, sides, 1).paint(irisAt),
      zone(kIrisDegrees, 125, sides, 3).paint(white), glint(14, {0.25f, 0.38f, 1}, 10), glint(7, {-0.25f, -0.3f, 1}, 6)}
      .scale(radius);
}

}  // namespace zul
