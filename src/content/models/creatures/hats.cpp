/*
 * Models the hats, each in its own space, standing on y = 0 or close to it with its front towards
 * positive z. They are put together from a few helpers here (band, brim, dome, peak) and from
 * general lathes, lofts, plates and sheets. Colour is set piece by piece before pieces are joined,
 * because painting a joined shape would recolour all of it. Repeated details are made once at the
 * front and copied round the axis by ring, or to the other side by mirror.
 */
#include <cmath>

#include "content/models/creatures/accessories.h"

namespace zul {
namespace {

constexpr unsigned kFelt = 0x2B2B40, kWhite = 0xFFFFFF, kRed = 0xE8342F;

// An outer wall with a lip 0.1 wide turned inwards at the top, which closes the gap to the hat
// behind it. The underside stays open.
Shape hatBand(float radius, float bottom, float top, Ink ink, int sides = 16) {
  return lathe({{radius, bottom}, {radius, top}, {radius - 0.1f, top}}, sides).paint(ink);
}

// A disc with a rounded edge, whose height at each point is `lift`.
Shape brim(float radius, const std::function<float(Vec3)>& lift) {
  const Outline profile{{0, 0},          {0.65f * radius, 0},     {radius, 0.02f},
                        {radius, 0.12f}, {0.65f * radius, 0.13f}, {0.6f, 0.13f}};
  return lathe(profile, 18).warp([&](Vec3 point) { return point + kUp * lift(point); });
}

Shape dome(float radius, float height, int sides = 14) {
  Outline profile;
  for (const float degrees : {0.0f, 25.0f, 50.0f, 72.0f, 90.0f}) {
    profile.push_back(onCircle(degrees) * Vec2(radius, height));
  }
  return lathe(profile, sides);
}

// The ball reaches from z = -0.05 to 1.55, so its back part is hidden inside the cap and only the
// front shows as a peak.
Shape peak(Ink ink) {
  return ball({0.85f, 0.07f, 0.8f}, 10).paint(ink).turnX(4).move({0, 0.14f, 0.75f});
}

}  // namespace

Shape topHat() {
  return Shape{brim(1.4f, [](Vec3 p) { return 0.14f * p.x * p.x; }).paint(kFelt),
               lathe({{0.82f, 0}, {0.83f, 0.9f}, {0.98f, 1.9f}, {0, 1.95f}}).paint(kFelt),
               hatBand(0.87f, 0.1f, 0.55f, kRed)}
      .turnZ(-6);
}

Shape pirateHat() {
  const Outline front = symmetric(
      curve({{0, -0.05f}, {1.1f, -0.1f}, {1.95f, 0.05f}, {1.65f, 0.6f}, {1, 0.95f}, {0.6f, 1.45f}, {0, 1.62f}}, 2));
  std::vector<Vec3> braid;
  // Leaves out the first four and the last three points of the outline, so the braid does not run
  // along the whole edge; check these counts when the curve's points or its subdivision change.
  // Writing `i + 3 <` avoids subtracting from an unsigned size.
  for (size_t i = 4; i + 3 < front.size(); ++i) braid.emplace_back(front[i], 0);
  Shape badge{
      plate(circleOutline(0.27f, 10)).move({0, 0.08f, 0}),
      plate({{-0.15f, -0.28f}, {0.15f, -0.28f}, {0.17f, 0}, {-0.17f, 0}}),
      plate({{-0.5f, -0.06f}, {0.5f, -0.06f}, {0.5f, 0.06f}, {-0.5f, 0.06f}}).turnZ(30).move({0, -0.12f, 0}).mirror()};
  // White goes on first, over the whole badge; the two dark discs are added afterwards and
  // slightly in front, or they would be painted over.
  badge.paint(kWhite).add(plate(circleOutline(0.08f, 6)).paint(kFelt).move({0.11f, 0.06f, 0.03f}).mirror());
  return {pillow(front, 1.5f).paint(kFelt), tube(braid, 0.09f, 0.09f, 4, 1).paint(kSun),
          badge.scale(1.15f).turnX(-8).move({0, 0.72f, 0.76f}).ring(2)};
}

Shape crown() {
  const Shape wall = sheet(24, 1, [](float u, float v) {
    // Makes six points: the height is 1.35 where u * 6 is whole and 0.65 halfway between. With 24
    // columns there are four to a point, so every tip and valley falls on a vertex.
    const float height = 0.65f + 0.7f * std::pow(std::abs(std::fmod(u * 6, 1.0f) * 2 - 1), 1.3f);
    const Vec2 round = onCircle(360 * u) * (0.85f + 0.2f * v * height);
    return Vec3(round.y, v * height, round.x);
  });
  // The balls sit on the tips: at height 1.35 the wall's radius is 0.85 + 0.2 * 1.35 = 1.12, their
  // z. The red stones follow the same slope at y = 0.55, where it is 0.96. Change these along with
  // the wall.
  return {Shape(wall).twoSided().paint(kSun), torus(0.88f, 0.14f, 12, 3).paint(0xF29A1FU).move({0, 0.08f, 0}),
          dome(0.8f, 0.9f, 8).paint(0xC42B4AU), ball(0.15f, 5).paint(kFoam).move({0, 1.4f, 1.12f}).ring(6),
          ball({0.17f, 0.22f, 0.1f}, 4).facet().paint(kRed).move({0, 0.55f, 0.96f}).ring(6)};
}

Shape hornedHelmet() {
  return {dome(1.05f, 1.15f).paint(0xA8B5C7U), hatBand(1.12f, -0.1f, 0.28f, kWood, 14),
          tube({{0, 0.2f, 1.02f}, {0, 0.85f, 0.74f}, {0, 1.15f, 0}, {0, 0.85f, -0.74f}, {0, 0.2f, -1.02f}}, 0.11f,
               0.11f, 4, 2)
              .paint(kSun),
          tube({{0.75f, 0.55f, 0}, {1.55f, 0.9f, 0}, {1.6f, 1.95f, 0}}, 0.36f, 0, 7).paint(kParchment).mirror()};
}

Shape partyHat() {
  Shape hat{ball(0.28f, 7).paint(kSun).move({0, 2.3f, 0}), torus(0.85f, 0.16f, 12, 4).paint(kFoam).move({0, 0.05f, 0})};
  constexpr unsigned kBands[] = {kCoral, kSun, kLagoon, kPink, kViolet};
  for (int i = 0; i < 5; ++i) {
    // Each band starts with the radius and height at which the one below ends. The fifth ends at
    // radius 0.025 and height 2.25, where the ball at 2.3 covers the opening.
    hat.add(lathe({{0.85f - 0.165f * i, 0.45f * i}, {0.685f - 0.165f * i, 0.45f * (i + 1)}}, 14).paint(kBands[i]));
  }
  return hat.turnZ(10);
}

Shape wizardHat() {
  Shape hat{brim(1.6f, [](Vec3 p) { return 0.09f * p.x * p.z; }),
            loft({{{0, 0, 0}, 0.92f}, {{0, 1.1f, 0}, 0.56f}, {{0.1f, 2, -0.1f}, 0.28f}, {{0.75f, 2.45f, -0.3f}, 0.02f}},
                 10, 2)};
  // The stars lean back by 18 degrees to lie along the cone, which narrows from 0.92 to 0.56 over
  // a height of 1.1.
  return hat.paint(0x5438C4U)
      .add(hatBand(0.92f, 0.1f, 0.4f, kSun, 10))
      .add(plate(starOutline(5, 0.3f, 0.13f)).paint(kSun).turnX(-18).move({0, 0.9f, 0.66f}).ring(4));
}

Shape cowboyHat() {
  // Presses a crease from front to back into the crown: full depth at x = 0, none beyond 0.6 to
  // either side. The top sinks from 1.36 to 1.06 there.
  const auto dent = [](Vec3 p) { return p - kUp * (0.3f * ramp(std::abs(p.x), 0.6f, 0) * ramp(p.y, 0.6f, 1.2f)); };
  return {brim(1.75f, [](Vec3 p) { return 0.075f * std::abs(p.x * p.x * p.x) * 1.8f; }).paint(0xC4854AU),
          lathe({{0.92f, 0}, {0.85f, 0.8f}, {0.72f, 1.2f}, {0.45f, 1.36f}, {0, 1.36f}}, 12).warp(dent).paint(0xC4854AU),
          hatBand(0.95f, 0.1f, 0.4f, 0x57301AU, 12),
          plate(starOutline(5, 0.3f, 0.14f)).paint(kSun).move({0, 0.5f, 0.98f})};
}

Shape chefsHat() {
  return {lathe({{0.85f, -0.05f}, {0.88f, 1.1f}}, 14).paint(0xE9EFF7U),
          Shape{ball(0.62f, 8).move({0, 1.4f, 0.62f}).ring(5), ball(0.75f, 7).move({0, 1.65f, 0})}.paint(kWhite)};
}

Shape propellerCap() {
  Shape cap{peak(kKelp), cylinder(0.07f, 1.5f, 5).paint(kFelt), ball(0.14f, 6).paint(kRed).move({0, 1.5f, 0})};
  constexpr unsigned kPanels[] = {kRed, kSun, 0x2F7BF0};
  for (int i = 0; i < 6; ++i) {
    // Six panels of 60 degrees each, with the first centred on the front because of the -0.5.
    // Three colours over six panels give opposite panels the same one.
    cap.add(sheet(2, 4, [i](float u, float v) {
              const Vec2 rise = onCircle(90 * v);
              const Vec2 round = onCircle(60 * (i + u - 0.5f)) * rise.x;
              return Vec3(round.y, rise.y, round.x);
            }).paint(kPanels[i % 3]));
  }
  Shape blades = ball({0.55f, 0.05f, 0.2f}, 8).paint(kSun).turnX(20).move({0.6f, 1.45f, 0}).ring(2);
  // A full turn in each sway cycle: the points rest on the axis and circle round it.
  for (Vertex& vertex : blades.mesh.vertices) {
    // For example, a point at {0.6, 1.45, 0} rests at {0, 1.45, 0}, with swayCos {0.6, 0, 0} and
    // swaySin {0, 0, -0.6}. Height is left out so that it stays in its plane. The position must
    // change last, since swayCos is read from it.
    vertex.swayCos = {vertex.position.x, 0, vertex.position.z};
    vertex.swaySin = glm::cross(kUp, vertex.swayCos);
    vertex.position -= vertex.swayCos;
  }
  return cap.add(blades);
}

Shape captainsCap() {
  return {hatBand(0.98f, -0.05f, 0.5f, kNavy), peak(kNavy),
          lathe({{0.9f, 0.42f}, {1.25f, 0.75f}, {1.25f, 0.9f}, {0.8f, 1.08f}, {0, 1.12f}}).paint(kWhite).turnX(-6),
          torus(0.99f, 0.06f, 16, 3).paint(kSun).move({0, 0.32f, 0}),
          pillow(starOutline(5, 0.3f, 0.16f), 0.2f, 1).paint(kSun).move({0, 0.66f, 1.14f})};
}

Shape bobbleHat() {
  const Vec3 bobble(1.15f, 1.35f, -0.4f);
  // Sums x and y because the hat flops over to the right: the bobble, at 1.15 + 1.35 = 2.5, swings
  // almost fully, while the knitted edge round the head stays put.
  const auto nod = [](Vec3 point) { return Swing{kForward * (0.12f * ramp(point.x + point.y, 1.4f, 2.6f))}; };
  return Shape{loft({{{0, 0, 0}, 0.95f}, {{0, 0.8f, -0.05f}, 0.72f}, {{0.4f, 1.55f, -0.2f}, 0.36f}, {bobble, 0.1f}}, 10)
                   .paint(kRed),
               torus(0.92f, 0.26f, 12, 5).paint(kWhite).move({0, 0.12f, 0}), ball(0.35f, 8).paint(kWhite).move(bobble)}
      .sway(nod);
}

Shape sombrero() {
  // One outline draws both faces of the brim: out underneath to the raised rim at 2.1, back on top
  // at 0.15, then up the crown. The flat ornaments below lie at 0.18, just clear of the brim.
  Shape hat =
      lathe(
          {{0, 0}, {1.6f, 0.02f}, {2.1f, 0.4f}, {1.55f, 0.15f}, {0.8f, 0.15f}, {0.6f, 1.1f}, {0.38f, 1.5f}, {0, 1.62f}},
          16)
          .paint(0xF7CE5CU);
  return hat.add({hatBand(0.82f, 0.15f, 0.5f, kKelp, 12), torus(2.08f, 0.1f, 16, 3).paint(kRed).move({0, 0.42f, 0}),
                  plate(starOutline(2, 0.24f, 0.17f)).paint(kRed).turnX(-90).move({0, 0.18f, 1.22f}).ring(10)});
}

}  // namespace zul
