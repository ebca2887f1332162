/*
 * Models ornaments for head, face, neck and back, each in its own space around the origin. Most
 * are drawn for the right side only and mirrored as a last step; parts that belong to one side or
 * span both are added after it. Gradients are painted while a piece still lies along its own axes,
 * before it is turned into place. Some pieces also get a motion, set while the coordinates that it
 * reads still mean height or distance from the root.
 */
#include <cmath>

#include "content/models/creatures/accessories.h"

namespace zul {
namespace {

constexpr unsigned kWhite = 0xFFFFFF, kBlack = 0x1A1A2A, kRed = 0xE8342F;

// Nods more the higher it is.
Motion springy(Vec3 reach) {
  return [=](Vec3 point) { return Swing{reach * ramp(point.y, 0.2f, 3.5f), point.y}; };
}

Shape bow(Ink ink, Ink knot) {
  const Outline wing = loop({{0, 0}, {0.85f, -0.6f}, {1.25f, -0.45f}, {1.25f, 0.5f}, {0.85f, 0.68f}}, 2);
  Shape dots;
  for (const Vec2& at : {Vec2(0.62f, 0.03f), Vec2(0.98f, 0.3f), Vec2(0.98f, -0.25f)}) {
    // The dots nearer the knot are set higher, at 0.22 against 0.185, because the cushion thins
    // towards its edge.
    dots.add(pillow(circleOutline(0.12f, 8), 0.06f, 1).move({at, at.x < 0.9f ? 0.22f : 0.185f}));
  }
  return {Shape{pillow(wing, 0.5f).paint(ink), dots.paint(kWhite)}.mirror(), ball(0.32f, 8).paint(knot)};
}

// A lens before each eye, in a frame with a bridge and arms.
Shape spectacles(const Outline& lens, Ink frame, Ink glass) {
  Outline rim = lens;
  for (Vec2& point : rim) point *= 1.2f;
  const auto shine = [&](Vec3 point) { return glass.with(kWhite, 0.35f * ramp(point.y - point.x, 0, 1.5f)); };
  Shape side{extrude(rim, 0.2f).paint(frame), pillow(lens, 0.45f).paint(shine).move({0, 0, 0.1f})};
  // The lens goes forward first and is turned afterwards, which swings it round to the side of the
  // face as well as angling it. The first tube starts at x = 0, where it meets its mirror image to
  // form the bridge.
  return side.move({0, 0, 1.15f})
      .turnY(26)
      .move({kEyeSpread - 0.1f, 0, 0})
      .add(tube({{0, 0.45f, 1.55f}, {0.7f, 0.35f, 1.45f}}, 0.13f, 0.13f, 4).paint(frame))
      .add(tube({{2.7f, 0.35f, 0.6f}, {2.75f, 0.4f, -0.7f}, {2.2f, 0.2f, -2.2f}}, 0.13f, 0.1f, 4, 2).paint(frame))
      .mirror();
}

// Both wings from the right one, which is drawn in the xy plane with its root at the origin and y towards the head.
Shape beatingPair(Shape wing, float raiseDegrees) {
  return wing.scale(1.25f)
      .turnX(58)
      .turnZ(raiseDegrees)
      .sway(beat(kForward, 14, 0.3f))
      .move({0.35f, -0.1f, 0})
      .mirror();
}

}  // namespace

Shape halo() {
  return torus(1, 0.17f, 20, 7).paint(0xFFE75CU).turnX(-32).move({0, 1.05f, 0}).sway([](Vec3) {
    return Swing{kUp * 0.08f};
  });
}

Shape bunnyEars() {
  const Outline ear = loop({{0, -0.3f}, {0.3f, 0.4f}, {0.45f, 1.5f}, {0, 2.5f}, {-0.45f, 1.5f}, {-0.3f, 0.4f}}, 2);
  // The pink ear is thinner and sits 0.13 forward, so it stands out at the front, reaching 0.28
  // against 0.21, and stays hidden inside the white one at the back.
  return Shape{pillow(ear, 0.42f).paint(kWhite),
               pillow(ear, 0.3f).paint(kPink).scale({0.55f, 0.72f, 1}).move({0, 0.4f, 0.13f})}
      .warp([](Vec3 p) { return p + Vec3(0.07f, 0, 0.05f) * p.y * p.y; })
      .turnZ(-8)
      .move({0.45f, 0, 0})
      .sway(springy({0.1f, 0, 0.3f}))
      .mirror();
}

Shape antlers() {
  // The first branch starts exactly on the stem's second point and the other one close to its
  // third, so both ends lie inside the stem. Move them together.
  return Shape{tube({{0.4f, -0.3f, 0}, {0.8f, 0.7f, 0}, {1.5f, 1.3f, -0.1f}, {1.7f, 2.3f, -0.1f}}, 0.2f, 0.11f, 5, 2),
               tube({{0.8f, 0.7f, 0}, {0.6f, 1.2f, 0.15f}, {0.62f, 1.65f, 0.2f}}, 0.15f, 0.1f, 5, 2),
               tube({{1.4f, 1.2f, -0.1f}, {2, 1.3f, 0}, {2.35f, 1.7f, 0.05f}}, 0.14f, 0.1f, 5, 2)}
      .paint([](Vec3 point) { return Ink(0x8A4F26U).with(kSand, ramp(point.y, 0.8f, 2.4f)); })
      .mirror();
}

Shape unicornHorn() {
  constexpr unsigned kPastels[] = {kPink, 0xFFE75C, kAqua, 0xC4A3FF};
  Shape horn = cone(0.16f, 0.7f, 8).paint(kWhite).move({0, 2, 0});
  for (int i = 0; i < 6; ++i) {
    const float radius = 0.52f - 0.068f * i;
    // Rings are 0.38 apart, yet each reaches from 0.2 below its centre to 0.3 above, so neighbours
    // overlap and hide their open ends. Each is tilted about its own centre before it is raised.
    horn.add(lathe({{0.8f * radius, -0.2f}, {radius, 0}, {0.9f * radius, 0.2f}, {0.6f * radius, 0.3f}}, 9)
                 .paint(kPastels[i % 4])
                 .turnZ(12)
                 .move({0, 0.38f * i, 0}));
  }
  return horn.turnX(22);
}

Shape flower() {
  // Shades by z, the petal's length while it points forwards. It has to be painted before ring
  // copies it, or only the front petal would have the gradient along it.
  const auto petal = [](Vec3 point) { return Ink(0xFF4F9AU).with(0xFFD1E8U, ramp(point.z, 0.3f, 1.3f)); };
  return Shape{ball({0.42f, 0.12f, 0.58f}, 7).move({0, 0, 0.75f}).paint(petal).turnX(-16).ring(6),
               ball({0.4f, 0.28f, 0.4f}, 8).paint(kSun).move({0, 0.12f, 0}),
               ball({0.3f, 0.06f, 0.75f}, 5).paint(kKelp).move({0, -0.12f, 1}).turnY(90).mirror()}
      .scale(1.15f)
      .turn({30, 0, -14})
      .move({0.15f, 0.3f, 0});
}

Shape hairBow() {
  return bow(0xFF4F9AU, 0xD92B7AU).scale(1.2f).turn({-12, 0, -12}).move({0.1f, 0.55f, 0});
}

Shape duckling() {
  constexpr unsigned kYellow = 0xFFDA29;
  return {loft({{{0, 1.1f, -1.15f}},
                {{0, 0.72f, -0.8f}, 0.42f, 0.3f},
                {{0, 0.52f, -0.1f}, 0.8f, 0.58f},
                {{0, 0.52f, 0.55f}, 0.6f, 0.48f},
                {{0, 0.52f, 0.85f}}},
               9, 2)
              .paint(kYellow),
          ball(0.53f, 10).paint(kYellow).move({0, 1.35f, 0.35f}),
          ball({0.32f, 0.11f, 0.32f}, 6).paint(0xFF701AU).move({0, 1.25f, 0.88f}),
          Shape{ball(0.09f, 5).paint(kBlack).move({0.26f, 1.52f, 0.76f}),
                ball({0.15f, 0.28f, 0.48f}, 6).paint(0xFFB81FU).move({0.72f, 0.62f, -0.1f})}
              .mirror()};
}

Shape iceCream() {
  const auto wafer = [](Vec3 point) { return Ink(0xEBB061U).shaded(1 - 0.22f * stripes(point.y, 0.5f, 0.4f)); };
  Outline profile;
  // Runs from radius 0.7 at the foot to 0 at height 1.75, so the wafer stands with its point
  // upwards.
  for (int i = 0; i <= 7; ++i) profile.emplace_back(0.7f - 0.1f * i, 0.25f * i);
  return {ball({0.92f, 0.75f, 0.92f}, 10).paint(0xFFA3C9U).move({0, 0.3f, 0}),
          ball({0.42f, 0.3f, 0.42f}, 6).paint(0xFFA3C9U).move({0, -0.05f, 0.72f}).ring(5),
          lathe(profile, 9).paint(wafer).turnZ(-16).move({0.15f, 0.75f, 0}),
          ball(0.22f, 6).paint(kRed).move({-0.5f, 0.85f, 0.55f})};
}

Shape feelers() {
  // The ball and the stalk share one motion that depends on height alone, which keeps the ball on
  // the stalk's end at about y = 2.
  return Shape{tube({{0.35f, -0.3f, 0}, {0.5f, 0.9f, 0}, {1.05f, 1.9f, 0.15f}}, 0.1f, 0.06f).paint(kViolet),
               ball(0.4f, 10).paint(0x8CFF4FU).move({1.1f, 2, 0.15f})}
      .mirror()
      .sway(springy({0.45f, 0, 0.2f}));
}

Shape sunglasses() {
  return spectacles(loop({{-1, 0.75f}, {1.05f, 0.8f}, {0.8f, -0.7f}, {-0.6f, -0.75f}}, 3), kBlack, 0x2B3566U);
}

Shape heartGlasses() {
  return spectacles(heartOutline(1.2f), kRed, kPink);
}

Shape divingMask() {
  // Bends the flat rim round the face: z is 1.45 in the middle, but 1.45 - 0.2 * 2.55 * 2.55 =
  // 0.15 at the widest point, where the strap begins at 0.1.
  const auto wrap = [](Vec3 p) { return p + kForward * (1.45f - 0.2f * p.x * p.x); };
  std::vector<Vec3> rim;
  for (const Vec2& point :
       curve({{0, -0.45f}, {1.1f, -1.15f}, {2.45f, -0.8f}, {2.55f, 0.7f}, {1.4f, 1.25f}, {0, 1.2f}}, 2)) {
    rim.emplace_back(point, 0);
  }
  return {
      Shape{tube(rim, 0.26f, 0.26f, 5, 1).paint(kSun).warp(wrap),
            tube({{2.6f, 0, 0.1f}, {2.8f, 0.1f, -1}, {2.2f, 0.1f, -2.4f}}, 0.22f, 0.2f, 4, 1).paint(kNavy)}
          .mirror(),
      tube({{1, -1.9f, 0.9f}, {2.6f, -1.7f, 0.3f}, {3.15f, 0, -0.3f}, {3, 3.4f, -0.6f}}, 0.27f, 0.27f, 6).paint(kCoral),
      cylinder(0.38f, 0.8f, 7).paint(kSun).move({3, 3, -0.6f})};
}

Shape moustache() {
  return loft({{{0, 0.05f, 0.1f}, 0.12f},
               {{0.5f, -0.08f, 0.1f}, 0.33f},
               {{1.15f, -0.22f, -0.05f}, 0.24f},
               {{1.7f, 0, -0.2f}, 0.13f},
               {{1.65f, 0.42f, -0.2f}, 0.08f},
               {{1.4f, 0.4f, -0.15f}}},
              6)
      .paint(0x57301AU)
      .scale(1.15f)
      .mirror();
}

Shape clownNose() {
  return ball(0.7f, 14).paint(0xFF2424U).move({0, 0.2f, 0.3f});
}

Shape bowTie() {
  return bow(kRed, 0xB81F2BU).scale(1.3f).move({0, -0.1f, 0.3f});
}

Shape featherWings() {
  Shape wing;
  for (int i = 0; i < 5; ++i) {
    // Feathers shorten from 1.35 to 0.71 while their angle falls from 22 to -46 degrees.
    const float length = 1.35f - 0.16f * i;
    // Shifting by 0.9 of the length puts the inner end just behind the root, so the feathers
    // overlap there; the small steps in z keep them from lying in the same plane. Paint comes
    // before the turn, so the gradient follows each feather.
    wing.add(pillow(loop({{-1, 0}, {0.3f, -1}, {1, 0}, {0.3f, 1}}, 3), 0.22f, 1)
                 .scale({length, 0.3f, 1})
                 .move({0.9f * length, 0, 0.02f * i})
                 .paint([](Vec3 point) { return Ink(0xC9DCF7U).with(kWhite, ramp(point.x, 0.2f, 1.3f)); })
                 .turnZ(22 - 17.0f * i));
  }
  return beatingPair(wing, 30);
}

Shape butterflyWings() {
  const auto lobe = [](Ink ink) {
    const Outline edge = loop({{0, 0}, {1.1f, -0.62f}, {2.1f, -0.45f}, {2.15f, 0.5f}, {1.1f, 0.62f}}, 2);
    return Shape{
        pillow(edge, 0.14f).paint([=](Vec3 point) { return Ink(kViolet).with(ink, ramp(point.x, 0.2f, 1.3f)); }),
        pillow(circleOutline(0.33f, 10), 0.3f, 1).paint(0xFFF3A8U).move({1.55f, 0, 0})};
  };
  // Both lobes have their root at the origin, and neither scaling nor turning moves it, so they
  // stay joined there.
  return beatingPair({lobe(0xFF4F9AU).turnZ(24), lobe(kOrange).scale(0.72f).turnZ(-36)}, 34);
}

Shape rockets() {
  // Only the flame below y = -1.1 moves, so its upper end stays in the nozzle at -1 while the tip
  // stretches.
  const auto flicker = [](Vec3 point) { return Swing{kUp * (0.3f * ramp(point.y, -1.1f, -2))}; };
  const auto fire = [](Vec3 point) { return Ink(0xFFF07AU).with(0xFF5A1FU, ramp(point.y, -1, -1.9f)); };
  // The rocket is drawn upright and laid down along z by the turn at the end; shading and flicker
  // are therefore written in terms of y.
  return Shape{
      lathe({{0, -1}, {0.3f, -1}, {0.43f, -0.3f}, {0.42f, 0.4f}}, 10).paint(0xE9EFF7U),
      lathe({{0.43f, 0.38f}, {0.3f, 0.8f}, {0, 1.15f}}, 10).paint(kRed),
      extrude({{0.3f, -0.2f}, {0.75f, -0.8f}, {0.75f, -1.2f}, {0.25f, -0.9f}}, 0.08f).paint(kRed).ring(3).turnY(20),
      lathe({{0, -2.1f}, {0.3f, -1.3f}, {0.2f, -1}}, 8).paint(fire).sway(flicker)}
      .turnX(90)
      .move({0.68f, 0.25f, -0.1f})
      .mirror()
      .add(rod({-0.7f, 0.15f, 0}, {0.7f, 0.15f, 0}, 0.16f).paint(kNavy));
}

}  // namespace zul
