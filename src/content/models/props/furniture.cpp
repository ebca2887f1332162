/*
 * Builds the furniture, the rug and the chest out of boards, turned profiles and cloth. The models
 * stand on y = 0 round the origin, and their measures have to agree with the boxes that kProps
 * gives for them, so change both together. The chest comes in two models: chestProp is the open
 * box, and chestLidProp is laid out about its hinge line, so that addChestLid can hang it on the
 * chest as a child that turns.
 */
#include <cmath>

#include "content/models/props/parts.h"
#include "content/models/props/shapes.h"

namespace zul {
namespace {

// Four legs at the corners of a rectangle.
Shape legs(Vec2 spread, float thickness, float height) {
  // The spread is measured between the middles of the legs. One leg is mirrored in x, and the pair
  // is repeated spread.y further along z. A batten is centred, so half the height brings its foot
  // to zero.
  return batten({thickness, height, thickness})
      .move({spread.x / 2, height / 2, -spread.y / 2})
      .mirror()
      .row(2, {0, 0, spread.y});
}

Shape bedEnd(float height) {
  // The post ends at height - 0.2, inside the knob, whose middle is 0.1 higher.
  const Shape post = {batten({0.3f, height - 0.2f, 0.3f}).move({0, height / 2 - 0.1f, 0}),
                      ball(0.22f, 6).paint(kGold).move({0, height - 0.1f, 0})};
  const Outline panel = symmetric({{1.1f, 0.3f}, {1.1f, height - 0.5f}, {0.6f, height - 0.2f}, {0, height - 0.1f}});
  return {Shape(post).move({1.15f, 0, 0}).mirror(), graded(extrude(panel, 0.18f), kTimber)};
}

// A chest's side of three planks, with two golden straps and a golden lip.
Shape chestWall(float width, bool strapped) {
  // Planks 0.58 high at steps of 0.56 overlap by 0.02, so no gap shows between them. They end at
  // 1.7, within the lip, which runs from 1.66 to 1.9.
  Shape wall = {board({width, 0.58f, 0.26f}, kWood).move({0, 0.29f, 0}).row(3, {0, 0.56f, 0}),
                board({width + 0.06f, 0.24f, 0.36f}, kGold).move({0, 1.78f, 0})};
  // The straps stand 1.1 from the middle whatever the width. That suits the wall of 3.6; the wall
  // of 2.3 ends at 1.15 and goes without.
  if (strapped) wall.add(batten({0.36f, 1.7f, 0.34f}, kGold).move({1.1f, 0.85f, 0}).mirror());
  return wall;
}

}  // namespace

Shape chairProp() {
  // The legs end at 0.8, halfway through the seat, and the posts of the back start there. The back
  // is at +z, so the chair faces -z.
  return {legs({1.1f, 1.1f}, 0.22f, 0.8f),
          board({1.4f, 0.16f, 1.4f}).move({0, 0.8f, 0}),
          graded(roundedBox({1.3f, 0.3f, 1.2f}, 0.13f), 0xF05CA2U, kPink).move({0, 1, -0.08f}),
          batten({0.22f, 1.6f, 0.2f}).move({0.55f, 1.6f, 0.6f}).mirror(),
          board({1.4f, 0.46f, 0.26f}).move({0, 2.08f, 0.58f}),
          board({1.4f, 0.28f, 0.26f}).move({0, 1.52f, 0.58f})};
}

Shape tableProp() {
  // At 0.92 and 0.04 thick, the cloth hangs right against the table top, whose edge is at 0.9.
  const Shape hem = extrude(symmetric({{0, 0.7f}, {0.55f, 0.95f}, {0.55f, 1.5f}}), 0.04f).move({0, 0, 0.92f}).ring(2);
  return {legs({2.2f, 1.3f}, 0.3f, 1.25f), batten({2.3f, 0.22f, 1.4f}).move({0, 1.12f, 0}),
          board({2.8f, 0.26f, 1.8f}, 0xD48C48U).move({0, 1.35f, 0}),
          graded({hem, box({1.1f, 0.04f, 1.88f}).move({0, 1.5f, 0})}, 0xF05CA2U, kPink),
          decal(starOutline(5, 0.36f, 0.17f), kFoam).turnX(-90).move({0, 1.52f, 0})};
}

Shape patioTableProp() {
  constexpr int kGores = 10;
  Shape table = {lathe({{0.7f, 0}, {0.7f, 0.14f}, {0.18f, 0.3f}, {0.18f, 1.2f}}, 10).paint(kDarkTimber),
                 graded(lathe({{0, 1.18f}, {1.3f, 1.18f}, {1.3f, 1.4f}, {0, 1.4f}}, 20), kTimber),
                 cylinder(0.08f, 2.5f, 6).paint(kFoam).move({0, 1.4f, 0}),
                 ball(0.14f, 6).paint(kGold).move({0, 3.95f, 0})};
  // One gore of the sunshade. As v climbs from 0 to 1 the arc goes from 15 to 90 degrees, so the
  // radius shrinks from 1.8 to 0 and the height grows from 3.16 to 3.9. The scallop lifts the
  // middle of the lower edge by 0.14 and is zero at the seams, where neighbouring gores must meet.
  const Shape gore = sheet(2, 3, [](float u, float v) {
                       const Vec2 rise = onCircle(15 + 75 * v);
                       const Vec2 round = onCircle(360 * u / kGores) * rise.x * 1.86f;
                       const float scallop = std::sin(kPi * u) * (1 - v) * 0.14f;
                       return Vec3(round.y, 2.9f + rise.y + scallop, round.x);
                     }).twoSided();
  // The number of gores must be even for the two colours to alternate right round.
  for (int i = 0; i < kGores; ++i) table.add(Shape(gore).paint(i % 2 ? kFoam : kOrange).turnY(360.0f * i / kGores));
  return table;
}

Shape bedProp() {
  // The head is at +z, with the higher end and the pillow. The star is turned by 90 and then 180
  // degrees instead of by -90, so that it looks up with its tip towards the pillow.
  return {bedEnd(2).move({0, 0, 1.85f}),
          bedEnd(1.3f).move({0, 0, -1.85f}),
          batten({2.4f, 0.3f, 3.7f}, kTimber).move({0, 0.4f, 0}),
          board({2.25f, 0.4f, 3.6f}, kFoam).move({0, 0.72f, 0}),
          graded(roundedBox({2.5f, 0.56f, 2.4f}, 0.2f), kOcean, kLagoon).move({0, 0.78f, -0.55f}),
          board({2.54f, 0.54f, 0.34f}, 0xFFFFFFU).move({0, 0.83f, 0.55f}),
          roundedBox({1.6f, 0.36f, 0.8f}, 0.18f).paint(kFoam).turnX(-15).move({0, 1.08f, 1.28f}),
          decal(starOutline(5, 0.62f, 0.28f), kGold).turnX(90).turnZ(180).move({0, 1.06f, -0.6f})};
}

Shape rugProp() {
  constexpr unsigned kBraids[] = {kLagoon, kLagoon, kParchment, kCoral, kParchment, 0xD9973F};
  constexpr float kBraid = 0.25f;
  Shape rug = cylinder(1.48f, 0.06f, 24).paint(kWood);
  float inner = 0;
  // Six braids of 0.25 reach 1.5, which covers the edge of the base at 1.48.
  for (const unsigned ink : kBraids) {
    rug.add(lathe({{inner + kBraid, 0.06f}, {inner + kBraid / 2, 0.15f}, {inner, 0.09f}}, 24).smooth().paint(ink));
    inner += kBraid;
  }
  // Stretches the round rug, 3 across, to 3 by 4.
  return rug.scale({1, 1, 4 / 3.0f});
}

Shape chestProp() {
  const Shape keyhole = {decal(circleOutline(0.11f, 8), kNavy, {0, 0.06f}),
                         decal({{0, 0.1f}, {-0.1f, -0.22f}, {0.1f, -0.22f}}, kNavy)};
  const Shape lock = {board({0.72f, 0.8f, 0.2f}, kGold), Shape(keyhole).move({0, 0, 0.1f})};
  // The short walls reach 0.03 into the long ones, whose inner faces are at 1.12. The half turn
  // puts the keyhole on the -z side, the chest's front.
  return {
      batten({3.4f, 0.15f, 2.6f}, 0xB8284AU).move({0, 0.075f, 0}), chestWall(3.6f, true).move({0, 0, 1.25f}).ring(2),
      chestWall(2.3f, false).move({0, 0, 1.65f}).ring(2).turnY(90), Shape(lock).turnY(180).move({0, 1.42f, -1.45f})};
}

Shape chestLidProp() {
  constexpr int kStaves = 6;
  const auto arc = [](float radius) {
    Outline points;
    // Runs up to and including kStaves, as six staves need seven points from 0 to 180 degrees.
    for (int i = 0; i <= kStaves; ++i) points.push_back(onCircle(180.0f * i / kStaves) * radius);
    return points;
  };
  Outline strap = arc(1.46f);
  const Outline inside = arc(1.15f);
  // Coming back along the inner arc in reverse makes one half hoop of the two arcs. In the same
  // direction the outline would cross itself.
  strap.insert(strap.end(), inside.rbegin(), inside.rend());
  Shape lid = Shape{graded(extrude(strap, 0.36f), kGold).move({0, 0, 1.1f}),
                    graded(extrude(arc(1.3f), 0.2f), kWood).move({0, 0, 1.66f})}
                  .ring(2);
  // A stave is turned to the middle of its sector: 15 degrees, 45, and so on up to 165.
  for (int i = 0; i < kStaves; ++i) {
    lid.add(board({0.14f, 0.71f, 3.6f})
                .paint(Ink(kWood).with(kTimber, 0.3f + i % 2 * 0.7f))
                .move({1.27f, 0, 0})
                .turnZ(180 * (i + 0.5f) / kStaves));
  }
  // The lid was built along z, so it is turned to lie along x and then flattened, which brings the
  // straps from 1.46 down to 0.95. The battens are added afterwards and keep their full thickness.
  lid.turnY(90).scale({1, 0.65f, 1}).add(batten({3.66f, 0.16f, 0.24f}, kGold).move({0, 0.08f, 1.33f}).ring(2));
  // Brings the hinge line to the origin, because addChestLid places the lid's object at
  // kChestHinge and turns it about that point.
  return lid.move({0, 0, -kChestHinge.z});
}

}  // namespace zul
