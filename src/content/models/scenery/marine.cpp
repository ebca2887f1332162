/*
 * Models the reef map's scenery and gathers it as data. Small builders for corals, sponges, rocks
 * and grass return shapes rooted at y = 0, and larger pieces combine them through the shared
 * arranging helpers. Seeds and indices are fixed in the code, not drawn at random. marineTheme,
 * the one function visible outside, stores plain pointers to the argument-free builders, so a
 * shape is modelled only when its pointer is called.
 */
#include <cmath>

#include "content/models/scenery/nature.h"

namespace zul {
namespace {

constexpr unsigned kReefRock = 0x7A7FB8, kReefTop = 0xE8B4B8;
constexpr unsigned kCoralColours[] = {0xB57BF0, 0xFFD24A, 0x4FD8E0, 0xFF7F9C, 0xFF9A5A};

// Wraps round, so callers may pass a running count: reefCrown's 6 gives colour 1. The index must
// not be negative.
Ink coralColour(int index) {
  return kCoralColours[index % 5];
}

Shape staghorn(Ink ink, int forks, int seed) {
  return graded(branching(0.62f, 0.2f, forks, seed), ink.shaded(0.75f), ink.with(kFoam, 0.35f));
}

Shape brainCoral(Ink ink) {
  return graded(lathe({{0.8f, 0}, {0.95f, 0.35f}, {0.62f, 0.8f}, {0, 1}}, 8).smooth(), ink.shaded(0.8f),
                ink.with(kFoam, 0.3f));
}

Shape tableCoral(Ink ink) {
  const Shape table =
      graded(lathe({{0.2f, 0}, {0.25f, 0.5f}, {1.1f, 0.85f}, {1, 1}, {0, 0.92f}}, 8), ink.shaded(0.7f), ink);
  // The copy is 1.5 times as tall and 0.65 as wide, so the two plates sit at different heights
  // where they overlap.
  return {table, Shape(table).scale({0.65f, 1.5f, 0.65f}).move({0.55f, 0, 0.3f})};
}

Shape seaFan(Ink ink) {
  Outline edge = {{0, 0}};
  // Thirteen points from 24 to 156 degrees, even about the vertical, with radii that alternate to
  // scallop the rim. The outline starts at the origin, so the fan narrows to its root.
  for (int i = 0; i <= 12; ++i) edge.push_back(onCircle(24 + 11.0f * static_cast<float>(i)) * (i % 2 ? 2.1f : 1.85f));
  Shape fan = plate(edge).twoSided().paint([&](Vec3 point) {
    return ink.shaded(0.6f).with(ink.with(kFoam, ramp(glm::length(point), 1.8f, 2.6f)), glm::length(point));
  });
  return swaying(fan, 2, 0.2f);
}

Shape sponges(Ink ink) {
  // The profile climbs the outside to 1.8, turns in at the lip and drops to the axis at 1, which
  // leaves a mouth 0.8 deep.
  const Shape pipe = lathe({{0.2f, 0}, {0.34f, 1}, {0.3f, 1.8f}, {0.2f, 1.8f}, {0, 1}}, 6);
  // Each pipe leans before strewn gives it a heading, so they lean different ways.
  return strewn(4, 0.6f, [&](int) { return graded(Shape(pipe).turnX(9), ink.shaded(0.65f), ink.with(kFoam, 0.2f)); });
}

Shape coral(int index) {
  const Ink ink = coralColour(index);
  // All four kinds are built and one is kept. Kind goes by 4 and colour by 5, so a pairing comes
  // back only after 20 indices.
  const Shape kinds[] = {staghorn(ink, 2, index), brainCoral(ink), seaFan(ink), sponges(ink)};
  return kinds[index % 4];
}

Shape boulder(Vec3 radii, int seed) {
  return rock(radii, seed, kReefRock, kReefTop);
}

Shape seaGrass(int) {
  return tuft(5, 1.3f, 0.16f, 0x157A78U, 0x52CFA8U);
}

Shape coralGarden() {
  return {boulder({1.7f, 0.5f, 1.5f}, 1), strewn(5, 2.4f, coral), starfish(kCoral).move({4, 0, 1}),
          seaGrass(0).move({-3.5f, 0, 1.5f})};
}

Shape spongeBed() {
  const Shape anemone = tuft(9, 1, 0.2f, 0x7A4FD0U, 0x9CFFF0U);
  return withGlow({sponges(kCoralColours[0]), tableCoral(kCoralColours[4]).move({1.7f, 0, 0.6f}),
                   brainCoral(kCoralColours[3]).scale(0.7f).move({-1, 0, 1})},
                  {Shape(anemone).move({0.3f, 0, -1.6f}), Shape(anemone).scale(0.7f).move({-3, 0, -1})});
}

Shape boulders() {
  // strewn puts index 0 in the middle, so the largest boulder stands there and they shrink
  // outwards: the last has radii divided by 3.8.
  return {strewn(5, 4, [](int i) { return boulder(Vec3(1.3f, 0.8f, 1) / (1.0f + 0.7f * static_cast<float>(i)), i); }),
          strewn(3, 2.5f, seaGrass).move({1.4f, 0, 0}), starfish(kViolet).move({-3, 0, -2})};
}

Shape kelpGrove() {
  return {strewn(4, 3.6f, [](int) { return kelp(10, 0x14705CU, 0x8CCB52U); }), boulder({1, 0.5f, 0.8f}, 4)};
}

Shape coralTree() {
  return {staghorn(kCoralColours[3], 3, 1).scale(3.1f), tableCoral(kCoralColours[2]).scale(1.6f).move({2.6f, 0, 1}),
          seaFan(kCoralColours[0]).scale(1.7f).turnY(40).move({-2.4f, 0, 1}),
          sponges(kCoralColours[1]).scale(1.5f).move({0, 0, -2.4f})};
}

Shape rockArch() {
  Shape arch =
      tube({{-4.5f, -1, 0}, {-4.5f, 4, 0}, {-2, 7.4f, 0}, {2, 7.2f, 0}, {4.5f, 4, 0}, {4.5f, -1, 0}}, 1.1f, 1, 6, 2);
  // Comes before grained, so that the facets follow the roughened surface. The legs start at y =
  // -1 to keep their ends in the ground.
  arch.warp([](Vec3 point) { return point + (noise(point) - 0.5f) * 0.9f; });
  // Squeezed in z to fit the narrow crown, and set at 7.9 so that the roots sink into the rock.
  return {grained(arch, kReefRock), strewn(4, 1, coral).scale({1.4f, 1, 0.6f}).move({0, 7.9f, 0}),
          strewn(3, 1.6f, coral).move({5.6f, 0, 1})};
}

Shape reefCliff() {
  // Seven corals against the seven boulders of the cliff's front row, so each stands just behind
  // one, at the same x.
  return {cliff(15, kReefRock, kReefTop), lined(7, -3.6f, [](int i) { return coral(i).move({0, 0.5f, 0}); })};
}

Shape reefCrown() {
  return {lined(4, -9.3f,
                [](int i) {
                  // Starting at 3 gives sponges, staghorn, brain coral and sea fan: each kind
                  // once.
                  return coral(i + 3).scale(2.6f).move({0, 1.4f, 0});
                }),
          lined(2, -8.6f, [](int) { return kelp(12, 0x14705CU, 0x8CCB52U); })};
}

Shape wreck() {
  // Planks run along x, each in its own shade; the bow is at +x.
  const auto hullAt = [](float along, float up) {
    // The square root of `up` rounds the hull out from a keel of no width. The taper starts at
    // about 0.62 of the length and reaches zero at the bow, which closes it; the stern stays open.
    const float beam = 3.2f * std::sqrt(up) * std::min(1.0f, std::sqrt(2.6f * (1 - along))) * (0.7f + 0.5f * along);
    // The hull is 15 long at the keel and 19 at the rail. The rail is 5 high near the middle, 6.4
    // at the stern and 7.1 at the bow.
    return Vec3((along - 0.5f) * (15 + 4 * up), up * (5 + 7 * (along - 0.45f) * (along - 0.45f)), beam);
  };
  Shape side;
  for (int plank = 0; plank < 6; ++plank) {
    side.add(sheet(8, 1, [&](float u, float v) {
               return hullAt(u, (static_cast<float>(plank) + v) / 6);
             }).paint(plank == 5 ? Ink(kSun).shaded(0.85f) : Ink(kWood).shaded(plank % 2 ? 1 : 0.82f)));
  }
  Shape sail = sheet(6, 3, [](float u, float v) {
    // The hash is taken per column of the sheet, so the hem is ragged while the top stays straight
    // on the yard at y = 14.
    return Vec3((u - 0.5f) * 7, 14 - v * (4.4f + 1.5f * hashed(static_cast<int>(u * 6))), std::sin(v * 2.6f));
  });
  // The swing is zero at the yard and grows with the distance below it, so the sail stays
  // attached.
  sail.paint(kParchment).twoSided().sway([](Vec3 point) { return Swing{{0, 0, (14 - point.y) * 0.12f}, point.x}; });
  // Only the +z half is modelled. Its mirrored copy meets it along the keel, where the beam is
  // zero.
  const Shape ship = {Shape(side).add(Shape(side).scale({1, 1, -1})).twoSided(),
                      batten({4.4f, 7, 4.4f}).move({-7, 4.4f, 0}),
                      batten({5.2f, 0.4f, 5.2f}, kTimber).move({-7, 8, 0}),
                      batten({13, 0.3f, 4.6f}, kTimber).move({-1, 4.4f, 0}),
                      Shape{rod({0, 3, 0}, {0, 16.5f, 0}, 0.35f), rod({-4, 14, 0}, {4, 14, 0}, 0.2f),
                            rod({8, 6, 0}, {13, 8.4f, 0}, 0.25f), rod({5, 3, 0}, {5.5f, 9, 0}, 0.3f)}
                          .paint(kDarkTimber),
                      sail};
  // The step of 0.18 in z follows the hull, which widens by about that much for each 2.4 towards
  // the bow.
  const Shape portholes = {decal(circleOutline(0.42f, 8), kSun).move({-3, 3.7f, 2.7f}).row(3, {2.4f, 0, 0.18f}),
                           decal(rectangleOutline({0.9f, 1.1f}), kSun).move({-8, 6.7f, 2.25f}).row(2, {1.8f, 0, 0})};
  // Tilted after the portholes are joined on, so they stay on the hull, and before the move, so it
  // turns about its own origin.
  return withGlow(ship, portholes).turn({-6, 0, 7}).move({0, 1.2f, -9.5f});
}

}  // namespace

// Only the rock arch has solids, so the kelp and coral tree may also stand inside the open water.
// Its colliders follow the tube: posts at the legs' x of 4.5 either way, and a box across the top.
Theme marineTheme() {
  return {
      .water = waterTint(0x9CF0F0, 0x22B4DC, 0x1484BC),
      .floor = {"marine sand", [](Vec2 uv) { return rippledSand(uv, 0xDDB874U, 0xF8E4ACU); }, 14},
      .grain = kRockGrain,
      .edge = {"reef cliff", reefCliff},
      .skyline = {{"reef crown", reefCrown}, {"reef crown", reefCrown}, {"wreck", wreck}},
      .landmarks = {{"kelp grove", kelpGrove},
                    {"coral tree", coralTree},
                    {"rock arch",
                     rockArch,
                     {post(0.9f, 6, {-4.5f, 0}), post(0.9f, 6, {4.5f, 0}), Collider::box({8, 1.8f, 1.8f}, {0, 7, 0})}}},
      .undergrowth = {{"coral garden", coralGarden},
                      {"sponge bed", spongeBed},
                      {"boulders", boulders},
                      {"sea grass", [] { return strewn(6, 4.2f, seaGrass); }}},
      .openWater = 50,
  };
}

}  // namespace zul
