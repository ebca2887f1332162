/*
 * Builds the fish food. The seaweed, the cake and the crackers are modelled standing on zero and
 * lowered by kFloor at the very end, while flakes and pellets are clouds that sprinkled strews
 * about the origin. None of them goes through inked: addFoodModel draws food with a two-sided
 * material, and the outline's hull would then hide what is inside it. The same material lets thin
 * sheets, such as leaves and flakes, show from behind.
 */
#include <cmath>

#include "content/models/props/parts.h"
#include "content/models/props/shapes.h"

namespace zul {
namespace {

constexpr float kFloor = -1.5f;

// A broad, wavy leaf that curls away from the origin along +z.
Shape frond(float height) {
  Shape leaf = sheet(2, 7, [=](float u, float v) {
    const float across = 2 * u - 1;
    // The leaf narrows to nothing at both ends and is widest about 0.59 of the way up, where v to
    // the power of 1.3 is one half. Rounding can make the sine of pi slightly negative; without
    // the max its square root would be NaN.
    const float width = 0.4f * std::sqrt(std::max(std::sin(kPi * std::pow(v, 1.3f)), 0.0f));
    return Vec3(across * width + 0.1f * std::sin(v * 9), height * v,
                0.1f + 1.15f * v * v + std::abs(across) * width * 0.4f);
  });
  for (Vertex& vertex : leaf.mesh.vertices) {
    // Two columns put u at 0, 0.5 and 1, which a float holds exactly, so the comparison finds the
    // midrib. An odd number of columns would have no vertex there.
    const float rib = vertex.uv.x == 0.5f ? 0.45f : 0;
    vertex.colour = Ink(0x12A53AU).with(0x7BEA2CU, vertex.uv.y).with(0xE9FF7AU, rib).faded(0).colour();
  }
  return leaf;
}

// Morsels in a loose spiral that widens as it sinks, each circling in the current.
Shape sprinkled(int count, const std::function<Shape(int)>& morsel) {
  Shape cloud;
  for (int i = 0; i < count; ++i) {
    // The cast prevents a whole-number division, which would give 0 for each morsel. Depth runs
    // from 0 to just under 1.
    const float depth = static_cast<float>(i) / count;
    const Vec2 out = onCircle(137.5f * i) * (0.45f + 0.7f * std::sqrt(depth) * (0.4f + 0.6f * hashed(i, 4)));
    // Turned about its own middle before it is moved out. Halfway through the list the height is 4
    // - 7.4 * 0.42, about 0.9; the power packs the morsels closer near the top.
    cloud.add(morsel(i)
                  .turn(Vec3(hashed(i, 1), hashed(i, 2), hashed(i, 3)) * 360.0f)
                  .move({out.x, 4 - 7.4f * std::pow(depth, 1.25f), out.y})
                  .sway([=](Vec3) {
                    // This swing along x and the next along z, a quarter of a turn apart, add up
                    // to a circle of radius 0.18. Two radians per morsel put neighbours out of
                    // step.
                    return Swing{{0.18f, 0.08f, 0}, 2.0f * i};
                  })
                  .sway([=](Vec3) {
                    return Swing{{0, 0.1f, 0.18f}, 2.0f * i + kPi / 2};
                  }));
  }
  return cloud;
}

}  // namespace

Shape seaweedProp() {
  // The taller leaves are turned by 60 degrees, half the step in a ring of three, so that they
  // stand in the gaps between the short ones.
  Shape plant = {frond(2).ring(3), frond(3.1f).scale({0.9f, 1, 0.7f}).ring(3).turnY(60),
                 tube({{0, 0, 0}, {0.05f, 1.4f, 0}, {0, 2.8f, 0}}, 0.07f, 0.05f, 3, 1).paint(0x7BEA2CU)};
  const Shape berry = graded(ball(0.26f, 7), 0xFF5A2AU, 0xFFD83CU);
  // The three lower berries sit at the tips of the short leaves, which end 2 up and 1.25 out.
  plant.add(Shape(berry).move({0, 3, 0})).add(Shape(berry).move({0, 2.1f, 1.22f}).ring(3));
  // Reach and lag grow with the height above the root, so the sway must come before the move to
  // the floor. The foot then stays still, while the berry at height 3 swings by 0.3 in x.
  return plant.sway([](Vec3 point) {
                return Swing{Vec3(0.1f, 0, 0.05f) * point.y, point.y * 1.2f};
              })
      .move(kUp * kFloor);
}

Shape cakeProp() {
  constexpr int kSides = 18;
  const auto tier = [](float radius, float height, Ink sponge, Ink icing) {
    Shape top = lathe({{radius + 0.05f, height * 0.6f},
                       {radius + 0.05f, height - 0.06f},
                       {radius - 0.12f, height + 0.06f},
                       {0, height + 0.06f}},
                      kSides);
    for (Vertex& vertex : top.mesh.vertices) {
      // Every second vertex of the icing's lower edge hangs down, from 0.6 to 0.35 of the tier's
      // height. The seam counts as both 0 and 18; kSides must be even so that both are drips and
      // the seam stays closed.
      const bool drip = vertex.uv.y == 0 && roundToInt(vertex.uv.x * kSides) % 2 == 0;
      if (drip) vertex.position.y -= height * 0.25f;
    }
    return Shape{graded(lathe({{radius, 0}, {radius, height * 0.8f}}, kSides), sponge), top.paint(icing)};
  };
  const Shape cherry = graded(ball(0.28f, 8), kRuby);
  // The lower tier ends at 0.12 + 0.95 + 0.06 = 1.13 and the upper one starts at 1.1, so it sinks
  // in a little and leaves no gap.
  return Shape{lathe({{0.9f, 0}, {1.4f, 0.16f}, {0, 0.12f}}, kSides).paint(kFoam),
               tier(1.1f, 0.95f, 0x8A4A26U, kPink).move({0, 0.12f, 0}),
               tier(0.68f, 0.8f, 0xFFCF6BU, kFoam).move({0, 1.1f, 0}),
               cone(0.15f, 0.3f, 5).paint(kRuby).move({0.87f, 1.12f, 0}).ring(7),
               Shape(cherry).move({0, 2.2f, 0}),
               tube({{0, 2.4f, 0}, {0.15f, 2.8f, 0}}, 0.04f, 0.03f, 3).paint(kKelp)}
      .move(kUp * kFloor);
}

// One with a bite out of it stands on two whole ones.
Shape crackerProp() {
  constexpr unsigned kBaked = 0xF29A2E, kToasted = 0xA85A1C;
  Outline edge;
  // Starting at 67.5 degrees puts the last three points at 22.5, 37.5 and 52.5, so the bite can be
  // cut from the end of the list.
  for (int i = 0; i < 24; ++i) edge.push_back(onCircle(15.0f * i + 67.5f) * (i % 2 ? 1.0f : 1.1f));
  // Must be made before the bite changes edge. It is laid flat before grading, so the colours run
  // through its thickness.
  const Shape stacked = graded(extrude(edge, 0.24f).turnX(90), kToasted, 0xFFC35CU);
  edge.erase(edge.end() - 3, edge.end());
  edge.insert(edge.end(), {{0.72f, 0.36f}, {0.6f, 0.55f}, {0.4f, 0.62f}});
  const Shape holes = {decal(circleOutline(0.08f, 5), kToasted),
                       decal(circleOutline(0.08f, 5), kToasted, {0.5f, 0}).turnX(-90).ring(6).turnX(90)};
  const Shape bitten = {graded(extrude(edge, 0.26f), kBaked, 0xFFCB66U), onBothFaces(holes, 0.26f)};
  return Shape{Shape(stacked).move({0, 0.12f, 0}), Shape(stacked).turnY(20).move({0.14f, 0.38f, 0.1f}),
               Shape(bitten).turnX(10).move({0, 1.5f, 0})}
      .move(kUp * kFloor);
}

Shape flakesProp() {
  return sprinkled(34, [](int i) {
    constexpr unsigned kFlavours[] = {kRuby, kSun, 0x7BEA2C, kOrange};
    Outline edge = circleOutline(0.52f, 6);
    for (int corner = 0; corner < 6; ++corner) edge[corner] *= 0.6f + 0.5f * hashed(i, corner, 7);
    return Shape(
        plate(edge).warp([](Vec3 point) { return point + kForward * point.x * point.x; }).paint(kFlavours[i % 4]));
  });
}

Shape pelletsProp() {
  return sprinkled(16, [](int i) {
    constexpr unsigned kFlavours[] = {0xE8762A, 0xD8402F, 0xFFB43C};
    return graded(lathe({{0, -0.38f}, {0.28f, -0.26f}, {0.28f, 0.26f}, {0, 0.38f}}, 6).smooth(), kFlavours[i % 3]);
  });
}

}  // namespace zul
