/*
 * Builds the powder bowl, the compass, the boom box, the two mines and the coins. The compass and
 * the boom box get their detail as flat decals in layers, which onBothFaces repeats on the back.
 * Both mines are put together from asHorns and mineBelt, which count on the body being centred on
 * the origin, so a mine may be lifted only when it is complete. The armed one is not lifted, since
 * it throbs about the origin.
 */
#include "content/models/props/parts.h"
#include "content/models/props/shapes.h"

namespace zul {
namespace {

constexpr float kMineRadius = 0.56f;

// Eleven copies of an upright horn, all round a mine's body.
Shape asHorns(const Shape& horn) {
  // One horn on top, five leaning by 60 degrees and five by 122, which point below the middle. The
  // last five are turned by 36, half the 72 between neighbours, to stand in the gaps. The turns
  // are about the origin, so a horn must be modelled with its foot already at the body's surface.
  return {horn, Shape(horn).turnX(60).ring(5), Shape(horn).turnX(122).ring(5).turnY(36)};
}

Shape mineBelt(float thickness) {
  // The edges start 0.03 inside the plain body, so no gap opens. The armed body has a radius of
  // 0.63, from which a thickness of 0.13 stands out by 0.06.
  return lathe({{kMineRadius - 0.03f, -0.07f},
                {kMineRadius + thickness, -0.05f},
                {kMineRadius + thickness, 0.05f},
                {kMineRadius - 0.03f, 0.07f}},
               16);
}

}  // namespace

Shape powderBowlProp() {
  const Shape bowl = lathe({{0, 0}, {0.32f, 0}, {0.3f, 0.12f}, {0.62f, 0.3f}, {0.78f, 0.66f}, {0.68f, 0.66f}}, 12);
  const Shape heap = lathe({{0.7f, 0.62f}, {0.4f, 0.85f}, {0.18f, 1.16f}, {0, 1.24f}}, 10);
  Shape dust;
  // Steps of 140 degrees scatter the grains to 0, 140, 280, 60 and 200 degrees while they climb
  // from 1.1 to 1.54.
  for (int i = 0; i < 5; ++i) dust.add(ball(0.07f, 3).move({0.45f, 1.1f + 0.11f * i, 0}).turnY(140.0f * i));
  return hovering(
      Shape{inked({graded(bowl, 0x6A45D0U, 0xAE92FFU), graded(heap, 0x14A85AU, 0x6CF5A2U)}), dust.paint(0x6CF5A2U)}
          .move({0, 0.15f, 0}));
}

Shape compassProp() {
  const Shape needle = {decal({{-0.12f, 0}, {0.12f, 0}, {0, 0.5f}}, kRuby, {}, 3),
                        decal({{-0.12f, 0}, {0.12f, 0}, {0, -0.5f}}, kOcean, {}, 3)};
  const Shape dial = {decal(circleOutline(0.6f), kIvory), decal(starOutline(4, 0.54f, 0.13f), 0xD9BC82U, {}, 2),
                      Shape(needle).turnZ(30).sway([](Vec3 point) {
                        return Swing{Vec3(-point.y, point.x, 0) * 0.3f, 1};
                      }),
                      stud(0.09f, kSun).move({0, 0, 0.04f})};
  const Shape rim = {torus(0.64f, 0.13f, 20, 6).turnX(90), torus(0.14f, 0.05f, 8, 4).turnX(90).move({0, 0.88f, 0})};
  return hovering(
      Shape{inked(graded(rim, 0xF5A623U, 0xFFE066U)), onBothFaces(dial, 0.06f)}.turnX(15).move({0, 0.9f, 0}));
}

Shape boomBoxProp() {
  // The stud stands at 0.03, just in front of the iron disc, which layer 2 puts at 0.024.
  const Shape speaker = {decal(circleOutline(0.31f, 12), kNavy), decal(circleOutline(0.24f, 12), kIron, {}, 2),
                         stud(0.13f, kSteel).move({0, 0, 0.03f})};
  const Shape front = {Shape(speaker).move({0.5f, -0.12f, 0}).mirror(),
                       decal(rectangleOutline({1.4f, 0.14f}), kAqua, {0, 0.31f}),
                       decal(rectangleOutline({0.26f, 0.36f}), kSun, {0, -0.12f})};
  const Shape handle = {batten({0.1f, 0.3f, 0.12f}, kSteel).move({0.52f, 0.62f, 0}).mirror(),
                        board({1.2f, 0.12f, 0.16f}, kSteel).move({0, 0.8f, 0})};
  return hovering(Shape{inked({graded(roundedBox({1.85f, 1.05f, 0.6f}, 0.12f), kRuby, 0xFF7D85U), handle}),
                        onBothFaces(front, 0.6f),
                        batten({0.14f, 0.1f, 0.16f}, kSun).move({-0.22f, 0.55f, 0}).row(3, {0.22f, 0, 0})}
                      .move({0, 0.7f, 0}));
}

Shape mineProp() {
  const Shape horn = lathe({{0.11f, kMineRadius - 0.05f}, {0.09f, 0.77f}, {0, 0.84f}}, 7).smooth().paint(kSteel);
  return Shape{graded(ball(kMineRadius, 16), 0x1A2840U, 0x4C6184U), asHorns(horn), mineBelt(0.03f).paint(kNavy),
               stud(0.14f, 0x9C2A3CU, 8).move({0, 0, kMineRadius + 0.02f}).ring(2)}
      .move({0, 0.7f, 0});
}

Shape armedMineProp() {
  const Shape spike =
      graded(lathe({{0.17f, kMineRadius - 0.03f}, {0.12f, 0.82f}, {0, 1.15f}}, 6), 0xFFB02EU, 0xE00020U);
  // Dashes mark how near one may swim.
  const Shape dash = tube({{-0.42f, 0, 2.4f}, {0.42f, 0, 2.4f}}, 0.09f, 0.09f, 4).paint(0xFF1E2DU);
  // Each point swings along its own line from the middle by a twentieth of its distance, without
  // lag, so the whole swells and shrinks at once: by 0.06 at a spike's tip and 0.12 at the dashes.
  const auto throb = [](Vec3 point) { return Swing{point * 0.05f}; };
  return Shape{graded(ball(kMineRadius + 0.07f, 16), 0xC80018U, 0xFF3B30U), asHorns(spike),
               mineBelt(0.13f).paint(0x30060EU), Shape(dash).ring(10)}
      .sway(throb);
}

Shape coinProp(Ink metal, Ink hollow) {
  constexpr int kSides = 20;
  // The second profile starts where the first one ends, so rim and sunken field meet although they
  // are painted apart.
  const Shape half = {lathe({{0.46f, 0}, {0.44f, 0.08f}, {0.35f, 0.08f}}, kSides).paint(metal),
                      lathe({{0.35f, 0.08f}, {0.33f, 0.04f}, {0, 0.04f}}, kSides).paint(hollow)};
  const Shape star = pillow(starOutline(5, 0.32f, 0.15f), 0.3f, 1).facet().paint(metal.with(0xFFFFFFU, 0.45f));
  // The dark plate lies in the middle plane and is 0.04 wider than the coin, so it shows as an
  // outline from both sides.
  return {Shape(half).turnX(90).ring(2), star,
          plate(circleOutline(0.5f, kSides)).twoSided().paint(hollow.shaded(0.45f))};
}

}  // namespace zul
