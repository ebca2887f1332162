/*
 * Builds a practice target in the shape of a fish, a sack with straw, stitches and button eyes on
 * a wooden stand, and adds it to the scene. addPracticeDummy() makes the child object and hands
 * dummy to addModel() as a function, not as a finished shape. dummy() joins the stand to
 * strawFish(), which mirrors target() and an eye onto both sides.
 */
#include "content/models/creatures.h"
#include "content/models/creatures/anatomy.h"
#include "content/models/kit/model.h"

namespace zul {
namespace {

constexpr unsigned kSacking = 0xDDB877;

Shape target() {
  Shape rings;
  for (int i = 0; i < 3; ++i) {
    // The radius falls from 0.3 to 0.2 and 0.1 while the height grows from 0.12 to 0.132 and
    // 0.144, so a smaller disc stands proud of the larger one instead of sharing its face.
    rings.add(cylinder(0.3f - 0.1f * i, 0.12f + 0.012f * i, 16).paint(i % 2 ? kFoam : 0xE8342FU));
  }
  return rings;
}

Shape strawFish() {
  const Shape sack = loft({{{0, 0, -0.62f}, 0.1f},
                           {{0, 0, -0.35f}, 0.26f, 0.34f},
                           {{0, 0, 0.1f}, 0.36f, 0.48f},
                           {{0, 0, 0.55f}, 0.27f, 0.33f},
                           {{0, 0, 0.78f}}},
                          14)
                         .paint(kSacking)
                         .shade([](Vec3 point) { return 0.85f + 0.25f * noise(point * 9.0f); });
  Shape straw;
  for (int i = -4; i <= 4; ++i) {
    const Vec2 ray = onCircle(11.0f * i) * (0.42f + 0.012f * i * i);
    // i % 2 keeps the sign of i, so the odd stalks lean to -0.08 for -3 and -1 and to 0.08 for 1
    // and 3, and the even ones stay in the middle.
    straw.add(spike({0, 0, -0.55f}, {0.08f * (i % 2), ray.y, -ray.x}, 0.07f));
    straw.add(spike({0, 0.42f - 0.005f * i * i, 0.05f + 0.055f * i}, {0.05f * (i % 2), 0.3f, -0.12f}, 0.045f));
  }
  const Shape button{cylinder(0.11f, 0.1f).paint(kNavy),
                     box({0.15f, 0.02f, 0.03f}).paint(kFoam).move({0, 0.1f, 0}).ring(4).turnY(45)};
  Shape stitches;
  for (int i = -3; i <= 3; ++i) {
    // The last angle counts downwards: 24 in the middle and 24 - 1.2 * 9 = 13.2 at the ends, which
    // curves the seam into a smile.
    const Vec3 at = surfacePoint(sack, {0, 0, 0.4f}, 16.0f * i, 24.0f - 1.2f * i * i);
    stitches.add(rod(at - kUp * 0.04f - kForward * 0.02f, at + kUp * 0.04f + kForward * 0.02f, 0.016f, 4));
  }
  return {
      sack, straw.paint(kSun), stitches.paint(0x57301AU),
      torus(0.13f, 0.045f, 10, 5).paint(kWood).turnX(90).move({0, 0, -0.57f}),
      Shape{target().aim(kRight).move({0.26f, 0, 0.02f}), Shape(button).aim({1, 0.3f, 1}).move({0.15f, 0.12f, 0.56f})}
          .mirror()};
}

Shape dummy() {
  return {strawFish(), cylinder(0.075f, 1.2f, 8).paint(kWood).move({0, -1.5f, 0}),
          roundedBox({1, 0.16f, 0.22f}, 0.04f)
              .paint(Ink(kWood).shaded(0.8f))
              .move({0, -1.42f, 0})
              .add(roundedBox({0.22f, 0.15f, 1}, 0.04f).paint(kWood).move({0, -1.42f, 0}))};
}

}  // namespace

SceneObject& addPracticeDummy(SceneObject& parent) {
  SceneObject& object = parent.addChild("straw fish");
  addModel(object, "practice dummy", dummy);
  return object;
}

}  // namespace zul
