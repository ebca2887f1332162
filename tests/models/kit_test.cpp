/*
 * Checks the modelling kit's solids by two measures, signed volume and the side their normals
 * point to, over one table of shapes with known volumes. A second test compares tiling patterns at
 * opposite edges.
 */
#include <gtest/gtest.h>

#include "content/models/kit/model.h"

namespace zul {
namespace {

// Right only for a closed shape whose triangles all face outwards.
float volume(const MeshData& mesh) {
  float sum = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    // Each triangle spans a signed tetrahedron with the origin. The shift leaves a closed shape's
    // sum alone, but makes a missing face show even if its plane runs through the origin.
    const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 2, 1); };
    sum += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return sum;
}

int normalsAgainstTheirTriangle(const MeshData& mesh) {
  int count = 0;
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i - i % 3 + k]].position; };
    const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    // Counts corners, not triangles. Written as a negation so that NaN and triangles without area
    // count too.
    if (!(glm::dot(facing, mesh.vertices[mesh.indices[i]].normal) > 0)) ++count;
  }
  return count;
}

TEST(ModellingKit, SolidsAreClosedAndFaceOutwards) {
  const Outline clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  // The L is a 2 by 2 square less a 1 by 1 corner, so 3 * 2 = 6. Mirroring keeps the first cube,
  // hence 2, and the warp doubles the ball's volume.
  const struct {
    const char* name;
    Shape shape;
    float volume;
  } cases[] = {
      {"box", box({1, 2, 3}), 6},
      {"rounded box", roundedBox({1, 2, 3}, 0.1f), 5.9f},
      {"ball", ball(1, 32), 4 * kPi / 3},
      {"cone", cone(1, 3, 32), kPi},
      {"torus", torus(2, 0.5f, 32, 24), kPi * kPi},
      {"rod downwards", rod({0, 1, 0}, {0, -1, 0}, 1, 32), 2 * kPi},
      {"tube along x", tube({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, 0.2f, 0.2f, 32), 0.8f * kPi},
      {"loft", loft({{{0, 0, -1}}, {{0, 0, -0.7f}, 0.7f}, {{0, 0, 0}, 1}, {{0, 0, 0.7f}, 0.7f}, {{0, 0, 1}}}, 32, 8),
       4 * kPi / 3},
      {"concave slab", extrude(clockwiseL, 2), 6},
      {"bevelled slab", extrude(clockwiseL, 2, 0.05f), 6},
      {"pillow", pillow(circleOutline(1, 32), 1, 8), 2 * kPi / 3},
      {"mirrored", box(Vec3(1)).move({2, 0, 0}).mirror(), 2},
      {"warped", ball(1, 32).warp([](Vec3 p) { return Vec3(p.y, -p.x, 2 * p.z); }), 8 * kPi / 3},
  };
  for (const auto& [name, shape, expected] : cases) {
    // Flat facets fall short of the round shapes: a 32-sided circle has about 99.4% of the area.
    EXPECT_NEAR(volume(shape.mesh) / expected, 1, 0.06f) << name;
    EXPECT_EQ(normalsAgainstTheirTriangle(shape.mesh), 0) << name;
  }
}

TEST(ModellingKit, TilingPatternsHaveNoSeam) {
  for (const float along : {0.1f, 0.45f, 0.8f}) {
    EXPECT_NEAR(tilingNoise({0, along}, 5), tilingNoise({1, along}, 5), 1e-4f);
    EXPECT_NEAR(tilingCell({along, 0}, 5).distance, tilingCell({along, 1}, 5).distance, 1e-4f);
  }
}

}  // namespace
}  // namespace zul
