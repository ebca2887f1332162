/*
 * Describes five species that do not follow the usual fish plan: seahorse, starfish, oyster,
 * jellyfish and squid. Each has a model function that builds the shape around its head, a paint
 * function that colours one spot of the hide for a given coat, and a description that ties both to
 * the coats, the swimming motion and the places for accessories. The models cover their pieces
 * with patches, and the paint functions choose their colours by patch, so the two have to agree.
 * Some also share numbers, such as the count of ribs on a shell. Swings are given before a piece
 * is moved, mirrored or turned into place wherever they depend on its own coordinates.
 */
#include <cmath>

#include "content/models/creatures/species.h"

namespace zul {
namespace {

using enum Coat::Markings;

// Ripples down a hanging arm from the height `top`, outwards from the y axis.
Motion ripple(float top, float reach, float lag) {
  return [=](Vec3 point) {
    const float down = std::max(top - point.y, 0.0f);
    // The swing grows evenly with the distance below `top`, and the lag grows with it, so the wave
    // appears to run down the arm. `lag` on its own shifts one arm against another.
    return Swing{unitOrUp({point.x, 0, point.z}) * (reach * down), lag + 5 * down};
  };
}

Shape seahorseModel(const Head& head) {
  // The ribs start at the tip of the tail, which curls forwards and down before it rises through
  // the belly to the neck just below the middle of the head.
  const std::vector<Rib> ribs{{{0, -0.6f, 0.08f}},
                              {{0, -0.55f, 0.15f}, 0.035f},
                              {{0, -0.63f, 0.25f}, 0.045f},
                              {{0, -0.78f, 0.18f}, 0.055f},
                              {{0, -0.77f, -0.02f}, 0.07f},
                              {{0, -0.56f, -0.13f}, 0.095f},
                              {{0, -0.33f, -0.04f}, 0.17f, 0.18f},
                              {{0, -0.08f, 0.04f}, 0.25f, 0.27f},
                              {{0, 0.18f, -0.04f}, 0.17f, 0.18f},
                              {{0, 0.42f, -0.02f}, 0.14f}};
  // The last point turns back inside the rim, which gives the mouth a rounded lip.
  const Shape snout =
      lathe({{0.12f, 0}, {0.075f, 0.12f}, {0.062f, 0.24f}, {0.088f, 0.33f}, {0.075f, 0.36f}, {0.05f, 0.35f}}, 10);
  // A turn of 90 would point the snout straight ahead, so 102 lets it droop by 12 degrees. Snout
  // and throat both pass through here and stay aligned; the throat's radius of 0.055 exceeds the
  // lip's inner 0.05, so no gap shows between them.
  const auto onSnout = [&](Shape piece) { return Shape(piece.turnX(102).move(head.centre + Vec3(0, -0.06f, 0.17f))); };
  Shape mane;
  for (int i = 0; i < 5; ++i) {
    // From behind the place of a hat, so that a brim clears the first spine.
    const float rise = 128 + 20.0f * i;
    // A rise of 90 is straight up and needs no turn; at 128 the spine leans back by 38 degrees,
    // and at 208, the last, by 118. The root is sunk a twentieth of the way towards the middle of
    // the head, so that it does not float above the surface.
    mane.add(blade(0.19f - 0.012f * i, 0.06f, 0.02f, 0.6f, 2)
                 .turnX(90 - rise)
                 .move(head.front(rise) * 0.95f + head.centre * 0.05f));
  }
  // Nothing moves above y = 0, so the head and its accessories keep still while the tail curls.
  // The heights are those of the finished model, which is why the whole shape is swayed at the
  // end.
  const auto curl = [](Vec3 point) { return Swing{kForward * (0.09f * ramp(point.y, 0, -0.8f)), -2.5f * point.y}; };
  // The root lies at z = 0 and stays put, so this has to be applied before the fin is moved to the
  // back.
  const auto flutter = [](Vec3 point) { return Swing{kRight * (0.4f * point.z), 9 * point.y}; };
  return Shape{covered(Patch::Body, loft(ribs, 12)),
               covered(Patch::Head, ball(head.radii, 14).move(head.centre)),
               eyes(head, kViolet),
               covered(Patch::Limb, onSnout(snout)),
               onSnout(cylinder(0.055f, 0.352f, 8).paint(kThroat)),
               covered(Patch::Crest, mane),
               covered(Patch::Tail, fan(0.36f, 0.1f, 42).sway(flutter).move({0, -0.1f, -0.16f})),
               sideFins({0.18f, 0.1f, 0}, 0.27f)}
      .sway(curl);
}

Ink seahorsePaint(const Spot& spot, const Coat& coat) {
  if (spot.onFin()) return rayed(spot, coat);
  const Ink hide = coat.back.with(coat.mark, spot.patch == Patch::Body && coat.markings == Dots ? spot.dots(0.1f) : 0);
  if (spot.patch != Patch::Body) {
    return hide.with(coat.belly, spot.patch == Patch::Lid ? 0 : spot.underside(-0.5f, 0.4f));
  }
  // The pale front needs both a normal that faces forwards and a place past about half of the
  // body's length, so the curled tail keeps the colour of the back.
  const float front = ramp(spot.normal.z, 0.5f, 0.6f) * ramp(spot.uv.y, 0.52f, 0.6f);
  // Every coat has grooves round the body. Striped ones are wide and strong and fade to 0.3 across
  // the pale front; on the others they are narrow and at 0.4 throughout.
  const float groove = stripes(spot.uv.y, 0.038f, coat.markings == Stripes ? 0.45f : 0.2f, 0.003f);
  return hide.with(coat.belly, front).with(coat.mark, groove * (coat.markings == Stripes ? 1 - 0.7f * front : 0.4f));
}

Shape starfishModel(const Head& head) {
  // One half of an arm, from its tip to the notch beside it.
  const Outline edge{{0, 0.82f}, {0.07f, 0.795f}, {0.125f, 0.7f}, {0.185f, 0.53f}, {0.225f, 0.42f}, {0.27f, 0.372f}};
  const Shape body = sheet(50, 12, [&](float u, float v) {
    // Ten columns make an arm, and the shift by 5 puts a tip at u = 0. Column 9 counts as place
    // 14, 4 past the tip of arm 1. Place 10 is the notch before that arm, and place 55 is the tip
    // of arm 5, a full turn round and so the same as arm 0.
    const int place = static_cast<int>(std::lround(u * 50)) + 5;
    const int fromTip = place % 10 - 5;
    // The notch at (0.27, 0.372) lies 36 degrees off the arm's axis, halfway to the next arm, so
    // the two arms meet in one point without a seam. If the outline changes, its last point must
    // stay on that line.
    const Vec2 point = edge[std::abs(fromTip)] * Vec2(fromTip > 0 ? -1 : 1, 1);
    const Vec2 swell = onCircle(180 * v - 90);
    const Vec3 rim = turnAbout(kForward, 72.0f * (place / 10)) * Vec3(point, 0);
    // The middle is round, and only further out do the arms part.
    return lerp(glm::normalize(rim) * 0.46f, rim, swell.x * 1.15f) * swell.x + kForward * (head.radii.z * swell.y);
  });
  const auto cartwheel = [](Vec3 point) {
    // The middle stays still for the face, and so does everything above y = 0.46, where the hat
    // sits on the top arm.
    const float out = ramp(glm::length(point), 0.3f, 0.9f) * ramp(point.y, 0.46f, 0.36f);
    // The swing runs along the circle and forwards, with a lag that follows the angle, so the wave
    // travels from arm to arm. Where the angle jumps at the top, twice its full turn is still a
    // whole number of cycles, and no tear appears.
    return Swing{Vec3(-point.y * 0.09f, point.x * 0.09f, 0.17f) * out, 2 * std::atan2(point.x, -point.y)};
  };
  return {covered(Patch::Body, body).sway(cartwheel), eyes(head, kOcean),
          smile(body, {0, 0, -0.15f}, {.drop = 13, .halfWidth = 21, .opening = 16})};
}

Ink starfishPaint(const Spot& spot, const Coat& coat) {
  if (spot.patch == Patch::Lid) return coat.back;
  const float out = std::hypot(spot.at.x, spot.at.y);
  // The distance sideways from the axis of the nearest arm, as an arc. The angle is measured from
  // straight up, where arm 0 points; 80 degrees becomes 8, since the next axis is at 72.
  const float fromArm = std::remainder(std::atan2(spot.at.x, spot.at.y), 2 * kPi / 5) * out;
  // On the front the markings begin only outside the face; the back carries them right to the
  // middle.
  const float bare = spot.at.z > 0 ? ramp(out, 0.34f, 0.36f) : 1;
  // The studs stand every 0.14 along each arm's axis and shrink outwards, from a radius of about
  // 0.048 at 0.28 to 0.033 at 0.7.
  const float studs = under(std::hypot(fromArm, std::remainder(out, 0.14f)), 0.058f - 0.036f * out);
  const float marks =
      coat.markings == Stripes ? stripes(out + 0.07f, 0.14f, 0.35f) : 0.6f * under(std::abs(fromArm), 0.06f, 0.05f);
  return coat.back.with(coat.fin, ramp(out, 0.4f, 0.8f)).with(coat.mark, marks * bare).with(coat.belly, studs * bare);
}

// One half of a shell that opens towards +z from a hinge at the origin, `height` high in the middle.
Shape valve(float height, int steps) {
  return sheet(36, steps, [=](float u, float v) {
    // Nine ribs across the shell. The 36 columns give each rib four, which hit its crest and its
    // trough; another number of columns could miss them. oysterPaint uses the same 18 to find the
    // grooves.
    const float rib = std::cos(u * 18 * kPi);
    const float across = 2 * u - 1;
    // The rim is at v = 0 and the hinge at v = 1, where the reach shrinks to nothing. The reach is
    // longest in the middle and falls to about half of that at the sides.
    const float reach = (1.14f - 0.42f * across * across - 0.2f * std::pow(across, 10.0f) + 0.025f * rib) * (1 - v * v);
    // The rounded value of pi can make the sine slightly negative at the hinge, and a fractional
    // power of a negative number is not a number; hence the absolute value. The height is 0 at the
    // rim, at the hinge and along both sides.
    const float swell = std::pow(std::abs(std::sin(kPi * v * v)), 0.7f) * std::sqrt(1 - std::pow(across, 4.0f));
    const Vec2 plan = onCircle(across * 62) * reach;
    return Vec3(plan.y, height * swell + 0.022f * rib * reach, plan.x);
  });
}

Shape oysterModel(const Head& head) {
  const Vec3 hinge(0, -0.06f, -0.55f);
  const auto lining = [](Vec3 point) { return Ink(0xB8457AU).with(0xFFD9E8U, ramp(point.z, 0.35f, 1)); };
  // The lower half drops just as the whole shell rocks back, so the two halves open together.
  const auto clap = [](Vec3 point) { return Swing{beat(kRight, 10)(point).reach, kPi / 2}; };
  // The inner valve is flatter and turned inside out, so the open shell shows a lining instead of
  // the back of its outer side.
  const Shape half{covered(Patch::Wing, valve(0.27f, 6)), valve(0.06f, 2).insideOut().paint(lining)};
  // What lies in the lower half is added before that half is tilted and swayed, so it rides along.
  Shape lower{Shape(half).turnZ(180), ball({0.34f, 0.08f, 0.36f}, 10).paint(kCoral).move({0, -0.02f, 0.6f}),
              ball(0.15f, 12).paint(0xFFFAF2U).move({0, 0.13f, 0.86f})};
  // Tilts of -10 and 17 leave the halves 27 degrees apart at rest. Both turn about the origin,
  // where the valve has its hinge, and so does the clap, so the move to the real hinge has to come
  // last.
  return {Shape(half).turnX(-10).move(hinge), lower.turnX(17).sway(clap).move(hinge), eyes(head, kOcean),
          ball({0.4f, 0.17f, 0.22f}, 8).paint(0x8F2B5CU).move(hinge + Vec3(0, -0.01f, 0.44f)),
          covered(Patch::Trim, ball({0.3f, 0.07f, 0.13f}, 10).move(hinge + kForward * 0.04f))};
}

Ink oysterPaint(const Spot& spot, const Coat& coat) {
  if (spot.patch != Patch::Wing) return spot.patch == Patch::Lid ? coat.back : coat.fin;
  const float groove = ramp(std::cos(spot.uv.x * 18 * kPi), 0, -1);
  const float rings = coat.markings == Stripes ? stripes(spot.uv.y, 0.16f, 0.3f, 0.02f) : 0;
  // The colours are laid from hinge to rim: fin colour near the hinge, belly colour along the rim,
  // and the grooves over everything.
  return coat.back.with(coat.fin, ramp(spot.uv.y, 0.55f, 1))
      .with(coat.belly, std::max(rings, ramp(spot.uv.y, 0.3f, 0.15f)))
      .with(coat.mark, 0.6f * groove);
}

Shape jellyfishModel(const Head& head) {
  const Outline profile = curve({{0, 0.05f},
                                 {0.4f, -0.02f},
                                 {0.56f, -0.1f},
                                 {0.52f, 0.03f},
                                 {0.5f, 0.24f},
                                 {0.41f, 0.47f},
                                 {0.23f, 0.61f},
                                 {0, 0.65f}},
                                2);
  const Shape bell = sheet(24, 14, [&](float u, float v) {
    // Eight points with two steps to a span give 15 profile points, exactly one for each of the 14
    // steps and the end. Adding a point to the profile means raising both 14s by two.
    const Vec2 point = profile[std::lround(v * 14)];
    // Eight frills, which fade out above the hem so that the crown stays smooth.
    const float frill = std::cos(u * 16 * kPi) * ramp(point.y, 0.05f, -0.1f);
    const Vec2 round = onCircle(360 * u) * (point.x + 0.02f * frill);
    return Vec3(round.y, point.y - 0.035f * frill, round.x);
  });
  Shape threads;
  for (int i = 0; i < 7; ++i) {
    // The half step puts the first thread at about 26 degrees, so that none hangs straight ahead
    // below the face. Three different lags keep the threads from swinging as one.
    threads.add(
        tube({{0, 0, 0.36f}, {0.02f, -0.25f, 0.4f}, {-0.02f, -0.5f, 0.33f}, {0, -0.72f, 0.38f}}, 0.045f, 0.02f, 4, 3)
            .sway(ripple(0, 0.15f, 0.8f + 0.5f * (i % 3)))
            .turnY(360.0f * (i + 0.5f) / 7));
  }
  Shape arms = loft({{{0, 0.05f, 0.1f}, 0.07f},
                     {{0.03f, -0.2f, 0.15f}, 0.1f, 0.06f},
                     {{-0.04f, -0.45f, 0.1f}, 0.06f, 0.08f},
                     {{0.04f, -0.7f, 0.15f}, 0.07f, 0.04f},
                     {{0, -0.92f, 0.1f}}},
                    5, 2);
  // The pull backwards grows with the square of the depth, to 0.45 at one unit down. It is applied
  // after the arms and threads are set in a ring; before that, each would trail in a direction of
  // its own.
  const auto trail = [](Vec3 p) { return p - kForward * (0.45f * p.y * p.y); };
  const auto pulse = [](Vec3 p) {
    // Only the hem widens, and less towards the front, so that the face hardly stirs.
    return Swing{Vec3(p.x, 0.25f, p.z) * (0.16f * ramp(p.y, 0.12f, -0.12f) * ramp(p.z, 0.8f, 0.25f))};
  };
  return {covered(Patch::Body, bell).sway(pulse), eyes(head, kViolet),
          smile(bell, head.centre, {.drop = 2, .halfWidth = 15, .opening = 10, .smile = 4}),
          covered(Patch::Limb, threads).warp(trail),
          covered(Patch::Trim, arms.sway(ripple(0, 0.1f, 2)).ring(3)).warp(trail)};
}

Ink jellyfishPaint(const Spot& spot, const Coat& coat) {
  if (spot.patch == Patch::Limb) return coat.back.with(coat.belly, spot.uv.y);
  if (spot.patch == Patch::Trim) return coat.fin.with(coat.belly, 0.5f * stripes(spot.uv.y, 0.2f, 0.4f, 0.04f));
  const float marks = coat.markings == Stripes ? stripes(spot.uv.x, 0.125f, 0.3f, 0.01f) : spot.dots(0.17f, 0.42f);
  // The edge of the markings slopes: at z = 0.5 they start above y = 0.4, clear of the eyes, and
  // at the back already above 0.
  const float crown = spot.patch == Patch::Body ? ramp(spot.at.y - 0.4f * spot.at.z, 0.2f, 0.3f) : 0;
  return coat.back.with(coat.belly, 0.55f * ramp(spot.at.y, 0.5f, 0))
      .with(coat.mark, marks * crown)
      .with(coat.fin, under(spot.at.y, -0.005f));
}

Shape squidModel(const Head& head) {
  const Outline profile = curve({{0, -0.3f},
                                 {0.22f, -0.24f},
                                 {0.31f, -0.02f},
                                 {0.27f, 0.17f},
                                 {0.3f, 0.25f},
                                 {0.24f, 0.52f},
                                 {0.12f, 0.78f},
                                 {0, 0.9f}},
                                2);
  const Shape body = covered(Patch::Body, lathe(profile, 16));
  // Both this and the wave of the tentacle act on positive x only, so the right side is swayed
  // first and then mirrored. On a finished left side they would do nothing.
  const auto flap = [](Vec3 point) { return Swing{kForward * (0.12f * ramp(point.x, 0.15f, 0.55f)), -6 * point.y}; };
  const Shape wing = fin({{0.18f, 0.32f, 0}, {0, 0.86f, 0}},
                         {{0.27f, 0.34f, 0}, {0.52f, 0.45f, 0}, {0.32f, 0.7f, 0}, {0.02f, 0.91f, 0}}, 0.12f, 9);
  Shape arms;
  for (int i = 0; i < 6; ++i) {
    // Six arms from 30 degrees on, so none hangs straight ahead. As their number is even, the two
    // lags alternate all the way round.
    arms.add(
        tube({{0, -0.18f, 0.14f}, {0, -0.42f, 0.22f}, {0, -0.62f, 0.27f}, {0, -0.66f, 0.42f}}, 0.085f, 0.025f, 5, 2)
            .sway(ripple(-0.2f, 0.3f, 0.4f * (i % 2)))
            .turnY(60.0f * i + 30));
  }
  const Shape club = loft({{{0.16f, -0.18f, 0}, 0.05f},
                           {{0.4f, -0.36f, 0.03f}, 0.04f},
                           {{0.6f, -0.3f, 0.08f}, 0.035f},
                           {{0.7f, -0.12f, 0.1f}, 0.085f},
                           {{0.73f, 0.04f, 0.1f}}},
                          6);
  const auto wave = [](Vec3 point) { return Swing{kUp * (0.13f * ramp(point.x, 0.2f, 0.8f)), 3 * point.x}; };
  const Shape tentacle = covered(Patch::Trim, club).sway(wave);
  Shape squid{body, eyes(head, kOrange), smile(body, {0, -0.05f, 0}, {.drop = 13, .halfWidth = 20, .opening = 17}),
              covered(Patch::Flipper, wing).sway(flap).mirror()};
  // The arms and each tentacle become pieces of their own, which makeStock turns into the three
  // loose parts. The left tentacle is a flipped copy, because mirror() would keep both in one
  // piece.
  squid.nextMaterial().add(covered(Patch::Limb, arms));
  squid.nextMaterial().add(tentacle);
  return squid.nextMaterial().add(Shape(tentacle).scale({-1, 1, 1}));
}

Ink squidPaint(const Spot& spot, const Coat& coat) {
  if (spot.onFin()) return coat.back.with(coat.fin, ramp(spot.uv.y, 0.2f, 0.9f));
  if (spot.patch == Patch::Limb || spot.patch == Patch::Trim) {
    return coat.back.with(coat.fin, ramp(spot.uv.y, 0.4f, 0.85f));
  }
  const float marks = coat.markings == Stripes ? stripes(spot.at.y, 0.13f, 0.4f) : spot.dots(0.12f, 0.38f);
  // Markings start just above the face, on the body alone. Below that line the front is lightened
  // with the belly colour instead.
  const float mantle = spot.patch == Patch::Body ? ramp(spot.at.y, 0.2f, 0.22f) : 0;
  return coat.back.with(coat.belly, 0.5f * (1 - mantle) * ramp(spot.normal.z, -0.5f, 1))
      .with(coat.mark, marks * mantle);
}

}  // namespace

Species seahorse() {
  return {.name = "seahorse",
          .head = {{0, 0.48f, 0.08f}, {0.25f, 0.25f, 0.28f}, 0.11f, 0.07f},
          .model = seahorseModel,
          .paint = seahorsePaint,
          .coats = {{{0xFFC024U, 0xFFF3C2U, 0xFF6A3DU, 0xD9701AU},
                     {0xA05CE8U, 0xFFD9F0U, 0x5CF0D9U, 0xFFE9FFU, Dots},
                     {0x2FC98AU, 0xF0FFD1U, 0xFF7BB5U, 0x0F6B5CU, Stripes}}},
          .rock = {4, 0, 0},
          .bob = {0, 0.025f, 0},
          .back = {{0, 0.05f, -0.15f}, 0.26f, -64},
          .hatRoom = 1.15f,
          .nose = Fitting{{0, 0.42f, 0.56f}, 0.12f},
          .chin = Fitting{{0, 0.17f, 0.18f}, 0.13f, -10}};
}

Species starfish() {
  // The hat sits near the tip of the top arm, the part that cartwheel holds still. The rocking of
  // 13 degrees either way is about the axis that points ahead, so the star rolls like a wheel.
  return {.name = "star",
          .head = {{}, {0.5f, 0.5f, 0.25f}, 0.125f, 0.09f, 12},
          .model = starfishModel,
          .paint = starfishPaint,
          .coats = {{{0xFF7A33U, 0xFFF0C2U, 0xF5452FU, 0xFFC070U},
                     {0xA86BFFU, 0xFFFFFFU, 0x6B3DE0U, 0xE0C4FFU},
                     {0xFFD93CU, 0xFFFFFFU, 0xFFB52EU, 0xF0408CU, Stripes}}},
          .strokes = 1.5f,
          .rock = {0, 0, 13},
          .back = {{0, 0, -0.22f}, 0.3f, -68},
          .hat = Fitting{{0, 0.72f, 0}, 0.21f},
          .nose = Fitting{{0, -0.05f, 0.24f}, 0.13f},
          .chin = Fitting{{0, -0.29f, 0.18f}, 0.13f}};
}

Species oyster() {
  // The hat is pitched by the same -10 degrees as the upper half of the shell on which it rests.
  // The head only places the face; the model has no egg of its own.
  return {.name = "oyster",
          .head = {{0, 0.1f, 0.1f}, {0.55f, 0.36f, 0.42f}, 0.14f, 0.22f, 20},
          .model = oysterModel,
          .paint = oysterPaint,
          .coats = {{{0xA98CE8U, 0xF5EBFFU, 0x7555C9U, 0x5A3DA8U},
                     {0xFF9A5CU, 0xFFF3DCU, 0xF0503DU, 0xC9452BU, Stripes},
                     {0x3DC9B0U, 0xFFE98CU, 0x1A7A94U, 0x0F5C6BU}}},
          .strokes = 2,
          .rock = {5, 0, 0},
          .bob = {0, 0, 0.05f},
          .back = {{0, 0.17f, -0.32f}, 0.27f, -30},
          .hat = Fitting{{0, 0.3f, 0}, 0.24f, -10},
          .nose = Fitting{{0, 0.19f, 0.6f}, 0.17f},
          .chin = Fitting{{0, 0.14f, 0.58f}, 0.13f}};
}

Species jellyfish() {
  return {.name = "jelly",
          .head = {{0, 0.15f, 0}, Vec3(0.5f), 0.135f, 0.16f, 22},
          .model = jellyfishModel,
          .paint = jellyfishPaint,
          .coats = {{{0xFF7BC0U, 0xFFE3F2U, 0xB86BF0U, 0xFFE3F2U},
                     {0x8CF0B0U, 0xF5FFF0U, 0x2FB58AU, 0x2FB58AU},
                     {0xFFB52EU, 0xFFF6C9U, 0xFF5E4CU, 0xD9502BU, Stripes}}},
          .strokes = 1.4f,
          .rock = {3, 0, 0},
          .bob = {0, 0.06f, 0},
          .back = {{0, 0.33f, -0.4f}, 0.29f, -65},
          .nose = Fitting{{0, 0.18f, 0.51f}, 0.14f},
          .chin = Fitting{{0, -0.07f, 0.58f}, 0.12f},
          .finishes = {{.gloss = 0.8f, .glow = 0.3f}}};
}

Species squid() {
  // The number of loose parts has to match the calls of nextMaterial in squidModel. With 2, the
  // left tentacle would belong to no part; with 4, piecesOf would read past the last start.
  return {.name = "squid",
          .head = {{0, -0.02f, 0}, Vec3(0.31f), 0.13f, 0.06f, 28},
          .model = squidModel,
          .paint = squidPaint,
          .coats = {{{0xF5505CU, 0xFFE0D6U, 0xFFB08CU, 0xFFD9CCU},
                     {0xF5F0FFU, 0xFFFFFFU, 0x9B7BF0U, 0x7A4FE0U, Stripes},
                     {0x4A2FA8U, 0xB8A8FFU, 0x4FF0D1U, 0x7FFFE8U}}},
          .strokes = 1.6f,
          .rock = {5, 0, 0},
          .bob = {0, 0.04f, 0},
          .back = {{0, 0.22f, -0.26f}, 0.27f, -66},
          // Wide enough to cover the tips of the fins.
          .hat = Fitting{{0, 0.76f, 0}, 0.24f},
          .nose = Fitting{{0, -0.08f, 0.31f}, 0.12f},
          .chin = Fitting{{0, -0.27f, 0.17f}, 0.12f},
          .looseParts = 3};
}

}  // namespace zul
