/*
 * Makes the floor picture, buildings and plants of a sunken marble city and gathers them into one
 * theme. Small makers such as columns, roofs, crystals and ferns feed the larger ones, and
 * withGlow takes the shining parts apart from the plain ones. The theme is handed the makers
 * themselves, along with colliders that repeat their sizes, so the two must change together.
 */
#include <cmath>

#include "content/models/scenery/building.h"

namespace zul {
namespace {

constexpr unsigned kMarble = 0xF6F4E4, kVerdigris = 0x2FA8A0, kCrystal = 0x5CF0FF;

Ink mosaic(Vec2 uv) {
  const Vec2 fromMiddle = uv - 0.5f;
  const float out = glm::length(fromMiddle);
  // The angle runs from -pi to pi, so times 6 / pi and plus 12 it runs from 6 to 18, which keeps
  // fmod's result positive. That makes twelve points, whose edge swings between 0.08 and 0.18 from
  // the middle.
  const float angle = std::atan2(fromMiddle.y, fromMiddle.x);
  // The larger distance is constant along a square, which gives the border its shape; the smaller
  // one runs along its sides. From 0 to 0.5 it takes the sine through eight whole waves, so a side
  // carries sixteen.
  const float along = std::max(std::abs(fromMiddle.x), std::abs(fromMiddle.y));
  const float across = std::min(std::abs(fromMiddle.x), std::abs(fromMiddle.y));
  const float wave = 0.465f + 0.012f * std::sin(across * 32 * kPi);
  // Jade, deep enough that the white marble stands out against it.
  return Ink(0x84BCA8U)
      .with(0x2A8C9CU, under(std::abs(out - 0.25f), 0.035f, 0.002f))
      .with(0xF0C050U, band(out, 0.25f, 0.008f, 0.002f))
      .with(0xF0C050U, under(out, 0.08f + 0.1f * std::abs(std::fmod(angle * 6 / kPi + 12, 1.0f) * 2 - 1), 0.003f))
      .with(0x2C70A4U, ramp(along, 0.432f, 0.436f))
      .with(0xE8F0DCU, band(along, wave, 0.005f, 0.002f))
      .shaded(0.1f + 0.9f * masonry(uv, 16, 16));
}

Shape column(float height, bool whole = true) {
  Shape shaft = lathe({{0.72f, 0.3f}, {0.56f, height}, {0, height + 0.2f}}, 10).facet().paint(kMarble);
  shaft.add(box({1.7f, 0.4f, 1.7f}).paint(kMarble).move({0, 0.2f, 0}));
  // A broken column ends in the shaft's low cone. A whole one gets a capital whose top is exactly
  // at `height`, where callers set their roofs and beams.
  if (!whole) return shaft;
  return {shaft, lathe({{0.58f, height - 0.7f}, {0.9f, height - 0.25f}}, 8).paint(kGold),
          box({1.8f, 0.3f, 1.8f}).paint(kMarble).move({0, height - 0.15f, 0})};
}

Shape crystals(Ink ink) {
  // The facets must exist before the loop, which reads each vertex's normal for its light: 1.05
  // facing +x, 0.55 facing -x. The smaller spikes are copies of the coloured one and keep its
  // shading.
  Shape spike = lathe({{0.16f, -0.2f}, {0.3f, 1.2f}, {0, 1.8f}}, 5).facet();
  for (Vertex& vertex : spike.mesh.vertices) {
    const float light = 0.8f + 0.25f * vertex.normal.x;
    vertex.colour = ink.shaded(light).with(kFoam, ramp(vertex.position.y, 0.8f, 2.4f)).colour();
  }
  return {spike, Shape(spike).scale(0.65f).turnX(32).move({0, 0, 0.15f}).ring(3)};
}

Shape fern(int) {
  return tuft(6, 1.5f, 0.22f, 0x1C8C8CU, 0x7CE0C8U);
}

Shape roof(float side, float depth) {
  // The gable rises 0.22 of the side over half the side, a slope of about 23.7 degrees, which is
  // the tilt of the slabs on it. Change the ratio and the angle together.
  return {block({side, 0.8f, depth}, {}, kMarble), block({side + 0.3f, 0.25f, depth + 0.3f}, {0, 0.8f, 0}, kGold),
          grained(gable({side, side * 0.22f, depth}), kMarble).move({0, 1.05f, 0}),
          box({side * 0.6f, 0.3f, depth + 0.7f})
              .paint(kVerdigris)
              .turnZ(-23.7f)
              .move({side * 0.27f, 1.1f + side * 0.11f, 0})
              .mirror()};
}

Shape shrine() {
  return withGlow({column(6.5f).move({3, 0, 3}).ring(4), roof(8, 8).move({0, 6.5f, 0})},
                  crystals(kCrystal).turnX(180).move({0, 6.5f, 0}));
}

Shape ruin() {
  return {column(7).move({-2.5f, 0, 0}).mirror(), block({7.4f, 1, 1.7f}, {0, 7, 0}, kMarble),
          column(3.4f, false).move({7, 0, 0}), column(1.8f, false).move({-7, 0, 0}),
          strewn(3, 2, fern).move({3.5f, 0, 1})};
}

// A golden fish that leaps from a column.
Shape statue() {
  const Shape body = loft({{{0, 0.2f, -0.9f}, 0.15f},
                           {{0, 1.1f, -1}, 0.4f},
                           {{0, 2.2f, -0.3f}, 0.7f, 0.9f},
                           {{0, 2.7f, 0.9f}, 0.6f, 0.75f},
                           {{0, 2.6f, 1.8f}, 0}},
                          8, 2);
  const Shape tail = pillow({{0, 0.5f}, {-1.2f, -0.4f}, {0, -0.2f}, {1.2f, -0.4f}}, 0.3f, 1).move({0, 0.1f, -0.9f});
  const Shape crest = pillow({{-1, -0.5f}, {0.9f, 0}, {-0.6f, 1}}, 0.2f, 1).turnY(-90).move({0, 3.1f, -0.4f});
  // The eyes are passed as glow, apart from the body, so both need this same offset to stay
  // together.
  const Vec3 top(0, 5.3f, 0.6f);
  return withGlow({column(5), graded({body, tail, crest}, kGold).move(top)},
                  ball(0.2f, 6).paint(kCrystal).move(top + Vec3(0.5f, 2.9f, 1.1f)).mirror());
}

Shape greatCrystal() {
  return withGlow(rock({1.6f, 0.4f, 1.6f}, 2, kVerdigris, kMarble), crystals(kCrystal).scale({2.4f, 3.4f, 2.4f}));
}

Shape terrace() {
  Shape steps;
  for (int step = 0; step < 4; ++step) {
    const auto level = static_cast<float>(step);
    // Each step starts 2 further back and 0.6 higher, with front edges at -1, -3, -5 and -7. The
    // last top is at 2.4, the height on which the wall, the temple and the rotunda stand.
    steps.add(block({kPlot, 0.6f, 20}, {0, 0.6f * level, -11 - 2 * level}, step % 2 ? kMarble : 0xC8E4DCU));
  }
  return {steps, block({kPlot, 9, 2}, {0, 2.4f, -20}, 0x58B8B4U), block({kPlot, 0.7f, 2.6f}, {0, 11.4f, -20}, kGold)};
}

Shape temple() {
  return withGlow(
      {column(6).move({-7.5f, 2.4f, -10}).row(6, {3, 0, 0}), roof(18, 10).move({0, 8.4f, -14}),
       block({15, 6, 6}, {0, 2.4f, -16}, kVerdigris)},
      {pane(archOutline(2.6f, 4.6f), kCrystal, {0, 2.4f, -13}), pane(starOutline(8, 1.3f, 0.7f), kSun, {0, 11, -9})});
}

Shape rotunda() {
  const Shape dome = lathe({{4.9f, 0}, {4.9f, 0.6f}, {4.4f, 0.7f}, {3.7f, 2.6f}, {2, 3.9f}, {0.3f, 4.3f}, {0, 6}}, 12);
  const Vec3 middle(0, 2.4f, -13.5f);
  return withGlow(
      Shape{column(6).move({4, 0, 0}).ring(6), graded(dome, kGold).move({0, 6, 0})}.move(middle),
      Shape{crystals(0xD08CFFU).scale(2.6f), crystals(kCrystal).scale(3).move({9.5f, 0, 3}).mirror()}.move(middle));
}

Shape rubble() {
  const Shape drum = cylinder(0.45f, 1.3f, 8).facet().paint(kMarble).turnX(90).move({0, 0.25f, 0});
  // The profile turns back down from the rim at 1.25 to 1.1 on the axis, which leaves a hollow
  // mouth.
  const Shape jar = lathe({{0.15f, 0}, {0.45f, 0.6f}, {0.16f, 1.05f}, {0.27f, 1.25f}, {0, 1.1f}}, 8).paint(0xD8845CU);
  return {strewn(3, 2.6f, [&](int) { return drum; }), Shape(jar).turnX(35).move({2.6f, 0, 1.5f}),
          strewn(3, 4, fern).move({-1, 0, 1})};
}

// A column that fell and broke in two, long enough to be seen from afar.
Shape fallenColumn() {
  // Lying down, the column rests on its capital, 1.8 wide, hence the height of 0.9.
  return {column(6).turnZ(90).move({3, 0.9f, 0}), column(2.2f, false).turnZ(-90).turnY(20).move({-4.2f, 0.9f, 0.8f}),
          strewn(2, 2, fern).move({0, 0, 1.8f})};
}

Shape crystalBed() {
  return withGlow(strewn(3, 2.5f, fern).move({1.2f, 0, 0}), {crystals(0xB88CFFU), crystals(kCrystal).move({-2, 0, 2})});
}

}  // namespace

// Collider::box takes its centre while block takes its bottom: the ruin's beam is built at 7, is 1
// tall, and so has its collider at 7.5.
Theme atlantisTheme() {
  return {
      .water = waterTint(0xB8FFE8, 0x2CD0C4, 0x149CB0),
      .floor = {"atlantis mosaic", mosaic, kPlot, 512},
      .grain = kRockGrain,
      .edge = {"terrace", terrace},
      .skyline = {{"temple", temple}, {"rotunda", rotunda}},
      .landmarks = {{"shrine", shrine, stilts(3, 0.7f, 6.5f, {8, 2, 8})},
                    {"great crystal", greatCrystal, {post(0.7f, 5)}},
                    {"statue", statue, {post(0.7f, 8)}},
                    {"ruin",
                     ruin,
                     {post(0.7f, 7, {-2.5f, 0}), post(0.7f, 7, {2.5f, 0}), post(0.7f, 3.4f, {7, 0}),
                      post(0.7f, 1.8f, {-7, 0}), Collider::box({7.4f, 1, 1.7f}, {0, 7.5f, 0})}}},
      .undergrowth = {{"rubble", rubble},
                      {"fallen column", fallenColumn},
                      {"crystal bed", crystalBed},
                      {"ferns", [] { return strewn(5, 4, fern); }}},
      .squared = true,
  };
}

}  // namespace zul
