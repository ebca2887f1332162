/*
 * Builds and paints six fishes. A model function takes the species' Head, lofts a trunk behind it,
 * adds eyes, fins and in most cases a traced smile, and finally sets the swimming motion over the
 * whole shape. The matching paint function works per point of skin, choosing by patch first and
 * then by position, normal or uv. The Species functions at the end tie the two together with coats
 * and fittings, so a change to a head's measures also moves the parts that the model derives from
 * it.
 */
#include <cmath>

#include "content/models/creatures/species.h"

namespace zul {
namespace {

using enum Coat::Markings;

Shape tailFan(float z, float length, float spreadDegrees, float notch) {
  return covered(Patch::Tail, fan(length, 0.07f, spreadDegrees, notch, 3).move({0, 0, z}));
}

Shape piranhaModel(const Head& head) {
  // The trunk's sections run from the tail forwards and stop short of the head, which trunk
  // receives separately. A section without radii closes the end to a point.
  const Shape body = trunk(head, {{{0, 0, -0.56f}}, {{0, 0, -0.46f}, 0.06f, 0.1f}, {{0, 0.02f, -0.14f}, 0.24f, 0.38f}});
  const Vec3 jaw(0, -0.19f, 0.5f);
  Shape teeth;
  for (const float degrees : {10.0f, 31.0f, 52.0f, 73.0f}) {
    const Vec2 round = onCircle(degrees);
    // Teeth stand on an ellipse round the jaw's centre and shrink towards the back: at 10 degrees
    // the height is 0.17 - 10 / 1500 = 0.163, at 73 degrees 0.121. Only one side is made here; the
    // mirror below doubles the four to eight.
    teeth.add(spike(jaw + Vec3(0.245f * round.y, 0, 0.285f * round.x), {0, 0.17f - degrees / 1500, 0.01f}, 0.046f));
  }
  const Shape bowl = lathe(curve({{0, -0.65f}, {0.65f, -0.5f}, {1, -0.05f}, {0.9f, 0.12f}}, 2), 14);
  return Shape{
      body,
      eyes(head, 0xE8402AU, 0.75f),
      covered(Patch::Head, Shape(bowl).scale({0.3f, 0.33f, 0.34f}).move(jaw)),
      ball({0.275f, 0.075f, 0.31f}, 10).paint(kThroat).move(jaw + kUp * 0.02f),
      teeth.paint(0xFFFFFFU).mirror(),
      crest({{0.02f, 0.4f}, {-0.35f, 0.15f}}, {{-0.02f, 0.5f}, {-0.2f, 0.7f}, {-0.3f, 0.48f}, {-0.45f, 0.26f}}),
      crest({{0, -0.35f}, {-0.38f, -0.1f}}, {{-0.05f, -0.45f}, {-0.26f, -0.53f}, {-0.46f, -0.2f}}, 6),
      tailFan(-0.44f, 0.46f, 44, 0.35f),
      sideFins({0.29f, -0.14f, 0.2f}, 0.36f)}
      .sway(tailWave(0.1f, {0.24f, 0, 0}));
}

Ink piranhaPaint(const Spot& spot, const Coat& coat) {
  if (spot.onFin()) return rayed(spot, coat).with(kNavy, 0.7f * ramp(spot.uv.y, 0.8f, 0.9f));
  // The lower jaw is the piece that piranhaModel puts on Patch::Head, so it takes the plain belly
  // colour without any shading.
  if (spot.patch == Patch::Head) return coat.belly;
  return countershaded(spot, coat, -0.2f, 0.22f);
}

Shape clownfishModel(const Head& head) {
  const Shape body = trunk(head, {{{0, 0, -0.6f}}, {{0, 0, -0.5f}, 0.07f, 0.12f}, {{0, 0, -0.12f}, 0.26f, 0.32f}});
  return Shape{body,
               eyes(head, 0xB5651DU),
               smile(body, head.centre),
               crest({{0.1f, 0.33f}, {-0.18f, 0.26f}, {-0.44f, 0.1f}},
                     {{0.1f, 0.42f}, {-0.04f, 0.55f}, {-0.2f, 0.45f}, {-0.38f, 0.47f}, {-0.5f, 0.22f}}, 12),
               crest({{-0.12f, -0.28f}, {-0.42f, -0.1f}}, {{-0.16f, -0.38f}, {-0.35f, -0.43f}, {-0.48f, -0.2f}}, 6),
               tailFan(-0.48f, 0.42f, 42, 0),
               sideFins({0.3f, -0.1f, 0.15f}, 0.38f)}
      .sway(tailWave(0.15f, {0.24f, 0, 0}));
}

Ink clownfishPaint(const Spot& spot, const Coat& coat) {
  if (spot.onFin()) return rayed(spot, coat).with(coat.mark, ramp(spot.uv.y, 0.8f, 0.84f));
  // The cosine bows the bands forwards at mid-height: the one at 0.27 lies at z = 0.305 where y is
  // 0, but at about 0.235 where y is 0.35 above or below.
  const float z = spot.at.z - 0.035f * std::cos(spot.at.y * 9);
  // The three bands lie far enough apart that their masks can be added without overlapping.
  const auto bands = [z](float extra) {
    return band(z, 0.27f, 0.06f + extra) + band(z, -0.12f, 0.065f + extra) + band(z, -0.46f, 0.03f + extra);
  };
  // Order matters: the wider bands go down first in the mark colour, and the narrower ones cover
  // their middle, leaving a rim on both sides.
  return coat.back.with(coat.fin, spot.underside(-0.3f, 0.6f))
      .with(coat.mark, bands(0.024f))
      .with(coat.belly, bands(0));
}

Shape tunaModel(const Head& head) {
  const Shape body = trunk(head, {{{0, 0, -0.76f}}, {{0, 0, -0.66f}, 0.05f, 0.05f}, {{0, 0, -0.25f}, 0.23f, 0.27f}});
  Shape finlets;
  for (int i = 0; i < 4; ++i) {
    finlets.add(spike({0, 0.2f - 0.047f * i, -0.35f - 0.08f * i}, {0, 0.12f, -0.08f}, 0.04f, 4));
  }
  // Holds the upper half of the tail and the upper trim with its finlets. The flipped copy in the
  // returned shape supplies the lower half, so anything added here appears below as well.
  Shape upper{covered(Patch::Tail, blade(0.48f, 0.1f, 0.27f).move({0, 0, -0.7f})),
              covered(Patch::Trim, Shape{blade(0.36f, 0.085f, 0.26f, 0.4f, 4).move({0, 0.22f, -0.2f}), finlets})};
  // The second use of `upper` is scaled on a copy, because scale changes the shape it is called
  // on.
  return Shape{body,
               eyes(head, kOcean),
               smile(body, head.centre, {.drop = 9, .halfWidth = 22, .opening = 12}),
               upper,
               Shape(upper).scale({1, -1, 1}),
               crest({{0.1f, 0.32f}, {-0.14f, 0.26f}}, {{0.08f, 0.38f}, {-0.02f, 0.54f}, {-0.15f, 0.33f}}, 6),
               flippers(blade(0.44f, 0.09f, 0.3f), {0.27f, -0.05f, 0.15f}, 100, 10)}
      .sway(tailWave(-0.05f, {0.22f, 0, 0}, 1.8f));
}

Ink tunaPaint(const Spot& spot, const Coat& coat) {
  if (spot.patch == Patch::Trim) return coat.fin;
  if (spot.onFin()) return coat.back.with(coat.fin, ramp(spot.uv.y, 0.35f, 0.9f));
  // The squared height bends the gill line back: it crosses z = 0.28 at y = 0, but z = 0.216 at y
  // = 0.2. The second factor fades it out where the skin faces upwards.
  const float gill = band(spot.at.z + 1.6f * spot.at.y * spot.at.y, 0.28f, 0.007f) * under(spot.normal.y, 0.6f);
  // Chosen by the normal rather than by height, so the stripe keeps to the same turn of the flank
  // as the body narrows. It fades out near z = 0.3, before the face.
  const float flank = band(spot.normal.y, 0.12f, 0.09f, 0.05f) * under(spot.at.z, 0.3f, 0.1f);
  return countershaded(spot, coat, 0.03f, 0.1f).with(coat.fin, flank).with(kNavy, 0.45f * gill);
}

Shape pufferfishModel(const Head& head) {
  const Shape body = trunk(head, {{{0, 0, -0.56f}}, {{0, 0, -0.42f}, 0.2f}, {{0, 0, -0.2f}, 0.43f}});
  Shape prickles;
  constexpr int kPrickles = 74;
  for (int i = 0; i < kPrickles; ++i) {
    // Equal steps along z give equal areas on a sphere, and the golden angle of 137.5 degrees in
    // the next line keeps neighbours from lining up. This spreads the prickles evenly, but only
    // while the head's three radii are equal.
    const float ahead = 1 - 2 * (i + 0.5f) / kPrickles;
    const Vec3 out(onCircle(137.5f * i) * std::sqrt(1 - ahead * ahead), ahead);
    const bool underHat = out.y > 0.8f && out.z > -0.45f;
    // Leaves the face, the tail's root and the place for a hat bare. Of the 74 steps, 0 to 16 lie
    // too far forward (step 16 has ahead = 0.554) and 70 to 73 too far back.
    if (ahead > 0.55f || ahead < -0.9f || underHat) continue;
    // Roots start at 0.48 from the centre, inside the head's radius of 0.53, so no gap shows at
    // the skin.
    prickles.add(spike(head.centre + out * 0.48f, out * 0.22f, 0.055f));
  }
  const auto puff = [&](Vec3 point) {
    // Points move straight out from the head's centre, by 0.07 of their distance at most. The
    // ramps bring this to nothing from z = 0.4 forwards and from y = 0.5 upwards, which holds the
    // front and the top still.
    return Swing{(point - head.centre) * (0.07f * ramp(point.z, 0.4f, 0) * ramp(point.y, 0.5f, 0.1f))};
  };
  return Shape{body,
               eyes(head, kKelp),
               smile(body, head.centre, {.drop = 12, .halfWidth = 13, .opening = 15, .smile = 2}),
               covered(Patch::Trim, prickles),
               tailFan(-0.5f, 0.36f, 40, 0).sway(tailWave(-0.45f, {0.8f, 0, 0})),
               sideFins({0.49f, -0.08f, 0.24f}, 0.32f)}
      .sway(puff);
}

Ink pufferfishPaint(const Spot& spot, const Coat& coat) {
  if (spot.patch == Patch::Trim) return coat.back.with(coat.belly, ramp(spot.uv.y, 0, 0.6f));
  return spot.onFin() ? rayed(spot, coat) : countershaded(spot, coat, -0.08f, 0.08f);
}

Shape goldfishModel(const Head& head) {
  const Motion wave = tailWave(0.15f, {0.17f, 0, 0}, 3.6f);
  Shape fish = trunk(head, {{{0, 0.04f, -0.36f}}, {{0, 0.04f, -0.27f}, 0.1f, 0.12f}, {{0, 0, 0}, 0.3f, 0.34f}});
  // Traced while the fish is still only a trunk. surfacePoint takes the furthest hit, so fins or
  // eyes added earlier could catch the rays and pull the mouth off the skin.
  const Shape mouth = smile(fish, head.centre, {.drop = 15, .halfWidth = 18, .opening = 16, .smile = 4});
  // The warp comes before the turns because it works along the fan's own axes: a ripple across the
  // rays that grows with z, and a droop by the square of z, about 0.12 at z = 0.74.
  const Shape veil = fan(0.74f, 0.06f, 36, 0.22f, 4)
                         .warp([](Vec3 p) { return p + Vec3(0.05f * p.z * std::sin(p.y * 18), -0.22f * p.z * p.z, 0); })
                         .turnZ(-22)
                         .turn({2, -30, 0})
                         .move({0.03f, 0.04f, -0.2f});
  // The nextMaterial calls split the fish into trunk, crest with side fins, eyes with mouth, and
  // one part for each veil. goldfish() lists three finishes and two loose parts to match, so keep
  // the order and both counts in step.
  fish.nextMaterial()
      .add(crest({{0.14f, 0.35f}, {-0.04f, 0.28f}, {-0.24f, 0.12f}},
                 {{0.12f, 0.45f}, {-0.06f, 0.7f}, {-0.3f, 0.62f}, {-0.38f, 0.32f}}, 10))
      .add(sideFins({0.3f, -0.17f, 0.3f}, 0.42f));
  fish.nextMaterial().add(eyes(head, kLagoon)).add(mouth);
  fish.nextMaterial().add(covered(Patch::Tail, veil));
  // Starts again from the plain veil, since covered expects uv from 0 to 1 and would squeeze an
  // already placed piece a second time.
  return fish.nextMaterial().add(covered(Patch::Tail, veil).scale({-1, 1, 1})).sway(wave);
}

Ink goldfishPaint(const Spot& spot, const Coat& coat) {
  if (spot.onFin()) return rayed(spot, coat).with(coat.belly, ramp(spot.uv.y, 0.7f, 1.05f));
  // Overlapping scales: rows of arcs, every other one shifted by half.
  const float row = spot.at.z / 0.085f;
  // The arc repeats nine times over the tile's width, which is one side of the body. Adding half
  // of the row's number shifts each following row by half a scale.
  const float arc = std::abs(std::sin(kPi * (spot.uv.x * 9 + 0.5f * std::floor(row))));
  // Within a row the rim lies at 0.9 where the arc is 0 and at 0.1 where it is 1, which draws the
  // curved edge of a scale. The last factor keeps the face plain.
  const float rim = band(row - std::floor(row), 0.9f - 0.8f * arc, 0.11f, 0.07f) * under(spot.at.z, 0.34f);
  return countershaded(spot, coat, -0.45f, 0.4f).with(coat.belly, 0.5f * rim);
}

Shape eelModel(const Head& head) {
  const float y = head.centre.y;
  const Shape body = trunk(head,
                           {{{0, y, -1.42f}},
                            {{0, y, -1.28f}, 0.035f, 0.055f},
                            {{0, y, -1}, 0.075f, 0.1f},
                            {{0, y, -0.7f}, 0.1f, 0.135f},
                            {{0, y, -0.4f}, 0.125f, 0.15f},
                            {{0, y, -0.1f}, 0.14f, 0.175f},
                            {{0, y, 0.2f}, 0.165f, 0.185f}},
                           14);
  // The eel is built straight at the height of its head and bent once complete, so crest, fins and
  // mouth stay attached. Nothing moves ahead of z = 0.42; further back the body sinks by up to
  // 0.46, and the tail climbs 0.36 again, ending 0.1 lower than it was built.
  const auto dip = [](Vec3 p) {
    return p + kUp * (0.36f * ramp(p.z, -0.35f, -1.3f) - 0.46f * ramp(p.z, 0.42f, -0.45f));
  };
  // The phase changes along z, so bends run through the body instead of swinging it as one piece.
  // The swing is 0 from z = 0.35 forwards, which steadies the head.
  const auto slither = [](Vec3 point) { return Swing{kRight * (0.2f * ramp(point.z, 0.35f, -0.6f)), -4.6f * point.z}; };
  return Shape{
      body, eyes(head, kSun, 0.15f),
      smile(body, head.centre, {.drop = 5, .halfWidth = 44, .opening = 19, .smile = 6, .teeth = 3}),
      crest({{0.18f, y + 0.15f}, {-0.6f, y + 0.1f}, {-1.36f, y}},
            {{0.1f, y + 0.25f}, {-0.35f, y + 0.33f}, {-0.8f, y + 0.28f}, {-1.25f, y + 0.23f}, {-1.56f, y}}, 24),
      sideFins({0.15f, y - 0.06f, 0.24f}, 0.22f)}
      .warp(dip)
      .sway(slither);
}

Ink eelPaint(const Spot& spot, const Coat& coat) {
  return spot.onFin() ? rayed(spot, coat) : countershaded(spot, coat, -0.4f, 0.1f);
}

}  // namespace

// The nose fitting follows from the head: centre 0.24 plus radius 0.46 puts the front at z = 0.70,
// and the nose sits at 0.71. Move it along when the head changes.
Species piranha() {
  return {.name = "piranha",
          .head = {{0, 0.03f, 0.24f}, {0.33f, 0.48f, 0.46f}, 0.14f, 0.15f},
          .model = piranhaModel,
          .paint = piranhaPaint,
          .coats = {{{0x4F7391U, 0xF5472FU, 0xF5472FU, 0xC9E6F2U, Freckles},
                     {0x3FA845U, 0xFFD93CU, 0xFFB02EU, 0x155C34U, Stripes},
                     {0x6B3FC4U, 0xFF7BC0U, 0x4FE3E8U, 0xE5C8FFU, Dots}}},
          .strokes = 2.8f,
          .back = {{0, 0.3f, -0.1f}, 0.3f, -15},
          .hatRoom = 1.18f,
          .nose = Fitting{{0, 0.03f, 0.71f}, 0.14f},
          .chin = Fitting{{0, -0.36f, 0.72f}, 0.14f, 20}};
}

// The coats name no markings, because clownfishPaint draws its own bands in the belly and mark
// colours.
Species clownfish() {
  return {.name = "clownfish",
          .head = {{0, 0, 0.3f}, {0.34f, 0.39f, 0.44f}},
          .model = clownfishModel,
          .paint = clownfishPaint,
          .coats = {{{0xFF701AU, 0xFFFFFFU, 0xFFA030U, 0x1A1A2AU},
                     {0x2B2D45U, 0xFFFFFFU, 0xFFC93CU, 0x10101AU},
                     {0xF0408CU, 0xFFF09AU, 0xFF9CC8U, 0x5A1E78U}}},
          .strokes = 2.6f,
          .back = {{0, 0.26f, -0.08f}, 0.3f, -8},
          .hatRoom = 1.14f};
}

Species tuna() {
  return {.name = "tuna",
          .head = {{0, 0, 0.22f}, {0.32f, 0.37f, 0.6f}, 0.135f, 0.1f},
          .model = tunaModel,
          .paint = tunaPaint,
          .coats = {{{0x2346B8U, 0xE6F2FAU, 0xFFD21FU, 0},
                     {0x19B58FU, 0xF4FFE6U, 0xFF8A3DU, 0x0B4A4FU, Stripes},
                     {0xC42B4AU, 0xFFE9E0U, 0x7FE3E8U, 0xFFC2B8U, Freckles}}},
          .strokes = 3,
          .rock = {0, 2, 0},
          .back = {{0, 0.25f, -0.1f}, 0.3f, -8},
          .hatRoom = 1.3f,
          .nose = Fitting{{0, -0.02f, 0.82f}, 0.14f}};
}

// The head must stay a sphere, as pufferfishModel sets its prickles at one distance in all
// directions.
Species pufferfish() {
  return {.name = "globe",
          .head = {{0, 0, 0.08f}, Vec3(0.53f), 0.17f, 0.15f, 28},
          .model = pufferfishModel,
          .paint = pufferfishPaint,
          .coats = {{{0xF7B92BU, 0xFFF6DCU, 0xFF8A3DU, 0x8A4A1EU, Dots},
                     {0x5C5CE8U, 0xF0F0FFU, 0xFFD93CU, 0xFFFFFFU, Freckles},
                     {0xFF6FA8U, 0xFFEFF5U, 0x8E6BE8U, 0xB02A78U, Stripes}}},
          .strokes = 2,
          .rock = {0, 0, 5},
          .back = {{0, 0.35f, -0.26f}, 0.34f, -35}};
}

Species goldfish() {
  return {.name = "gold",
          .head = {{0, 0, 0.34f}, {0.37f, 0.4f, 0.42f}, 0.16f, 0.12f},
          .model = goldfishModel,
          .paint = goldfishPaint,
          .coats = {{{0xFF9A12U, 0xFFE680U, 0xFF6A1FU, 0},
                     {0xFFF8F0U, 0xFFE3D6U, 0xFF5E4CU, 0xF03A22U, Blotches},
                     {0x352C66U, 0x9C8CF0U, 0x7A4FE0U, 0}}},
          .strokes = 1.8f,
          .back = {{0, 0.27f, 0.02f}, 0.29f, -18},
          .hatRoom = 1,
          .finishes = {{.gloss = 0.7f}, {.gloss = 0.3f}, {.gloss = 0.5f}},
          .looseParts = 2};
}

// The hat has a fitting of its own, at y = 0.39, slightly below the head's top at 0.22 + 0.22 =
// 0.44, so that it sits down over the head.
Species eel() {
  return {.name = "eel",
          .head = {{0, 0.22f, 0.48f}, {0.22f, 0.22f, 0.38f}, 0.1f, 0.1f},
          .model = eelModel,
          .paint = eelPaint,
          .coats = {{{0x4FA832U, 0xEAF58CU, 0xD9F03CU, 0x1F5C2AU, Freckles},
                     {0x2A48D9U, 0xFFE03CU, 0xFFD21FU, 0},
                     {0xFFF3E0U, 0xFFE0C2U, 0xFF8A3DU, 0xD9342BU, Stripes}}},
          .strokes = 1.9f,
          .back = {{0, 0.13f, 0}, 0.23f, -36},
          .hat = Fitting{{0, 0.39f, 0.46f}, 0.19f}};
}

}  // namespace zul
