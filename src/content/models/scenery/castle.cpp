/*
 * Builds a castle's stonework, flags and plants and gathers them into one theme. Turrets, merlons,
 * loopholes and banners are the shared parts from which the gate, towers, rampart and keep are put
 * together. Lit windows are passed to withGlow apart from the walls, so their positions are worked
 * out by hand from the walls they lie on.
 */
#include "content/models/scenery/building.h"

namespace zul {
namespace {

constexpr unsigned kStone = 0xD0CCDC, kRoofRed = 0xE8485C, kRoofBlue = 0x4C64D8, kMoss = 0x5CA868;

Ink cobbles(Vec2 uv) {
  const CellHit stone = tilingCell(uv, 12);
  // Moss both tints the joints and widens them: the limit on the border grows from 0.13 to 0.63.
  // The ramp's ends are given in reverse, so that joints are strongest at a stone's edge.
  const float moss = ramp(tilingNoise(uv, 3), 0.5f, 0.66f);
  return Ink(0xA8A8BCU)
      .with(0xD4CCC8U, stone.shade)
      .shaded(1.04f - 0.2f * stone.distance)
      .with(Ink(0x78809CU).with(kMoss, moss * 3), ramp(stone.border, 0.13f + 0.5f * moss, 0.03f));
}

Shape reeds(int) {
  return tuft(6, 1.6f, 0.15f, 0x2C7058U, 0x74B884U);
}

// Flies towards +x from the top of its pole.
Shape pennant(float pole, Ink ink) {
  // The factor 1 - u narrows the cloth from 1.1 at the pole to a point 2.6 away. The sway also
  // starts from 0 at the pole and reaches 0.416 at the tip.
  Shape cloth = sheet(5, 1, [](float u, float v) { return Vec3(u * 2.6f, (v - 0.5f) * 1.1f * (1 - u), 0); });
  cloth.paint(ink).twoSided().sway([](Vec3 point) { return Swing{{0, 0, point.x * 0.16f}, point.x * 2}; });
  return {rod({}, {0, pole, 0}, 0.06f, 4).paint(kGold), cloth.move({0, pole - 0.6f, 0})};
}

// Hangs from the origin and looks along +z.
Shape banner(Ink ink) {
  const Outline crown = symmetric({{0.45f, -0.3f}, {0.6f, 0.4f}, {0.25f, 0.1f}, {0, 0.55f}});
  Shape cloth = {decal(symmetric({{0, -3.3f}, {1, -4.1f}, {1, 0}}), ink), decal(crown, kSun, {0, -1.7f}, 4),
                 decal(rectangleOutline({2, 0.25f}), kSun, {0, -0.4f}, 4)};
  // ring(2) adds the back face before the sway is set, so both faces follow one function. The
  // swing is 0 at the rod and 0.246 at the tails.
  cloth.ring(2).sway([](Vec3 point) { return Swing{{0, 0, point.y * 0.06f}}; });
  return {cloth, rod({-1.25f, 0, 0}, {1.25f, 0, 0}, 0.1f).paint(kGold)};
}

Shape merlons(int count, float z) {
  // The first stone stands half the row's length to the left, so the row is centred: four stones
  // run from -2.55 to 2.55.
  return block({0.9f, 0.9f, 0.6f}, {-0.85f * static_cast<float>(count - 1), 0, z}, kStone).row(count, {1.7f, 0, 0});
}

Shape turret(float radius, float height, Ink roof) {
  const float eaves = radius * 1.3f + 0.2f;
  const float peak = height + radius * 2 + 1;
  // The eight-sided wall is turned by half a side to put flat faces towards the axes, where
  // loopholes go. The roof has only 0.42 of its radius left at 0.42 of its height, where a
  // straight cone would have 0.58, so it curves inwards.
  return {
      grained(lathe({{radius, 0}, {radius, height - 1.8f}, {eaves - 0.3f, height - 1.2f}, {eaves - 0.3f, height}}, 8)
                  .turnY(22.5f),
              kStone),
      graded(lathe({{0, height}, {eaves, height}, {eaves * 0.42f, lerp(height, peak, 0.42f)}, {0, peak}}, 10), roof),
      pennant(1.8f, kSun).move({0, peak - 0.3f, 0})};
}

Shape loophole(Vec3 at) {
  return pane(archOutline(0.6f, 1.3f), kLamplight, at);
}

Shape gateway() {
  return withGlow({grained(archway(8, 7, 0.8f, 1.2f), kStone), merlons(4, 0).move({0, 7, 0}),
                   turret(0.9f, 8.5f, kRoofBlue).move({4, 0, 0}), turret(0.9f, 8.5f, kRoofBlue).move({-4, 0, 0})},
                  loophole({4, 4.6f, 0.84f}).mirror().ring(2));
}

Shape watchtower() {
  const Shape side = {grained(archway(5.6f, 5, 0.9f, 0.9f), kStone).move({0, 0, 2.34f}),
                      merlons(4, 2.8f).move({0, 8, 0})};
  return withGlow(
      {Shape(side).ring(4), block({6.2f, 3, 6.2f}, {0, 5, 0}, kStone), turret(1.7f, 2.4f, kRoofRed).move({0, 8, 0})},
      loophole({1.3f, 5.8f, 3.1f}).mirror().ring(4));
}

Shape standard() {
  return {block({1.4f, 1, 1.4f}, {}, kStone), rod({}, {0, 4.2f, 0}, 0.14f).paint(kDarkTimber),
          rod({}, {0, 9, -0.3f}, 0.14f).paint(kDarkTimber), banner(kRoofRed).scale(1.2f).move({0, 8.6f, 0.15f}),
          ball(0.3f, 6).paint(kGold).move({0, 9.2f, -0.3f})};
}

Shape rampart() {
  // The moss is a box centred on the ground, unlike the blocks, so its top is at 0.5, the height
  // to which the reeds are lifted.
  return {block({kPlot, 0.9f, 1}, {0, 0, -1.5f}, kStone),
          lined(10, -1.5f,
                [](int) {
                  return block({1.3f, 0.5f, 1}, {0, 0.9f, 0}, kStone);
                }),
          box({kPlot, 1, 8}).paint(kMoss).move({0, 0, -6}),
          lined(6, -5, reeds).move({0, 0.5f, 0}),
          block({kPlot, 8.5f, 3}, {0, 0, -11}, kStone),
          lined(12, -9.7f,
                [](int) {
                  return block({1.2f, 1.2f, 0.8f}, {0, 8.5f, 0}, kStone);
                }),
          banner(kRoofBlue).move({8.5f, 7.6f, -9.1f}).mirror()};
}

Shape wallTower() {
  // A flat face of the tower lies 3 times cos 22.5 degrees, or 2.77, from its axis. That puts it
  // at -8.23, and the loopholes at -8.22 sit just in front.
  return withGlow(turret(3, 11, kRoofRed).move({0, 0, -11}), loophole({0, 4, -8.22f}).row(2, {0, 3, 0}));
}

Shape keep() {
  // The bars stand 0.2 in front of the dark doorway, which is set on the block's front at -8.5.
  const Shape bars = {batten({0.15f, 5.6f, 0.15f}, kIron).move({-1.6f, 2.8f, -8.3f}).row(5, {0.8f, 0, 0}),
                      batten({4.2f, 0.15f, 0.15f}, kIron).move({0, 1.2f, -8.3f}).row(4, {0, 1, 0})};
  return withGlow({block({9, 10.5f, 4}, {0, 0, -10.5f}, kStone), merlons(5, -8.8f).move({0, 10.5f, 0}), bars,
                   pane(archOutline(4.4f, 6.2f), kNavy, {0, 0, -8.5f}), turret(1.6f, 11, kRoofBlue).move({5, 0, -9.7f}),
                   turret(1.6f, 11, kRoofBlue).move({-5, 0, -9.7f}), turret(4, 16, kRoofRed).move({0, 0, -19})},
                  loophole({-2, 7.6f, -8.5f}).row(3, {2, 0, 0}));
}

Shape fallenStones() {
  return {strewn(4, 3,
                 [](int) {
                   return block({1.2f, 0.6f, 0.7f}, {0, -0.1f, 0}, kStone).turnZ(9);
                 }),
          strewn(3, 3, reeds).move({1, 0, 1})};
}

Shape toadstools() {
  const Shape cap = graded(lathe({{0, 0.7f}, {0.5f, 0.65f}, {0.33f, 0.95f}, {0, 1.05f}}, 7), 0xB078FFU, 0xF0D8FFU);
  // Stems and glowing caps are strewn by separate calls. Both need the same count and spread, or
  // the caps no longer sit on their stems.
  return withGlow(
      {strewn(3, 1.2f, [](int) { return cone(0.17f, 1, 5).paint(kParchment); }), strewn(3, 3, reeds).move({2, 0, 0})},
      strewn(3, 1.2f, [&](int) { return cap; }));
}

}  // namespace

// The colliders repeat the builders' sizes. The gateway's beam is 1.6 tall around 6.8, so it
// begins at 6 and leaves the way under the arch open; the watchtower's load likewise starts at
// 4.6, on top of its four posts.
Theme castleTheme() {
  constexpr float kFlutter = 0.5f;
  return {
      .water = waterTint(0xB8DCFF, 0x5090E0, 0x3464B8),
      .floor = {"castle cobbles", cobbles, 16, 384},
      .grain = kMasonry,
      .edge = {"rampart", rampart},
      .skyline = {{"wall tower", wallTower, {}, kFlutter}, {"keep", keep, {}, kFlutter}},
      .landmarks = {{"watchtower", watchtower, stilts(2.35f, 0.6f, 4.6f, {6, 4, 6}), kFlutter},
                    {"standard", standard, {post(0.3f, 9)}},
                    {"gateway",
                     gateway,
                     {post(0.9f, 10, {-4, 0}), post(0.9f, 10, {4, 0}), Collider::box({8, 1.6f, 1.2f}, {0, 6.8f, 0})},
                     kFlutter}},
      .undergrowth = {{"fallen stones", fallenStones},
                      {"toadstools", toadstools},
                      {"reeds", [] { return strewn(6, 4, reeds); }}},
  };
}

}  // namespace zul
