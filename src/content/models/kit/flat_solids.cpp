/*
 * Turns outlines and grids into meshes: boxes, flat plates, bevelled extrusions and pillows.
 * Outlines are first made anticlockwise, because the corner test in triangulate and the outward
 * normals both depend on that direction. extrude combines the parts: it insets the outline for its
 * two faces, fills them through plate and joins them with one strip of wall per edge.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "content/models/kit/solids.h"

namespace zul {
namespace {

// Positive when c lies to the left of the line from a to b.
float leftness(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void makeAnticlockwise(Outline& outline) {
  float area = 0;
  // Sums twice the signed area; a clockwise outline comes out negative.
  for (size_t i = 0; i < outline.size(); ++i) area += leftness({}, outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
}

// Cuts off one corner that holds no other point after another.
std::vector<std::uint32_t> triangulate(const Outline& outline) {
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::uint32_t> indices;
  for (size_t at = 0, refused = 0; left.size() >= 3; at %= left.size()) {
    const size_t middle = (at + 1) % left.size();
    const std::uint32_t corners[] = {left[at], left[middle], left[(at + 2) % left.size()]};
    const Vec2 a = outline[corners[0]], b = outline[corners[1]], c = outline[corners[2]];
    // A corner is free if it bulges outwards and no other outline point lies in or on its
    // triangle. Points equal to a corner are passed over, so an outline may touch itself.
    const bool free = leftness(a, b, c) > 0 && std::ranges::none_of(outline, [&](Vec2 point) {
                        if (point == a || point == b || point == c) return false;
                        return leftness(a, b, point) >= 0 && leftness(b, c, point) >= 0 && leftness(c, a, point) >= 0;
                      });
    // After a full round of refusals the corner is dropped without a triangle, so the loop ends
    // even on a straight or self-crossing outline.
    if (!free && ++refused <= left.size()) {
      ++at;
      continue;
    }
    if (free) indices.insert(indices.end(), std::begin(corners), std::end(corners));
    left.erase(left.begin() + middle);
    refused = 0;
  }
  return indices;
}

// Of the edge that leaves point i of an anticlockwise outline.
Vec2 outwardNormal(const Outline& outline, size_t i) {
  const Vec2 along = outline[(i + 1) % outline.size()] - outline[i % outline.size()];
  return unitOrUp({along.y, -along.x, 0});
}

Outline inset(const Outline& outline, float distance) {
  Outline inner = outline;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 before = outwardNormal(outline, i + outline.size() - 1);
    const Vec2 after = outwardNormal(outline, i);
    // Dividing by 1 + dot moves both edges by the full distance: at a square corner the dot is 0
    // and the point moves by distance along both normals. The floor of 0.4 keeps sharp spikes from
    // shooting far inwards.
    inner[i] -= (before + after) * distance / std::max(1 + glm::dot(before, after), 0.4f);
  }
  return inner;
}

// The six sides of a cube, given the one that looks along +z.
Shape cubeOf(const Shape& side) {
  return {Shape(side).ring(4), Shape(side).turnX(90), Shape(side).turnX(-90)};
}

}  // namespace

Shape box(Vec3 size) {
  return cubeOf(sheet(1, 1, [](float u, float v) { return Vec3(u - 0.5f, v - 0.5f, 0.5f); })).scale(size);
}

Shape roundedBox(Vec3 size, float radius) {
  // On the cube, the inner grid lines become the edges of the flat faces and the outer ones the middle of the rounding.
  Shape shape = cubeOf(sheet(3, 3, [](float u, float v) { return Vec3(2 * u - 1, 2 * v - 1, 1); }));
  // Clamped at 0, so a side shorter than twice the radius comes out 2 * radius long.
  const Vec3 core = glm::max(size / 2.0f - radius, 0.0f);
  for (Vertex& vertex : shape.mesh.vertices) {
    // Grid values of a third round to 0 and those of 1 stay, so inner vertices get the plain face
    // normal and outer ones a slanted one. This must come before the position is overwritten.
    vertex.normal = glm::normalize(glm::round(vertex.position));
    vertex.position = glm::sign(vertex.position) * core + vertex.normal * radius;
  }
  return shape;
}

Shape plate(Outline outline) {
  makeAnticlockwise(outline);
  Shape shape;
  for (const Vec2& point : outline) shape.mesh.vertices.push_back({{point, 0}, kForward, point});
  shape.mesh.indices = triangulate(outline);
  return shape;
}

Shape extrude(Outline outline, float depth, float bevel) {
  makeAnticlockwise(outline);
  const Outline inner = inset(outline, bevel);
  // Half the height of the straight wall: depth 0.4 with bevel 0.05 gives 0.15. The bevel must
  // stay below half the depth, or the wall turns over.
  const float wall = depth / 2 - bevel;
  const Shape front = plate(inner).move({0, 0, depth / 2});
  Shape shape{front, Shape(front).scale({1, 1, -1})};
  const int steps = bevel > 0 ? 3 : 1;
  for (size_t i = 0; i < outline.size(); ++i) {
    Shape side = sheet(1, steps, [&](float u, float v) {
      const size_t point = (i + std::lround(u)) % outline.size();
      const float towards = v < 0.5f ? -1 : 1;
      return v == 0 || v == 1 ? Vec3(inner[point], towards * depth / 2) : Vec3(outline[point], towards * wall);
    });
    const Vec2 own = outwardNormal(outline, i);
    for (Vertex& vertex : side.mesh.vertices) {
      const Vec2 next = outwardNormal(outline, vertex.uv.x > 0 ? i + 1 : i + outline.size() - 1);
      // Edges that turn by up to about 45 degrees share a blended normal, so an octagon shades as
      // round while a square keeps its hard edges.
      const Vec2 outward = glm::dot(own, next) > 0.7f ? glm::normalize(own + next) : own;
      const bool onFace = bevel > 0 && (vertex.uv.y == 0 || vertex.uv.y == 1);
      vertex.normal = onFace ? Vec3(0, 0, 2 * vertex.uv.y - 1) : Vec3(outward, 0);
    }
    shape.add(side);
  }
  return shape;
}

Shape pillow(Outline outline, float thickness, int rings) {
  makeAnticlockwise(outline);
  const int count = static_cast<int>(outline.size());
  const Vec2 centre = std::accumulate(outline.begin(), outline.end(), Vec2()) / static_cast<float>(count);
  return sheet(count, 2 * rings, [&](float u, float v) {
    // The angle runs from -90 to 90 over v, so the outline grows from the centre to full size
    // halfway and shrinks again as z passes from back to front.
    const Vec2 swell = onCircle(180 * v - 90);
    return Vec3(centre + (outline[std::lround(u * count) % count] - centre) * swell.x, swell.y * thickness / 2);
  });
}

}  // namespace zul
