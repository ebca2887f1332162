/*
 * Builds the den, a rock with four mouths, and the winged tombstone. The den is modelled for one
 * mouth and repeated by ring(kMouths), and its mesh has two material slots, which addDenModel
 * fills in the same order. The tombstone layers two motions: its wings beat while the whole of it
 * bobs.
 */
#include "content/models/props/parts.h"
#include "content/models/props/shapes.h"

namespace zul {
namespace {

Shape crag(Vec3 radii, int sides) {
  // The factor depends on the point's place alone, so vertices that share a place move together
  // and the ball does not tear at its seam.
  return ball(radii, sides).warp([](Vec3 point) { return point * (0.82f + 0.36f * noise(point * 0.9f + 5.0f)); });
}

// Looks along +z.
Shape fishBones(Ink ink) {
  const Shape rib = decal({{-0.035f, 0}, {0.02f, -0.17f}, {0.035f, 0}, {0.02f, 0.17f}}, ink, {-0.06f, 0});
  return {decal({{-0.4f, 0}, {-0.3f, -0.13f}, {-0.15f, -0.17f}, {-0.15f, 0.17f}, {-0.3f, 0.13f}}, ink),
          decal(circleOutline(0.035f, 6), kFoam, {-0.26f, 0.04f}, 2),
          decal(rectangleOutline({0.5f, 0.045f}), ink, {0.05f, 0}), Shape(rib).row(3, {0.11f, 0, 0}),
          decal({{0.24f, 0}, {0.4f, -0.16f}, {0.4f, 0.16f}}, ink)};
}

}  // namespace

Shape denProp() {
  constexpr int kMouths = 4;
  const Shape pillar = {crag({1.35f, 2.6f, 1.5f}, 7).turnX(-14).move({0, 1.5f, 3.4f}),
                        crag({1, 0.8f, 1}, 5).move({0.3f, 0.2f, 4.6f})};
  const Shape horn = tube({{0, 4.4f, 2.2f}, {0, 5.6f, 2.9f}, {0, 6.8f, 2.7f}}, 0.75f, 0, 5, 1);
  // Half a step, 45 degrees, sets the pillars between the mouths. These stay at 0, 90, 180 and 270
  // degrees, where the fangs and eyes are put without that turn.
  const Shape rock = {Shape{pillar, horn}.turnY(180.0f / kMouths).ring(kMouths),
                      crag({4, 1.5f, 4}, 10).move({0, 4.3f, 0})};

  // Coloured while it points up, so a fang that is turned over keeps its sandy root above and its
  // ivory at the point.
  const auto fang = [](float length) { return graded(cone(0.3f, length, 5), kSand, kIvory); };
  const Shape fangs = Shape{fang(1.5f).turnX(180).move({1.05f, 4.1f, 3.15f}),
                            fang(1).turnX(180).move({0.36f, 4.1f, 3.35f}), fang(0.9f).move({1.1f, 0, 3.5f})}
                          .mirror();
  // At 3.02 the eyes lie just in front of the dark core, whose radius is 3.
  const Shape glare =
      decal({{0.18f, -0.1f}, {0.5f, -0.22f}, {0.78f, -0.05f}, {0.85f, 0.26f}}, kSun).move({0, 2, 3.02f}).mirror();
  Shape den = {graded(Shape(rock).facet(), 0x322A58U, 0x7B66B0U), Shape(fangs).ring(kMouths),
               cone(4.7f, 0.4f, 12).paint(0x241D44U)};
  // What is added from here on belongs to the second material, which addDenModel makes unlit, so
  // the core stays dark and the eyes bright. The move comes last so that it lowers both parts
  // together.
  return den.nextMaterial()
      .add(cylinder(3, 4.2f, 12).paint(0x070A1CU))
      .add(Shape(glare).ring(kMouths))
      .move({0, -1.5f, 0});
}

// It marks a spot in open water, so it has wings to stay there.
Shape tombstoneProp() {
  constexpr float kDepth = 0.3f;
  const Outline stone = symmetric({{0.52f, -0.55f}, {0.52f, 0.3f}, {0.45f, 0.55f}, {0.26f, 0.74f}, {0, 0.8f}});
  const Outline feathers = loop({{0, -0.1f},
                                 {0.3f, -0.22f},
                                 {0.42f, -0.05f},
                                 {0.62f, -0.02f},
                                 {0.66f, 0.16f},
                                 {0.88f, 0.42f},
                                 {0.35f, 0.38f},
                                 {0, 0.15f}},
                                2);
  // The beat grows with x, from nothing at the root to 0.22 at the tip, 0.88 out. It must
  // therefore be set before the wing is moved to the stone's side.
  const Shape wing = graded(pillow(feathers, 0.16f, 1), kAqua, 0xFFFFFFU).sway([](Vec3 point) {
    return Swing{{0, point.x * 0.25f, 0}, 1.5f};
  });
  const Shape face = {fishBones(kIron).move({0, 0.22f, 0}), decal(rectangleOutline({0.6f, 0.05f}), kIron, {0, -0.16f}),
                      decal(rectangleOutline({0.4f, 0.05f}), kIron, {0, -0.3f})};
  // The wings start at 0.48, inside the stone's edge at 0.52. Giving kHoverSwing directly makes
  // the whole bob without the glints that hovering would add.
  return Shape{graded(extrude(stone, kDepth, 0.06f), 0x8C9DB4U, 0xD3DEEAU), onBothFaces(face, kDepth),
               board({1.3f, 0.22f, 0.6f}, 0x7C8EA6U).move({0, -0.62f, 0}), Shape(wing).move({0.48f, 0.05f, 0}).mirror(),
               torus(0.3f, 0.055f, 12, 4).turnZ(10).paint(kSun).move({0, 1.05f, 0})}
      .sway([](Vec3) { return kHoverSwing; });
}

}  // namespace zul
