/*
 * Furnishes a graveyard Theme from a few shared pieces: headstones, lanterns, bare trees and
 * withered grass. In headstone and deadTree the number passed in settles the form, so strewn,
 * lined and graveRow get variety by counting. Flames and other lights are kept apart from what
 * holds them and go into the second part of withGlow, which means that holder and light have to be
 * moved alike.
 */
#include "content/models/scenery/building.h"

namespace zul {
namespace {

constexpr unsigned kHeadstone = 0xB4B4D4, kBark = 0x4C3C68, kWisp = 0xA8FFC8;

Ink graveSoil(Vec2 uv) {
  const CellHit slab = tilingCell(uv, 14);
  // This noise sorts the ground into zones that do not meet: slabs where it is low, gone by 0.36,
  // then bare soil, and the green tint from 0.56 up.
  const float lie = tilingNoise(uv, 3);
  return rippledSand(uv, 0x6C5C94U, 0x8C78ACU)
      .with(0x58948CU, 0.8f * ramp(lie, 0.56f, 0.62f))
      .with(0xA8A0C4U, ramp(slab.border, 0.14f, 0.22f) * under(slab.distance, 0.45f, 0.04f) * ramp(lie, 0.36f, 0.33f));
}

Shape witheredGrass(int) {
  return tuft(5, 1.3f, 0.14f, 0x3C4878U, 0x78B8B0U);
}

Shape headstone(int index) {
  const Outline forms[] = {
      archOutline(1, 1.4f),
      symmetric({{0.17f, 0}, {0.17f, 0.9f}, {0.5f, 0.9f}, {0.5f, 1.25f}, {0.17f, 1.25f}, {0.17f, 1.65f}}),
      symmetric({{0.55f, 0}, {0.45f, 0.95f}, {0, 1.3f}})};
  Shape stone = grained(extrude(forms[index % 3], 0.28f), kHeadstone);
  // The cross, form 1, goes without the three lines of writing: they are 0.55 wide and its stem is
  // 0.34.
  if (index % 3 != 1) {
    stone.add(onBothFaces(decal(rectangleOutline({0.55f, 0.07f}), kBark, {0, 0.45f}).row(3, {0, 0.2f, 0}), 0.28f));
  }
  // Leans up to 7 degrees about x and 10 about z. It is sunk by 0.1 so that a leaning foot does
  // not lift clear of the soil.
  return stone.turn({14 * hashed(index) - 7, 0, 20 * hashed(index, 1) - 10}).move({0, -0.1f, 0});
}

// Graves are dug in rows, so their stones face the same way.
Shape graveRow(int count, int first, float spacing) {
  Shape row;
  for (int i = 0; i < count; ++i) {
    // Centres the row on 0: four stones 2.5 apart stand at -3.75, -1.25, 1.25 and 3.75.
    const float across = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * spacing;
    row.add(headstone(first + i).turnY(10 * hashed(first, i) - 5).move({across, 0, 0.5f * hashed(i, first)}));
  }
  return row;
}

// A family's plot inside a kerb, with a tall cross at its head.
Shape gravePlot() {
  const Shape kerb = {block({11, 0.35f, 0.45f}, {0, 0, 3.6f}, kHeadstone).row(2, {0, 0, -7.2f}),
                      block({0.45f, 0.35f, 7.6f}, {5.3f, 0, 0}, kHeadstone).mirror()};
  // The second row counts on from 4, so its stones do not repeat the first. The tall one must have
  // a number that leaves 1 when divided by 3, or it is no cross.
  return {kerb, graveRow(4, 0, 2.5f).scale(1.4f).move({0, 0, 1.2f}),
          graveRow(4, 4, 2.5f).scale(1.4f).move({0, 0, -2.2f}), headstone(1).scale({2, 2.6f, 1.6f}).move({0, 0, -4.6f}),
          strewn(4, 4, witheredGrass)};
}

// The origin is the middle of the flame, so frame and flame fit together as long as both get the
// same move.
Shape lanternFrame() {
  return Shape{pyramid(0.95f, 0.45f).move({0, 0.4f, 0}), box({0.6f, 0.1f, 0.6f}).move({0, -0.42f, 0}),
               rod({0, 0.8f, 0}, {0, 1.5f, 0}, 0.04f, 3)}
      .paint(kNavy);
}

Shape flame() {
  return graded(lathe({{0.3f, -0.4f}, {0.46f, 0.4f}}, 4).turnY(45), kOrange, kLamplight);
}

Shape deadTree(int seed) {
  // The bend is multiplied by the height, so it is nothing at y = 0 and the trunk stays on its
  // root.
  const Shape crown = branching(3.4f, 0.62f, 3, seed).warp([](Vec3 point) {
    return point + Vec3(std::sin(point.y * 0.9f), 0, std::cos(point.y * 0.7f) - 1) * (0.11f * point.y);
  });
  return graded({crown, cone(1.1f, 1.3f, 5)}, kBark, 0x8470A8U);
}

Shape lanternTree() {
  const Vec3 hung(2.7f, 2.9f, 0);
  return withGlow({deadTree(1), tube({{0, 2.6f, 0}, {1.5f, 4.1f, 0}, {3.2f, 4.5f, 0}}, 0.3f, 0.1f, 5, 2).paint(kBark),
                   lanternFrame().move(hung)},
                  flame().move(hung));
}

// What is left of a whale.
Shape ribs() {
  Shape bones = tube({{0, 5, -8}, {0, 7, -4}, {0, 7.5f, 0}, {0, 6.8f, 5}}, 0.25f, 0.5f, 6, 2);
  for (int i = -2; i <= 2; ++i) {
    const auto along = static_cast<float>(i);
    const Shape rib = tube({{0, 7.4f, 0}, {2.8f, 6.3f, 0}, {4, 3.2f, 0}, {3.4f, -0.3f, 0}}, 0.36f, 0.2f, 5, 2);
    // The outermost ribs are 0.92 of the middle one. Scaling works from the ground, so their tops
    // drop from 7.4 to 6.8 and keep to the spine, which sinks towards its ends.
    bones.add(Shape(rib).mirror().scale(1 - 0.02f * along * along).move({0, 0, along * 2.1f}));
  }
  return graded(bones, 0xB8A8C8U, kIvory);
}

Shape ghost() {
  Shape sheet = lathe({{0, 0.3f}, {1.05f, 0}, {0.85f, 1}, {0.8f, 1.8f}, {0.5f, 2.35f}, {0, 2.5f}}, 12);
  // Just the hem ripples, as the ramp is 0 above 0.25. Six waves on twelve sides send neighbouring
  // corners up and down by turns.
  sheet.warp([](Vec3 point) {
    return point + kUp * (0.16f * std::cos(6 * std::atan2(point.x, point.z)) * ramp(point.y, 0.25f, 0));
  });
  const Shape arm = ball({0.45f, 0.2f, 0.2f}, 6).turnZ(30).move({1, 1.3f, 0.1f}).mirror();
  const Shape face = {pane(scaled(circleOutline(0.13f, 8), {1, 1.5f}), kNavy, {0.27f, 1.7f, 0.74f}).mirror(),
                      pane(archOutline(0.34f, 0.2f), kNavy, {}).turnZ(180).move({0, 1.35f, 0.8f})};
  // The ghost hangs from its crown: the first part of the swing is 0 at height 2.5 and 0.3 at the
  // hem. The face is swayed together with the sheet, or it would slide off.
  return Shape{graded({sheet, arm}, 0x78D8C0U, kFoam), face}.sway([](Vec3 point) {
    return Swing{{0.12f * (2.5f - point.y), 0.4f, 0}};
  });
}

Shape hauntedGrave() {
  return withGlow({headstone(0).scale({1.7f, 2.4f, 2}), strewn(3, 2, witheredGrass).move({1, 0, 1})},
                  ghost().scale(1.2f).move({0, 4.2f, 0}));
}

Shape railings() {
  const Shape spike = {lathe({{0.06f, 0}, {0.06f, 1.4f}}, 3), cone(0.16f, 0.4f, 3).move({0, 1.4f, 0})};
  return {
      Shape{lined(30, -1.5f, [&](int) { return spike; }), box({kPlot, 0.1f, 0.1f}).move({0, 1.1f, -1.5f})}.paint(kNavy),
      lined(3, -1.5f,
            [](int) {
              return Shape{block({0.8f, 1.6f, 0.8f}, {}, kHeadstone),
                           pyramid(1.1f, 0.5f).paint(kHeadstone).move({0, 1.6f, 0})};
            }),
      lined(7, -4.5f, headstone), cliff(12, 0x54487CU, 0x58948CU).move({0, 0, -5})};
}

Shape crypt() {
  const Shape house = {block({8, 6.5f, 6}, {}, kHeadstone), block({9, 0.6f, 7}, {0, 6.5f, 0}, kBark),
                       grained(gable({9, 3.6f, 7}), 0x8878B4U).move({0, 7.1f, 0}),
                       cylinder(0.45f, 6.5f, 7).paint(kIvory).move({3.2f, 0, 3.3f}).mirror(),
                       lanternFrame().move({2.1f, 5, 3.4f}).mirror()};
  const Shape lights = {graded(pane(archOutline(2.6f, 5), kWisp, {0, 0, 3}), kWisp, 0x38A890U),
                        pane(circleOutline(0.8f, 10), kLamplight, {0, 8.4f, 3.5f}),
                        flame().move({2.1f, 5, 3.4f}).mirror()};
  // Moved after both parts are joined, so walls, door and lanterns can all be placed about the
  // crypt's own middle.
  return withGlow(house, lights).move({0, 0, -11.5f});
}

Shape pumpkins() {
  Shape pumpkin = ball({0.62f, 0.48f, 0.62f}, 12).warp([](Vec3 point) {
    return point * (1 + 0.05f * std::cos(6 * std::atan2(point.x, point.z)));
  });
  const Shape grin = {pane({{0.08f, 0.5f}, {0.32f, 0.5f}, {0.2f, 0.68f}}, kLamplight, {0, 0, 0.57f}).mirror(),
                      pane({{-0.3f, 0.38f}, {-0.14f, 0.22f}, {0.14f, 0.22f}, {0.3f, 0.38f}}, kLamplight, {0, 0, 0.6f})};
  return withGlow({graded(pumpkin, kOrange).move({0, 0.42f, 0}), cone(0.1f, 1.2f, 4).paint(kKelp),
                   strewn(4, 3.5f, witheredGrass).move({1.3f, 0, 0})},
                  Shape(grin).ring(2));
}

}  // namespace

// The whale's solid is its spine alone, so the space between the ribs stays open. The haunted
// grave's ends at 3.2, below the ghost, which floats from 4.2 up.
Theme graveyardTheme() {
  return {
      .water = waterTint(0xE0D0FF, 0x8870D0, 0x5848A0),
      .floor = {"grave soil", graveSoil, 20, 384},
      .grain = kRockGrain,
      .edge = {"railings", railings},
      .skyline = {{"crypt", crypt},
                  {"dead wood", [] { return lined(2, -9.5f, [](int i) { return deadTree(i).scale(1.4f); }); }}},
      .landmarks = {{"lantern tree", lanternTree, {post(0.6f, 4)}},
                    {"haunted grave", hauntedGrave, {Collider::box({1.7f, 3.2f, 0.6f}, {0, 1.6f, 0})}, 0.3f},
                    {"whale ribs", ribs, {Collider::box({1, 1, 10}, {0, 7.2f, 0})}},
                    {"grave plot", gravePlot}},
      .undergrowth = {{"graves",
                       [] {
                         return Shape{graveRow(3, 2, 2.2f), strewn(2, 2, witheredGrass)};
                       }},
                      {"old graves", [] { return strewn(4, 3, [](int i) { return headstone(i + 5); }); }},
                      {"pumpkin", pumpkins},
                      {"withered grass", [] { return strewn(6, 4.5f, witheredGrass); }}},
  };
}

}  // namespace zul
