/*
 * Builds the wooden props from boards, battens and decals, which are shaped, turned and moved
 * before being joined. Repeated parts divide the width or depth by a count and set each piece in
 * the middle of its share. The corner and the patio reuse the wall, window and fence at width 6,
 * set against the edges of a 6 by 6 square.
 */
#include "content/models/props/parts.h"
#include "content/models/props/shapes.h"

namespace zul {
namespace {

// No two neighbouring planks are quite the same colour.
Ink plankInk(int number) {
  // Even numbers start at 0 and odd ones at 0.55. While hashed stays between 0 and 1, the ranges 0
  // to 0.3 and 0.55 to 0.85 cannot meet.
  return Ink(kTimber).with(0xE0A05AU, number % 2 * 0.55f + hashed(number) * 0.3f);
}

// Planks that run along x, lying on the origin.
Shape deck(Vec2 size, int planks) {
  // size.y is the depth along z. Six units in seven planks give a pitch of 0.857 and a first
  // centre at -2.571; the batten below backs the 0.05 gaps.
  const float pitch = size.y / planks;
  Shape floor = batten({size.x - 0.2f, 0.2f, size.y - 0.2f}).move({0, 0.1f, 0});
  for (int i = 0; i < planks; ++i) {
    floor.add(
        board({size.x, pitch - 0.05f, 0.2f}, plankInk(i)).turnX(90).move({0, 0.2f, (i + 0.5f) * pitch - size.y / 2}));
  }
  return floor;
}

Shape gateTower() {
  Shape tower = graded(box({1, 4.6f, 1.2f}).move({0, 2.3f, 0}), 0x8497AEU, 0xDCE6F0U);
  const Shape stone = decal(rectangleOutline({0.5f, 0.28f}), 0x7C8EA6U, {-0.12f, 0.9f});
  return tower.add(onBothFaces(
      Shape(stone).row(3, {0, 1.1f, 0}).add(Shape(stone).move({0.28f, 0.5f, 0}).row(2, {0, 1.1f, 0})), 1.2f));
}

Shape chain(Vec3 from, Vec3 to, int links) {
  const Vec3 step = (to - from) / static_cast<float>(links);
  // The link is 1.24 tall, so stretched by the step's length it reaches 0.12 of a step past either
  // end and overlaps its neighbour. The stretch must come before aim, while the link still stands
  // along y.
  const Shape link = lathe({{0, -0.62f}, {0.13f, 0}, {0, 0.62f}}, 4).scale({1, glm::length(step), 1}).paint(kIron);
  return Shape(link).aim(step).move(from + step / 2.0f).row(links, step);
}

}  // namespace

Shape woodProp(float width) {
  constexpr float kWallHeight = 3;
  constexpr int kPlanks = 4;
  constexpr float kPitch = kWallHeight / kPlanks;
  Shape wall = batten({0.4f, kWallHeight - 0.1f, 0.12f}).move({width / 2 - 0.45f, kWallHeight / 2, 0}).mirror();
  for (int i = 0; i < kPlanks; ++i) {
    const Shape grain = decal({{-0.55f, 0}, {0, -0.03f}, {0.55f, 0}, {0, 0.03f}}, kDarkTimber,
                              {(hashed(i, 1) - 0.5f) * width * 0.4f, i % 2 ? 0.1f : -0.08f});
    const Shape nails = decal(circleOutline(0.08f, 5), kNavy, {width / 2 - 0.42f, 0}).mirror();
    // Planks are 0.1 short and shift 0.05 to alternate sides, so their ends are staggered but stay
    // within the width.
    wall.add(Shape{board({width - 0.1f, kPitch - 0.06f, 0.28f}, plankInk(i)), onBothFaces({grain, nails}, 0.28f)}.move(
        {i % 2 ? 0.05f : -0.05f, (i + 0.5f) * kPitch, 0}));
  }
  return wall;
}

Shape windowProp(float width) {
  const int panes = width > 4 ? 3 : 1;
  // One post's width comes off first, as there is one more post than panes. At width 6 the pitch
  // is 1.88 and four posts run from -2.82 to 2.82.
  const float pitch = (width - 0.36f) / panes;
  const Shape streak = decal({{-0.07f, -0.4f}, {0.11f, -0.4f}, {-0.43f, 0.4f}, {-0.61f, 0.4f}}, kFoam, {0.35f, 1.85f});
  const Shape streaks = Shape{streak, Shape(streak).scale({0.7f, 0.7f, 1}).move({-0.3f, 0, 0})};
  return {graded(box({width - 0.3f, 2.6f, 0.08f}).move({0, 1.5f, 0}), 0x3CC3E8U, 0xBDF4FAU),
          onBothFaces(Shape(streaks).move({-pitch * (panes - 1) / 2, 0, 0}).row(panes, {pitch, 0, 0}), 0.08f),
          board({0.36f, 2.5f, 0.26f}).move({0.18f - width / 2, 1.5f, 0}).row(panes + 1, {pitch, 0, 0}),
          board({width, 0.4f, 0.3f}, plankInk(1)).move({0, 2.8f, 0}),
          board({width + 0.1f, 0.42f, 0.44f}, kDarkTimber).move({0, 0.21f, 0})};
}

Shape fenceProp(float width) {
  const int pickets = width > 4 ? 7 : 4;
  const float pitch = width / pickets;
  const Shape picket = extrude(symmetric({{0.27f, 0}, {0.27f, 1.8f}, {0, 2.2f}}), 0.26f, 0.06f);
  Shape fence = batten({width, 0.26f, 0.12f}).move({0, 0.55f, 0}).row(2, {0, 0.85f, 0});
  for (int i = 0; i < pickets; ++i) fence.add(graded(picket, plankInk(i)).move({(i + 0.5f) * pitch - width / 2, 0, 0}));
  return fence;
}

Shape cornerProp() {
  return {windowProp(6).move({0, 0, 2.85f}), woodProp(6).turnY(90).move({-2.85f, 0, 0}),
          board({0.55f, 3.2f, 0.55f}, kDarkTimber).move({-2.85f, 1.6f, 2.85f})};
}

Shape patioProp() {
  return {deck({6, 6}, 7).turnY(90), fenceProp(6).move({0, 0, 2.85f})};
}

Shape drawBridgeProp() {
  // Half the arch, from its crown down to 2.8 and then up the outside. Its edge at 1.4 meets the
  // inner faces of the towers.
  const Outline arch = symmetric({{0, 3.9f}, {0.6f, 3.75f}, {1.1f, 3.4f}, {1.4f, 2.8f}, {1.4f, 4.6f}});
  const Shape gate = {
      gateTower().move({1.9f, 0, 0}).mirror(), graded(extrude(arch, 1), 0xA9B9CCU, 0xDCE6F0U),
      board({0.75f, 0.6f, 1.2f}, 0xDCE6F0U).move({-2.025f, 4.85f, 0}).row(4, {1.35f, 0, 0}),
      onBothFaces(decal(symmetric({{0, -0.35f}, {0.28f, -0.1f}, {0.28f, 0.25f}}), kCoral, {0, 4.28f}), 1)};
  const Shape side = {chain({1.8f, 0.35f, -3.6f}, {1.9f, 4, 2.8f}, 10),
                      batten({0.3f, 0.45f, 6.8f}).move({1.87f, 0.225f, -0.62f})};
  return {deck({3.9f, 8}, 9), Shape(gate).move({0, 0, 3.4f}), Shape(side).mirror()};
}

Shape fishTrapProp() {
  constexpr float kHalfLength = 2.6f;
  // Hoops and lengthwise bars both take their points from this outline, so the bars still meet the
  // hoops' corners when it is reshaped.
  const Outline half = {{2.05f, 0.1f}, {2.05f, 1.3f}, {2, 2.5f}, {1.35f, 3.4f}, {0, 3.7f}};
  const auto hoop = [&](float radius, Ink ink) {
    std::vector<Vec3> path;
    for (const Vec2& point : symmetric(half)) path.emplace_back(point, 0);
    return graded(tube(path, radius, radius, 4, 1), ink);
  };
  Shape trap = {batten({4.4f, 0.16f, 5.5f}, kTimber).move({0, 0.08f, 0}),
                hoop(0.2f, 0xE0A05AU).move({0, 0, -kHalfLength}).row(2, {0, 0, 2 * kHalfLength}),
                hoop(0.09f, kDarkTimber).move({0, 0, -kHalfLength / 2}).row(3, {0, 0, kHalfLength / 2}),
                torus(0.25f, 0.08f, 8, 4).turnX(90).paint(kSun).move({0, 4, 0})};
  for (const Vec2& point : symmetric(half)) trap.add(batten({0.14f, 0.14f, 2 * kHalfLength}, kTimber).move({point, 0}));
  // Only the +z end is barred, which leaves the front open.
  for (const float x : {-1.2f, -0.4f, 0.4f, 1.2f}) trap.add(batten({0.13f, 3.45f, 0.13f}).move({x, 1.8f, kHalfLength}));
  trap.add(batten({4, 0.13f, 0.16f}, kTimber).move({0, 1.3f, kHalfLength}).row(2, {0, 1.2f, 0}));

  const Shape bait = {pillow(scaled(circleOutline(1, 8), {0.55f, 0.36f}), 0.3f, 1).paint(kOrange),
                      extrude({{0.4f, 0}, {0.9f, -0.35f}, {0.9f, 0.35f}}, 0.06f).paint(kSun),
                      onBothFaces(decal(circleOutline(0.07f, 6), kNavy), 0.2f).move({-0.26f, 0.08f, 0}),
                      batten({0.04f, 1.6f, 0.04f}, kSand).move({0, 1.1f, 0})};
  return trap.add(Shape(bait).move({0, 1.8f, 0}).sway([](Vec3 point) {
    // The bait's line is tied at 3.7, where the swing is 0; at the bait's middle, 1.8, it is 0.19.
    // The move comes before the sway so that y is measured in the trap.
    return Swing{{(3.7f - point.y) * 0.1f, 0, 0}};
  }));
}

}  // namespace zul
