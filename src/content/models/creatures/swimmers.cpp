/*
 * Describes six swimmers, from shark to turtle, as a model, a paint function and a Species record
 * each. The record's head is the one the model is meant to receive, so the body, eyes and fittings
 * share its measures. A model marks its pieces with patches, and the paint function picks a colour
 * by patch, position and normal; pieces painted directly have their own. Paint functions therefore
 * hold coordinates taken from their model, and a part that moves in one has to move in the other.
 * Later colours in a chain of with() cover earlier ones.
 */
#include <cmath>

#include "content/models/creatures/species.h"

namespace zul {
namespace {

using enum Coat::Markings;

// The root should lie inside the body, as the callers' do, so that the flat foot of the blade is
// hidden in the curved back.
Shape dorsal(Vec3 root, float height, float halfChord, float sweep) {
  return covered(Patch::Crest, blade(height, halfChord, sweep, 0.42f, 6).move(root));
}

// A blade stands upright, so it is laid on its side before the mirror adds the other half. The
// span is that of one half: 0.38 gives flukes about 0.76 wide.
Shape flukes(Vec3 root, float span) {
  return covered(Patch::Tail, blade(span, 0.13f, 0.2f, 0.8f).turnZ(-90).move(root).mirror());
}

// Fins take the back's colour and end in their own.
Ink tipped(const Spot& spot, const Coat& coat) {
  // The back's colour holds for the first 0.4 of the fin's height, and the fin's own is complete
  // at 0.7.
  return coat.back.with(coat.fin, ramp(spot.uv.y, 0.4f, 0.7f));
}

Shape sharkModel(const Head& head) {
  const Shape body =
      trunk(head, {{{0, 0.04f, -0.74f}}, {{0, 0.03f, -0.62f}, 0.06f, 0.08f}, {{0, 0, -0.2f}, 0.25f, 0.27f}})
          .warp([](Vec3 p) {
            // Draws the snout out to a point: vertices near the axis move forward by up to nearly
            // 0.1, those 0.24 or more away from it not at all, and nothing moves behind z 0. The
            // head alone would end at 0.26 + 0.5 = 0.76, and fitting() knows nothing of this warp,
            // so shark() sets its own nose at 0.84.
            return p + kForward * (0.1f * ramp(std::hypot(p.x, p.y - 0.02f), 0.24f, -0.05f) * ramp(p.z, 0, 0.5f));
          });
  return Shape{body,
               eyes(head, kOcean, 0.45f),
               smile(body, head.centre, {.drop = 13, .halfWidth = 52, .opening = 21, .smile = 4, .teeth = 5}),
               dorsal({0, 0.22f, -0.08f}, 0.5f, 0.23f, 0.24f),
               covered(Patch::Tail, Shape{blade(0.52f, 0.14f, 0.33f), blade(0.32f, 0.13f, 0.2f).turnZ(180)})
                   .move({0, 0.03f, -0.66f}),
               flippers(blade(0.52f, 0.17f, 0.27f), {0.24f, -0.12f, 0.12f}, 110, 7)}
      .sway(tailWave(0.15f, {0.2f, 0, 0}, 2));
}

Ink sharkPaint(const Spot& spot, const Coat& coat) {
  if (spot.onFin()) return tipped(spot, coat);
  // Gill slits 0.06 apart, limited to a window around z 0.17 and y 0.05. Adding twice the square
  // of y bends them: at y 0.14 a slit lies 0.04 further back than at y 0.
  const float gills = stripes(spot.at.z + spot.at.y * spot.at.y * 2, 0.06f, 0.25f) * band(spot.at.z, 0.17f, 0.09f) *
                      band(spot.at.y, 0.05f, 0.09f);
  return countershaded(spot, coat, -0.16f).with(kNavy, 0.55f * gills);
}

Shape mantaModel(const Head& head) {
  const Shape body = trunk(head, {{{0, 0, -0.55f}}, {{0, 0, -0.42f}, 0.11f, 0.07f}, {{0, 0, -0.1f}, 0.32f, 0.17f}}, 16);
  const auto flap = [](Vec3 point) {
    // The clamp keeps the square root below from getting a negative number at the wing's root, and
    // leaves that part at rest inside the body. At the tip, x is 1.07 and out 0.82, so the stroke
    // is 0.5 * 0.82 * 0.906, about 0.37.
    const float out = std::max(point.x - 0.25f, 0.0f);
    return Swing{kUp * (0.5f * out * std::sqrt(out)), 1.6f * out - 1.5f * point.z};
  };
  // u runs round the wing's section and v from root to tip. At v = 1 the section shrinks to
  // nothing, which closes the wing in a point; the open root at x 0.12 is hidden in the body.
  const Shape wing = sheet(12, 8, [](float u, float v) {
    const Vec2 round = onCircle(360 * u) * std::pow(1 - v, 0.85f);
    return Vec3(0.12f + 0.95f * v, 0.22f * v * v - 0.14f * round.y, 0.06f - 0.28f * v * v + 0.52f * round.x);
  });
  const Shape horn = loft({{{0.24f, -0.03f, 0.42f}, 0.05f, 0.08f},
                           {{0.3f, -0.04f, 0.6f}, 0.045f, 0.075f},
                           {{0.27f, -0.02f, 0.74f}, 0.035f, 0.05f},
                           {{0.2f, 0, 0.8f}}},
                          8, 2);
  // There is no wave over the whole fish here: the wings and the tail move and the body is still.
  // The flap has to be applied before the mirror, because it tests for a positive x and would
  // leave a wing on the other side stiff.
  return {body,
          eyes(head, kViolet),
          smile(body, head.centre, {.drop = 7, .halfWidth = 24, .opening = 12, .smile = 4}),
          covered(Patch::Wing, wing).sway(flap).mirror(),
          covered(Patch::Trim, horn).mirror(),
          covered(Patch::Tail, tube({{0, 0, -0.45f}, {0, 0.02f, -0.8f}, {0, 0.1f, -1.2f}}, 0.05f, 0.01f))
              .sway(tailWave(-0.45f, {0, 0.2f, 0}, 4))};
}

Ink mantaPaint(const Spot& spot, const Coat& coat) {
  // The stripe slants back by 0.55 for each unit outwards and narrows from x 0.3 to nothing at
  // 0.8: it is centred on z 0.095 at the former and on -0.18 at the latter.
  const float chevron = band(spot.at.z + 0.55f * spot.at.x, 0.26f, 0.07f * ramp(spot.at.x, 0.8f, 0.3f), 0.012f);
  // The chevron is for coats without markings and takes their mark colour, which would otherwise
  // go unused.
  return countershaded(spot, coat, -0.1f)
      .with(coat.mark, coat.markings == None ? chevron * ramp(spot.at.x, 0.08f, 0.12f) : 0)
      .with(coat.fin, ramp(spot.at.x, 0.7f, 1));
}

Shape dolphinModel(const Head& head) {
  const Shape body = trunk(head,
                           {{{0, -0.12f, -0.8f}},
                            {{0, -0.1f, -0.68f}, 0.06f, 0.065f},
                            {{0, 0, -0.36f}, 0.17f, 0.2f},
                            {{0, 0.04f, 0}, 0.28f, 0.3f}},
                           18);
  // Both halves of the beak come from this shape, so they match in length. The lower one is
  // slightly narrower and is turned by 15 degrees about its root before it is moved, which opens
  // the mouth.
  const auto jaw = [](float length, float halfWidth) {
    return loft({{{0, 0, 0}, halfWidth * 1.5f, 0.09f},
                 {{0, 0, 0.5f * length}, halfWidth, 0.058f},
                 {{0, 0.005f, 0.88f * length}, halfWidth * 0.7f, 0.042f},
                 {{0, 0.005f, length}}},
                10, 2);
  };
  // The wave goes up and down, not sideways as in the shark, to suit flukes that lie flat.
  return Shape{body,
               eyes(head, kOcean),
               covered(Patch::Head, jaw(0.38f, 0.115f).move({0, -0.07f, 0.54f})),
               covered(Patch::Trim, jaw(0.38f, 0.105f).turnX(15).move({0, -0.13f, 0.51f})),
               ball({0.12f, 0.05f, 0.19f}, 8).paint(0xB8324FU).turnX(8).move({0, -0.13f, 0.63f}),
               dorsal({0, 0.24f, -0.1f}, 0.38f, 0.18f, 0.3f),
               flukes({0, -0.11f, -0.73f}, 0.38f),
               flippers(blade(0.38f, 0.11f, 0.2f, 0.8f), {0.22f, -0.12f, 0.18f}, 115, 12)}
      .sway(tailWave(0.1f, {0, 0.22f, 0}, 2));
}

Ink dolphinPaint(const Spot& spot, const Coat& coat) {
  if (spot.onFin()) return tipped(spot, coat);
  if (spot.patch == Patch::Trim) return coat.belly;
  if (spot.patch == Patch::Head) return coat.back;
  // An oval around z 0.2, with a half-width of 0.035 and a half-length of 0.035 / 1.5, about
  // 0.023. It is found from x and z alone, so the ramp over y is what keeps it from appearing on
  // the belly as well.
  const float blowhole = under(std::hypot(spot.at.x, 1.5f * (spot.at.z - 0.2f)), 0.035f) * ramp(spot.at.y, 0, 0.1f);
  // What is left above a second, higher belly line. The limit is 0.62 at z 0 and 0.77 at z 0.5, so
  // the cape reaches furthest down in the middle of the body.
  const float cape = 1 - spot.underside(0.62f + 0.6f * spot.at.z * spot.at.z, 0.06f);
  return countershaded(spot, coat, -0.3f + 0.15f * std::sin(spot.at.z * 5), 0.08f)
      .with(coat.mark, coat.markings == None && spot.patch == Patch::Body ? cape : 0)
      .with(kNavy, 0.6f * blowhole);
}

Shape orcaModel(const Head& head) {
  const Shape body =
      trunk(head, {{{0, -0.06f, -0.8f}}, {{0, -0.05f, -0.68f}, 0.075f, 0.085f}, {{0, 0, -0.22f}, 0.3f, 0.31f}});
  return Shape{body,
               eyes(head, kLagoon),
               smile(body, head.centre, {.drop = 13, .halfWidth = 36, .opening = 15, .teeth = 4}),
               dorsal({0, 0.26f, -0.12f}, 0.62f, 0.19f, 0.16f),
               flukes({0, -0.05f, -0.73f}, 0.44f),
               flippers(blade(0.44f, 0.11f, 0.14f, 1.7f), {0.3f, -0.16f, 0.2f}, 115, 12)}
      .sway(tailWave(0.1f, {0, 0.2f, 0}, 1.8f));
}

Ink orcaPaint(const Spot& spot, const Coat& coat) {
  if (spot.onFin()) return tipped(spot, coat).with(coat.belly, spot.patch == Patch::Tail ? spot.underside() : 0);
  // Without this the lids would take part in the pattern below, and the pale oval near the eye
  // could spill onto them.
  if (spot.patch == Patch::Lid) return coat.back;
  // Lifts the belly's edge around z -0.33. With the terms below, the limit is -0.2 in front of z
  // 0.5, -0.53 along the middle, 0.5 - 0.53 = -0.03 at the peak on the flank, and -0.53 again
  // behind z -0.53.
  const float flank = 0.5f * ramp(std::abs(spot.at.z + 0.33f), 0.2f, 0);
  return coat.back.with(coat.mark, spot.oval({-0.33f, 0.27f}, {0.13f, 0.1f}))
      .with(coat.belly, spot.underside(flank - 0.2f - 0.33f * ramp(spot.at.z, 0.5f, 0.1f)))
      .with(coat.belly, spot.oval({0.23f, 0.2f}, {0.16f, 0.075f}));
}

Shape sealModel(const Head& head) {
  const float y = head.centre.y;
  // The trunk is laid out straight at the height of the head and then bent. Points in front of z
  // 0.48 stay, those at -0.2 drop by 0.32, and at -0.8 the drop is down to 0.18, so the tail rises
  // again. The tail flippers are not bent, so their position already allows for the drop.
  const auto sag = [](Vec3 p) { return p + kUp * (0.14f * ramp(p.z, -0.2f, -0.8f) - 0.32f * ramp(p.z, 0.48f, -0.2f)); };
  const Shape body = trunk(head,
                           {{{0, y, -0.7f}},
                            {{0, y, -0.6f}, 0.1f, 0.09f},
                            {{0, y, -0.32f}, 0.28f, 0.25f},
                            {{0, y, 0}, 0.35f, 0.33f},
                            {{0, y, 0.25f}, 0.295f, 0.3f}},
                           18)
                         .warp(sag);
  const Vec3 muzzle = head.front(-10);
  Shape whiskers;
  for (const float rise : {-0.06f, 0.0f, 0.06f}) {
    // The roots are 0.018 apart but the directions differ by 0.06 in height, so the whiskers fan
    // out.
    whiskers.add(spike(muzzle + Vec3(0.1f, rise * 0.3f - 0.01f, 0.03f), {0.24f, rise - 0.02f, -0.01f}, 0.009f, 3));
  }
  // The tail blade's three turns depend on each other's order, and the mirror has to follow them
  // so that the pair spreads evenly.
  return Shape{
      body,
      eyes(head, 0x5A3A22U),
      smile(body, head.centre, {.drop = 20, .halfWidth = 16, .opening = 18}),
      covered(Patch::Trim, ball({0.095f, 0.07f, 0.1f}, 10).move(muzzle + Vec3(0.065f, -0.01f, -0.01f)).mirror()),
      ball({0.055f, 0.038f, 0.04f}, 8).paint(0x22202EU).move(muzzle + Vec3(0, 0.045f, 0.07f)),
      whiskers.paint(kFoam).mirror(),
      covered(Patch::Tail,
              blade(0.42f, 0.07f, 0, 3).turnY(25).turnZ(-68).turnY(48).move({0.02f, -0.06f, -0.58f}).mirror()),
      flippers(blade(0.46f, 0.1f, 0.2f, 1.5f), {0.27f, -0.2f, 0.12f}, 108, 26)}
      .sway(tailWave(0.05f, {0.07f, 0.16f, 0}));
}

Ink sealPaint(const Spot& spot, const Coat& coat) {
  if (spot.patch == Patch::Trim) return coat.belly;
  if (spot.onFin()) return tipped(spot, coat);
  return countershaded(spot, coat, -0.4f, 0.3f);
}

Shape turtleModel(const Head& head) {
  // Pairs of radius and height, from the middle of the underside round the rim to the top. Both
  // ends have radius 0, so the turned shell is closed.
  const Outline dome = curve({{0, -0.2f},
                              {0.36f, -0.17f},
                              {0.5f, -0.06f},
                              {0.54f, 0},
                              {0.48f, 0.06f},
                              {0.4f, 0.22f},
                              {0.23f, 0.34f},
                              {0, 0.38f}},
                             2);
  // Kept apart from the shell because the smile is laid on the surface it is given, which has to
  // be the skull.
  const Shape skull = ball(head.radii, 20).move(head.centre);
  const auto paddle = [](float length, float sweep) { return blade(length, 0.115f, sweep, 1.8f); };
  return {covered(Patch::Body, lathe(dome, 20).scale({0.95f, 1, 1.08f}).move({0, -0.04f, -0.17f})),
          covered(Patch::Head, skull),
          eyes(head, 0x8A5A2BU),
          smile(skull, head.centre, {.halfWidth = 32, .opening = 18, .smile = 9}),
          covered(Patch::Limb, Shape{tube({{0, -0.08f, 0.2f}, head.centre}, 0.16f, 0.15f, 8),
                                     spike({0, -0.08f, -0.68f}, {0, 0, -0.22f}, 0.07f)}),
          flippers(paddle(0.62f, 0.26f).turnX(22).sway(beat(kRight, 14, -2)), {0.32f, -0.11f, 0.12f}, 88, 24),
          flippers(paddle(0.34f, 0.05f).turnX(-48), {0.26f, -0.12f, -0.52f}, 96, -16)};
}

// The distance from the edge of the hexagon that the point lies in; they are one unit across.
float insideHexagon(Vec2 point) {
  // The centres of the hexagons form two rectangular grids, the second shifted by half a period.
  // Each call measures from the nearest centre of one grid, and the larger result belongs to the
  // hexagon that holds the point. At (0, 0) the grids give 0.5 and -0.5, so the point is a centre;
  // at (0, 0.5) they give 0 and -0.25, so it lies on an edge.
  const Vec2 period(1.732f, 1);
  const auto inset = [&](Vec2 shifted) {
    const Vec2 offset = glm::abs(shifted - glm::round(shifted / period) * period);
    return 0.5f - std::max(offset.y, 0.866f * offset.x + 0.5f * offset.y);
  };
  return std::max(inset(point), inset(point + period / 2.0f));
}

Ink turtlePaint(const Spot& spot, const Coat& coat) {
  if (spot.patch != Patch::Body) {
    const float freckles = spot.onFin() ? spot.dots(0.09f, 0.42f) : 0;
    return coat.fin.shaded(1 - 0.22f * freckles)
        .with(coat.belly, spot.patch == Patch::Lid ? 0 : spot.underside(-0.5f, 0.3f));
  }
  // Undoes the shell's shift of -0.17 in turtleModel(), so that the pattern is centred on the
  // shell.
  const Vec2 plan(spot.at.x, spot.at.z + 0.17f);
  // Seen from above, the steep sides are foreshortened and their plates would look stretched. The
  // pattern therefore gets finer downwards: its scale is 2.7 at the top, y 0.34, and about 3.5 at
  // the rim, y -0.04.
  const float inside = insideHexagon(plan * (2.7f + 2.2f * (0.34f - spot.at.y)));
  const Ink plates = coat.back.shaded(0.85f + 0.9f * inside).with(coat.mark, under(inside, 0.04f, 0.015f));
  const Ink rim = coat.mark.with(coat.back, 0.8f * stripes(spot.uv.x, 0.1f, 0.1f, 0.004f));
  // The order matters: the rim covers all below 0.03, then the belly covers all below -0.09, which
  // leaves the rim as a band between them.
  return plates.with(rim, under(spot.at.y, 0.03f)).with(coat.belly, under(spot.at.y, -0.09f));
}

}  // namespace

// A mark of 0 in a coat without markings is never seen, because markingsAt() gives 0 there. With a
// hatRoom of 1.3, a hat that spreads 2 units is shrunk to 0.65 of its size.
Species shark() {
  return {.name = "shark",
          .head = {{0, 0, 0.26f}, {0.35f, 0.35f, 0.5f}, 0.125f, 0.16f},
          .model = sharkModel,
          .paint = sharkPaint,
          .coats = {{{0x97A6BFU, 0xFAFDFFU, 0x46526BU, 0},
                     {0xE0A850U, 0xFFF6DCU, 0x4A2E1AU, 0x6B3E1EU, Stripes},
                     {0x243F94U, 0xE6F7FFU, 0x7FE3E8U, 0xFFFFFFU, Freckles}}},
          .strokes = 1.9f,
          .rock = {0, 5, 0},
          .back = {{0, 0.23f, -0.1f}, 0.3f, -6},
          .hatRoom = 1.3f,
          .nose = Fitting{{0, -0.02f, 0.84f}, 0.15f},
          .chin = Fitting{{0, -0.32f, 0.52f}, 0.14f, 25},
          .blush = 0};
}

// Sets its own hat because the one derived from the head would be larger, 0.1 + 0.4 * 0.36 =
// 0.244, and would not lean back.
Species manta() {
  return {.name = "manta",
          .head = {{0, 0, 0.28f}, {0.36f, 0.21f, 0.38f}, 0.12f, 0.11f},
          .model = mantaModel,
          .paint = mantaPaint,
          .coats = {{{0x33366BU, 0xFAFDFFU, 0xC4D9FFU, 0xF2FDFFU},
                     {0xF2B544U, 0xFFF8E6U, 0xFF7A3DU, 0x1F8FF0U, Dots},
                     {0x9B4FDBU, 0xFFE9F7U, 0xFF8FC1U, 0xFFE9F7U, Stripes}}},
          .strokes = 1.3f,
          .rock = {3, 0, 0},
          .bob = {0, 0.04f, 0},
          .back = {{0, 0.11f, -0.18f}, 0.27f, -8},
          .hat = Fitting{{0, 0.17f, 0.19f}, 0.22f, -6}};
}

// The nose sits near the tip of the beak, which ends at 0.54 + 0.38 = 0.92; the head itself ends
// at 0.7.
Species dolphin() {
  return {.name = "dolphin",
          .head = {{0, 0.06f, 0.35f}, {0.31f, 0.34f, 0.35f}, 0.12f, 0.06f},
          .model = dolphinModel,
          .paint = dolphinPaint,
          .coats = {{{0x9CBCFFU, 0xFAFDFFU, 0x5265D9U, 0x6B8AF0U},
                     {0xFFA3C4U, 0xFFF0F5U, 0xE85C9AU, 0xF57AADU},
                     {0x474F66U, 0xFFEBC2U, 0x2A2F42U, 0xE6F2FAU, Freckles}}},
          .strokes = 1.9f,
          .rock = {5, 0, 0},
          .bob = {0, 0.03f, 0},
          .back = {{0, 0.25f, -0.1f}, 0.28f, -8},
          .hatRoom = 1.55f,
          .nose = Fitting{{0, -0.03f, 0.88f}, 0.14f},
          .chin = Fitting{{0, -0.31f, 0.52f}, 0.15f, 20}};
}

// orcaPaint() does not read the coat's markings, so setting them here would change nothing. The
// mark colours the patch behind the fin.
Species orca() {
  return {.name = "orca",
          .head = {{0, 0, 0.28f}, {0.4f, 0.39f, 0.52f}, 0.13f, 0.11f},
          .model = orcaModel,
          .paint = orcaPaint,
          .coats = {{{0x1E2233U, 0xFFFFFFU, 0x1E2233U, 0x9AA5B8U},
                     {0xEEF3FAU, 0x7FC4F0U, 0xB8D4F0U, 0xB8D4F0U},
                     {0xA81F3DU, 0xFFE2A8U, 0x5C1030U, 0xFF8A3DU}}},
          .strokes = 1.5f,
          .rock = {4, 0, 0},
          .back = {{0, 0.27f, -0.14f}, 0.32f, -8},
          .hatRoom = 1.5f};
}

Species seal() {
  return {.name = "seal",
          .head = {{0, 0.16f, 0.46f}, {0.32f, 0.3f, 0.31f}, 0.115f, 0.08f, 28},
          .model = sealModel,
          .paint = sealPaint,
          .coats = {{{0xB0B0BDU, 0xF5F2F0U, 0x5E5E73U, 0x5A5A6EU, Dots},
                     {0xFAFAF5U, 0xFFFFFFU, 0xC9D1E0U, 0},
                     {0x96582EU, 0xEBC48FU, 0x4F2B18U, 0}}},
          .strokes = 1.7f,
          .rock = {2, 0, 6},
          .back = {{0, 0.13f, -0.12f}, 0.31f, -20},
          .nose = Fitting{{0, 0.11f, 0.85f}, 0.14f},
          .chin = Fitting{{0, -0.13f, 0.62f}, 0.14f, 20}};
}

// turtlePaint() ignores the markings too: the mark colours the seams between the plates and the
// rim, and the fin's colour covers the skin.
Species turtle() {
  return {.name = "turtle",
          .head = {{0, 0.12f, 0.56f}, {0.28f, 0.26f, 0.31f}, 0.12f, 0.07f},
          .model = turtleModel,
          .paint = turtlePaint,
          .coats = {{{0x96592BU, 0xFFF0B8U, 0x6FCF4FU, 0xF2D184U},
                     {0x2A55B8U, 0xF0FDFFU, 0x7FE3D1U, 0xD6F5FFU},
                     {0xD9344FU, 0xFFF3D1U, 0xFFC04FU, 0x5C1A3DU}}},
          .strokes = 1.3f,
          .rock = {3, 0, 0},
          .bob = {0, 0.02f, 0.03f},
          .back = {{0, 0.28f, -0.2f}, 0.31f}};
}

}  // namespace zul
