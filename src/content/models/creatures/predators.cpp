/*
 * Describes three hostile species as Species records, which hold their model and paint functions
 * as pointers. angler() and serpent() go through predator(), which gives them one paint function
 * and two finishes. Their models fill the first material with the body, then call nextMaterial()
 * and add the teeth, eyes and lamps, so the order of the pieces has to match the order of the
 * finishes. The tail wave comes after both, so the glowing parts move with the body. wildPiranha()
 * alters a finished piranha instead.
 */
#include <cmath>

#include "content/models/creatures/species.h"

// Predators are modelled at a creature's size and scaled up as a whole. Their second material glows.
namespace zul {
namespace {

using enum Coat::Markings;

// Teeth glow, so light does not shade them; a darker root keeps them apart.
Shape tooth(Vec3 root, Vec3 reach, float radius) {
  // The root's colour holds for one radius and then fades towards the tip, so the reach has to be
  // longer than the radius. The function captures copies, as it may outlive the arguments.
  return spike(root, reach, radius).paint([=](Vec3 point) {
    return Ink(0xBFB3A8U).with(0xFFFFF5U, ramp(glm::distance(point, root), radius, glm::length(reach)));
  });
}

// The eye is built around the origin, turned there and then moved, because a turn after the move
// would swing it round the head. The pupil's front lies at 0.86 + 0.2 = 1.06 radii, just outside
// the ball, so that it shows. Mirroring last gives the other eye the opposite gaze.
Shape glowingEyes(const Head& head, Ink colour) {
  const float radius = head.eyeRadius;
  return Shape{ball(radius, 12).paint(colour),
               ball(Vec3(0.17f, 0.55f, 0.2f) * radius, 8).paint(0x14061FU).move({0, -0.08f * radius, 0.86f * radius})}
      .turnY(head.gaze)
      .move(head.eye())
      .mirror();
}

// A row of lights along both flanks.
Shape lamps(const Shape& body, float fromZ, float toZ, int count, float down, Ink colour) {
  Shape row;
  for (int i = 0; i < count; ++i) {
    // Needs a count of at least 2, as a single lamp would divide zero by zero. Five lamps get 0,
    // 0.25, 0.5, 0.75 and 1.
    const float along = static_cast<float>(i) / (count - 1);
    row.add(ball(lerp(0.034f, 0.02f, along), 6).move(surfacePoint(body, {0, 0, lerp(fromZ, toZ, along)}, 90, down)));
  }
  return row.paint(colour).mirror();
}

Shape anglerModel(const Head& head) {
  const Shape body =
      trunk(head, {{{0, 0, -0.66f}}, {{0, 0, -0.56f}, 0.08f, 0.11f}, {{0, 0.02f, -0.24f}, 0.32f, 0.36f}});
  const Mouth mouth{.drop = 0, .halfWidth = 68, .opening = 40, .smile = -8};
  Shape lips;
  Shape teeth;
  // Side 0 is the upper lip, whose teeth have a negative length and hang down; side 1 is the lower
  // lip with longer teeth that point up.
  for (const float side : {0.0f, 1.0f}) {
    std::vector<Vec3> line;
    for (int i = -5; i <= 5; ++i) {
      // Runs from -1 to 1 as a sine, so the eleven points crowd together towards the corners of
      // the mouth.
      const float across = onCircle(18.0f * i).y;
      const Vec2 angles = mouth.angles(across, side);
      // The lower lip juts out by 0.07 in the middle and by nothing at the corners, where across *
      // across is 1, so the push does not part the lips there.
      line.push_back(surfacePoint(body, head.centre, angles.x, angles.y) +
                     kForward * (0.07f * side * (1 - across * across)));
    }
    lips.add(tube(line, 0.035f + 0.02f * side, 0.035f + 0.02f * side, 6, 2));
    const int count = side > 0 ? 8 : 7;
    for (int i = 0; i < count; ++i) {
      // Centres the row on 0.5. Seven upper teeth stand at 0.5, 0.572 and so on, eight lower ones
      // at 0.536, 0.608 and so on, so the two rows interlock.
      const float along = 0.5f + (i - (count - 1) / 2.0f) * 0.072f;
      const Vec3 root = curveAt(line, along);
      const float length =
          (side > 0 ? 0.25f : -0.17f) * (1 - 1.3f * std::abs(along - 0.5f)) * (i % 3 == 1 ? 1.15f : 0.9f);
      // Leans the teeth away from the middle of the head, the lower ones more: 0.25 against 0.1
      // sideways and 0.2 against 0.07 forwards.
      teeth.add(tooth(root, kUp * length + (root - head.centre) * Vec3(0.1f + 0.15f * side, 0, 0.07f + 0.13f * side),
                      0.036f));
    }
  }
  Shape spines;
  for (int i = 0; i < 4; ++i) {
    spines.add(blade(0.3f - 0.03f * i, 0.075f, 0.14f, 0.3f, 3)
                   .move(surfacePoint(body, {0, 0, 0.05f - 0.15f * i}, 0, -90) - kUp * 0.05f));
  }
  const Vec3 lure(0, 0.62f, 0.86f);
  // Nothing moves behind z 0.3, so the stalk stays fixed at its root. The stalk and the light
  // belong to different materials but share this function, which keeps them together. It reads z
  // in the fish's space, so the light has to be moved into place before it is swayed.
  const auto dangle = [](Vec3 point) { return Swing{kRight * (0.06f * ramp(point.z, 0.3f, 0.9f)), 1}; };
  Shape fish{body,
             eyelids(head, 1),
             smile(body, head.centre, mouth),
             covered(Patch::Trim, lips),
             covered(Patch::Limb, tube({{0, 0.42f, 0.3f}, {0, 0.76f, 0.45f}, {0, 0.82f, 0.72f}, lure}, 0.035f, 0.016f))
                 .sway(dangle),
             covered(Patch::Crest, spines),
             covered(Patch::Tail, fan(0.42f, 0.08f, 45, 0.1f, 3).move({0, 0, -0.54f})),
             sideFins({0.45f, -0.12f, 0}, 0.42f)};
  return fish.nextMaterial()
      .add({teeth, glowingEyes(head, 0xFFE53DU), lamps(body, 0.05f, -0.45f, 5, -15, 0x7FFFF0U),
            ball(0.1f, 10).paint(0xE6FFB8U).move(lure).sway(dangle)})
      .sway(tailWave(0, {0.22f, 0, 0}));
}

Shape serpentModel(const Head& head) {
  const Shape body = trunk(head,
                           {{{0, 0, -1.05f}},
                            {{0, 0, -0.9f}, 0.04f, 0.06f},
                            {{0, -0.02f, -0.55f}, 0.13f, 0.16f},
                            {{0, -0.04f, -0.15f}, 0.25f, 0.26f},
                            {{0, 0.03f, 0.18f}, 0.2f, 0.21f}},
                           16);
  const auto jaw = [](float length, float halfHeight) {
    return loft({{{0, 0, 0}, 0.2f, halfHeight * 1.3f},
                 {{0, 0, 0.45f * length}, 0.16f, halfHeight},
                 {{0, 0.01f, 0.85f * length}, 0.135f, halfHeight},
                 {{0, 0, length}}},
                12);
  };
  // A negative reach makes the row hang from the upper jaw. The places hold the distance from the
  // middle, a factor for the reach and the fraction of the jaw's length.
  const auto teeth = [](float length, float reach) {
    Shape row;
    for (const Vec3& place : {Vec3(0.125f, 0.85f, 0.48f), Vec3(0.11f, 0.9f, 0.65f), Vec3(0.09f, 1.2f, 0.82f)}) {
      row.add(tooth({place.x, 0, length * place.z}, kUp * (reach * place.y), 0.042f));
    }
    return Shape(row.mirror());
  };
  const Vec3 hinge = head.centre + Vec3(0, -0.1f, 0.02f);
  // The jaws and their teeth are added in different materials, so both go through upper() or
  // lower() to end up in the same place.
  const auto upper = [&](Shape piece) { return Shape(piece.turnX(-3).move(hinge + kUp * 0.07f)); };
  // The beat has to come before the move: the jaw then turns about its own root, which the move
  // puts on the hinge.
  const auto lower = [&](Shape piece) { return Shape(piece.turnX(24).sway(beat(kRight, 7, 0)).move(hinge)); };
  Shape spines;
  for (int i = 0; i < 8; ++i) {
    const Vec3 root = surfacePoint(body, {0, 0, 0.28f - 0.15f * i}, 0, -90);
    // The sine makes a crest that is highest at the fourth spine: 0.19 at the first, 0.27 at i = 3
    // and 0.13 at the last. The roots are sunk by 0.03 to leave no gap on the curved back.
    spines.add(blade(0.14f + 0.13f * std::sin(0.4f * i + 0.4f), 0.08f, 0.1f, 0.3f, 3).move(root - kUp * 0.03f));
  }
  const Shape horn = tube({{0.12f, 0.15f, -0.02f}, {0.2f, 0.28f, -0.14f}, {0.22f, 0.33f, -0.32f}}, 0.055f, 0);
  Shape beast{body,
              eyelids(head, 1),
              covered(Patch::Head, upper(jaw(0.6f, 0.08f))),
              upper(ball(0.022f, 6).paint(0x14061FU).move({0.05f, 0.075f, 0.52f}).mirror()),
              lower({covered(Patch::Limb, jaw(0.55f, 0.055f)),
                     ball({0.125f, 0.04f, 0.27f}, 8).paint(0xC42B4AU).move({0, 0.04f, 0.22f})}),
              Shape(horn).paint(kSand).move(head.centre).mirror(),
              covered(Patch::Crest, spines),
              covered(Patch::Tail, fan(0.36f, 0.04f, 48, 0.5f).move({0, 0, -0.92f})),
              flippers(blade(0.5f, 0.11f, 0.24f, 1), {0.18f, -0.12f, 0}, 108, 20),
              flippers(blade(0.3f, 0.08f, 0.16f, 1), {0.1f, -0.08f, -0.48f}, 108, -20)};
  // The scale comes last, so the lengths above are those of a longer and thinner animal.
  return beast.nextMaterial()
      .add({upper(teeth(0.62f, -0.16f)), lower(teeth(0.53f, 0.135f)), glowingEyes(head, 0xFF9A2EU),
            lamps(body, 0.15f, -0.75f, 7, -20, 0xFFD23DU)})
      .sway(tailWave(0.3f, {0.15f, 0, 0}, 3.4f))
      .scale({1.15f, 1.15f, 0.88f});
}

// The crest, trim and lids are picked out before the general choice between fin and body, which
// would otherwise colour them like the rest.
Ink predatorPaint(const Spot& spot, const Coat& coat) {
  if (spot.patch == Patch::Crest) return coat.back.with(coat.fin, ramp(spot.uv.y, 0, 0.5f));
  if (spot.patch == Patch::Trim) return coat.back.with(coat.fin, 0.45f);
  if (spot.patch == Patch::Lid) return coat.back.shaded(0.7f);
  return spot.onFin() ? rayed(spot, coat) : countershaded(spot, coat, -0.45f, 0.2f);
}

// The name is a view and is not copied, so it has to outlive the species; the callers pass
// literals. The coats are copied.
Species predator(std::string_view name, const Head& head, Shape (*model)(const Head&),
                 const std::array<Coat, kCreatureSkins>& coats) {
  return {.name = name,
          .head = head,
          .model = model,
          .paint = predatorPaint,
          .coats = coats,
          .strokes = 1.2f,
          .finishes = {{.glow = 0.12f}, {.glow = 1}},
          .blush = 0};
}

}  // namespace

Species angler() {
  return predator("angler", {{0, 0, 0.18f}, {0.5f, 0.5f, 0.48f}, 0.135f, 0.24f}, anglerModel,
                  {{{0x4F3594U, 0x9B7BD1U, 0xF0408CU, 0x2E1C63U, Dots},
                    {0x8F2438U, 0xE08A6BU, 0xFF9A2EU, 0x4F1024U, Blotches},
                    {0x1F5C6BU, 0x6BB5A0U, 0x9BF04FU, 0x0F3342U, Stripes}}});
}

Species serpent() {
  return predator("serpent", {{0, 0.08f, 0.42f}, {0.24f, 0.23f, 0.26f}, 0.095f, 0.12f}, serpentModel,
                  {{{0x24784AU, 0xD9E08CU, 0xF5472FU, 0x0F4230U, Stripes},
                    {0x33384FU, 0xB0B8CCU, 0xFF8A1FU, 0xD9482BU, Blotches},
                    {0x7A2B8FU, 0xF0B8D9U, 0x3DE0D1U, 0x3D1457U, Dots}}});
}

// What is not set here, such as the head, the model and the paint function, stays that of
// piranha().
Species wildPiranha() {
  Species wild = piranha();
  wild.name = "wild piranha";
  wild.strokes = 1.2f;
  wild.blush = 0;
  wild.coats = {{{0x33384FU, 0xD9261FU, 0xD9261FU, 0x8F2438U, Stripes},
                 {0x57602BU, 0xFF8A1FU, 0xE8501FU, 0x262E14U, Blotches},
                 {0x8F1F2EU, 0xFFC04FU, 0x33384FU, 0x42101CU, Dots}}};
  return wild;
}

}  // namespace zul
