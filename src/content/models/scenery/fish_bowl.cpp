/*
 * Turns the scene into a toy fish bowl: a Theme of plastic toys and sweet-coloured pebbles and,
 * added by a separate call, the bowl round it. addBowlModel gets the glass from bowlShape, which
 * sweeps the rounded square of aroundBowl up a bulging profile. The room pattern is papered on it,
 * so the drawing in room and the uv set in bowlShape have to agree.
 */
#include <cmath>

#include "content/models/scenery/building.h"
#include "content/models/scenery/pieces.h"
#include "engine/core/text.h"
#include "engine/engine.h"

namespace zul {
namespace {

constexpr unsigned kSweets[] = {0xFF9CC8, 0x6CD0F4, 0xFFE070, 0xB49CF8, 0xFFF4F0, 0x84E8C0};

Ink sweet(int index) {
  return kSweets[index % 6];
}

// Aquarium gravel is dyed strongly, so that the floor stays darker than the pastel toys that stand on it.
Ink gravel(Vec2 uv) {
  constexpr unsigned kDyes[] = {0xE8508CU, 0x3098E0U, 0xF0B830U, 0x8860E0U, 0x38B880U, 0xF07E40U};
  const CellHit pebble = tilingCell(uv, 14);
  // The shade picks the dye: 0.5 gives index 3. The % 6 brings a shade of exactly 1 back to index
  // 0.
  const Ink ink =
      Ink(kDyes[static_cast<int>(pebble.shade * 6) % 6]).with(0xF0E4F4U, 0.15f).shaded(1 - 0.35f * pebble.distance);
  // Darkens the gaps, most at a cell's border and not at all from 0.16 inwards. The 0.72 does the
  // same to corners far from the centre, which rounds the pebbles off.
  return ink.with(0x4C3C78U, 0.85f * ramp(std::min(pebble.border, 0.72f - pebble.distance), 0.16f, 0));
}

// How high the room shows on the glass, so that all of it is seen from under the water.
constexpr float kRoomHeight = 20;

// A sitting room, out of focus, with a cat that takes an interest. It is 100 units wide and 34 high.
Ink room(Vec2 uv) {
  const Vec2 at(uv.x * 100, uv.y * 34);
  const auto slab = [&](Vec2 middle, Vec2 half) {
    return band(at.x, middle.x, half.x, 0.7f) * band(at.y, middle.y, half.y, 0.7f);
  };
  // The cat is drawn as half a face and mirrored about x = 50, so an oval set off from the middle
  // comes out as a pair.
  const Vec2 face(std::abs(at.x - 50), at.y);
  const auto oval = [](Vec2 point, Vec2 middle, Vec2 half) {
    return under(glm::length((point - middle) / half), 1, 0.45f / std::min(half.x, half.y));
  };
  // Slanting sides that meet at height 21, 6.5 either side of the middle; at height 12 an ear
  // still spreads 5.3 each way. The ramp cuts them off below 10.
  const float ears = under(std::abs(face.x - 6.5f) * 1.7f + at.y, 21, 0.8f) * ramp(at.y, 10, 12);
  return Ink(0xFFE0B4U)
      .with(0xFFC8A0U, stripes(at.x, 5, 0.5f, 0.9f))
      .with(0xB87848U, under(at.y, 4, 0.8f))
      .with(0xFFFFFFU, slab({19, 15}, {10, 9}))
      .with(0x7CC8FFU, slab({14.6f, 15}, {3.6f, 7.6f}) + slab({23.4f, 15}, {3.6f, 7.6f}))
      .with(0xFFFFFFU, slab({19, 14}, {10, 0.6f}))
      .with(0xF0606CU, slab({7.5f, 15}, {2.4f, 10.5f}) + slab({30.5f, 15}, {2.4f, 10.5f}))
      .with(0x8E6BE8U, slab({69, 7.5f}, {1.2f, 4}) + slab({75, 7}, {1.2f, 3.5f}))
      .with(0x2FBF71U, slab({72, 8}, {1.3f, 4.5f}))
      .with(0x1F85C6U, oval(at, {88, 7}, {3, 4}))
      .with(0xFFF078U, slab({88, 14}, {6.5f - (at.y - 10) * 0.4f, 3.6f}))
      .with(0xF08A30U, ears + oval(face, {0, 9}, {11, 7.5f}))
      .with(0xFFF4E4U, oval(face, {2, 5}, {3.2f, 2.3f}))
      .with(0xE0F870U, oval(face, {4.6f, 10.4f}, {2.5f, 2.5f}))
      .with(kNavy, oval(face, {4.3f, 10.2f}, {1.2f, 2}))
      .with(0xF0607CU, oval(face, {0, 7}, {1.3f, 0.9f}))
      .with(0xFFFFFFU,
            0.5f * (band(at.x + at.y * 0.45f, 40, 1.1f, 0.15f) + band(at.x + at.y * 0.45f, 42.6f, 0.35f, 0.15f) +
                    band(at.x + at.y * 0.45f, 84, 0.7f, 0.15f)));
}

// The point of a rounded square round the bounds; `turn` is 0..1, and each side takes a quarter of it.
Vec3 aroundBowl(float bound, float turn, float outwards, float height) {
  // The bound must not be under 8, or the limits of the clamp cross. With no outwards, a side
  // stands at bound + 12 and the corners are arcs of radius 20. A turn of 1 gives side 4, a whole
  // circle, and so the same point as 0, which closes the sheet.
  const float side = std::floor(turn * 4);
  const float along = (turn * 4 - side) * 2 - 1;
  const Vec2 onSquare(along * (bound + 10), bound + 10);
  const Vec2 nearest = glm::clamp(onSquare, 8 - bound, bound - 8);
  const Vec2 point = nearest + glm::normalize(onSquare - nearest) * (20 + outwards);
  return turnAbout(kUp, 90 * side) * Vec3(point.x, height, point.y);
}

Shape bowlShape(float bound) {
  constexpr int kSteps = 128;
  constexpr float kHeight = 30;
  // The wall is at -2 by the floor, +3 at about three eighths of the height and -6.4 at the rim: a
  // belly with a drawn-in mouth.
  const auto bulge = [](float up) { return 5 * std::sin(up * 4.2f) - 2; };
  Shape glass = sheet(kSteps, 8, [&](float u, float v) { return aroundBowl(bound, u, bulge(v), v * kHeight); });
  // An even number of rooms on each side puts a cat in its middle.
  const float rooms = 2 * std::max(1.0f, std::round(bound / 50));
  // The cat sits at 0.5 of a pattern. A bound of 60 gives 2 rooms to a side, 8 in all; the middle
  // of the first side is at turn 0.125, and 0.125 * 8 + 0.5 = 1.5 lands on a cat.
  for (Vertex& vertex : glass.mesh.vertices) {
    // Above the room the wall's stripes run on, which only change across.
    vertex.uv = {vertex.uv.x * 4 * rooms + 0.5f, std::min(vertex.uv.y * kHeight / kRoomHeight, 0.98f)};
  }
  // A tube that follows the glass at one height, since it takes its offset from the same bulge.
  // The second hoop marks the water's surface.
  const auto hoop = [&](float up, float thickness) {
    return sheet(kSteps, 4, [&](float u, float v) {
      const Vec2 round = onCircle(360 * v) * thickness;
      return aroundBowl(bound, u, bulge(up) + round.x, up * kHeight + round.y);
    });
  };
  Shape bowl = Shape{glass, hoop(1, 1.2f).paint(kFoam), hoop(kWaterDepth / kHeight, 0.4f).paint(kFoam)}.twoSided();
  // Facing down, the glass takes neither sun nor caustics: the room beyond it is lit by its own lamps.
  for (Vertex& vertex : bowl.mesh.vertices) vertex.normal = -kUp;
  return bowl;
}

// Modelled about 3.5 high and scaled to the height asked for. The sway comes after the scaling,
// because it is given the finished height.
Shape plasticPlant(float height, Ink ink) {
  const Shape whorl = pillow({{0, 0}, {0.22f, 0.5f}, {0, 0.8f}, {-0.22f, 0.5f}}, 0.08f, 1).turnX(55).ring(4);
  Shape plant = rod({}, {0, 3.2f, 0}, 0.05f, 4);
  // Whorls shrink from 1.25 to 0.73 on the way up, and each is turned 45 degrees further, so that
  // its leaves stand over the gaps of the one below.
  for (int level = 0; level < 5; ++level) {
    const auto up = static_cast<float>(level);
    plant.add(Shape(whorl).scale(1.25f - 0.13f * up).turnY(45 * up).move({0, 0.4f + 0.66f * up, 0}));
  }
  return swaying(graded(plant, ink.shaded(0.85f), ink.with(kFoam, 0.4f)).scale(height / 3.5f), height, height * 0.05f);
}

Shape plasticGrove() {
  return {plasticPlant(10, 0xFF48A8U), plasticPlant(7, 0x18C8F0U).move({3, 0, 1}),
          plasticPlant(5.5f, 0xFF9A28U).move({-1.5f, 0, 2.8f})};
}

Shape rainbow() {
  constexpr unsigned kBands[] = {kViolet, kLagoon, kKelp, kSun, kCoral};
  Shape all;
  float radius = 4.3f;
  for (const unsigned ink : kBands) {
    // Four sides and a start at 45 degrees give each band an oblong section about 0.35 wide, the
    // step by which radius grows, so neighbours just touch.
    all.add(sheet(12, 4, [&](float u, float v) {
              const Vec2 round = onCircle(360 * v + 45) * Vec2(0.25f, 0.8f);
              return Vec3(onCircle(180 * u) * (radius + round.x) * Vec2(1, 1.35f), round.y);
            }).paint(ink));
    radius += 0.35f;
  }
  return all.add(strewn(3, 0.9f, [](int) { return ball(0.85f, 7).paint(kFoam); }).move({5, 0.35f, 0}).mirror());
}

// A toy diver, who waves.
Shape diver() {
  const auto arm = [](Vec3 hand) {
    return Shape{tube({{0.6f, 3.7f, 0}, {1.4f, 3.5f, 0}, hand}, 0.36f, 0.3f, 6, 2).paint(kOrange),
                 ball(0.42f, 6).paint(kNavy).move(hand)};
  };
  // The swing grows with height from 3.6 up, so the hand waves while the shoulder, at 3.7, hardly
  // leaves the body.
  const Shape waving = arm({1.9f, 4.7f, 0.2f}).sway([](Vec3 point) {
    return Swing{{0.45f * ramp(point.y, 3.6f, 5), 0, 0}};
  });
  const Shape leg = {rod({0.45f, 0.3f, 0}, {0.4f, 2.4f, 0}, 0.4f).paint(kOrange),
                     ball({0.45f, 0.4f, 0.7f}, 6).paint(kNavy).move({0.45f, 0.25f, 0.2f})};
  return withGlow({Shape(leg).mirror(), ball({0.95f, 1.25f, 0.75f}, 8).paint(kOrange).move({0, 3, 0}), waving,
                   arm({1.5f, 2.4f, 0.3f}).scale({-1, 1, 1}), graded(ball(1.15f, 12), kGold).move({0, 5, 0}),
                   torus(0.66f, 0.13f, 10, 4).turnX(90).paint(kDarkTimber).move({0, 5, 1.02f}),
                   cylinder(0.5f, 1.8f, 8).paint(kSteel).move({0, 2.2f, -0.9f})},
                  pane(circleOutline(0.6f, 10), kAqua, {0, 5, 1.1f}));
}

Shape pagoda() {
  // A lathe of four sides makes a square roof; the turn of 45 degrees lines its edges up with the
  // box and the posts.
  const Shape eaves = lathe({{0, 0}, {4.6f, 0.35f}, {2.8f, 0.9f}, {1.2f, 2}}, 4).turnY(45).facet().paint(0x20B8C8U);
  return withGlow({cylinder(0.35f, 5, 6).paint(kRuby).move({2, 0, 2}).ring(4), Shape(eaves).move({0, 4.7f, 0}),
                   box({2.8f, 2, 2.8f}).paint(kRuby).move({0, 7, 0}), Shape(eaves).scale(0.75f).move({0, 7.8f, 0}),
                   cone(1, 2.4f, 6).paint(kGold).move({0, 9, 0})},
                  {ball({0.6f, 0.75f, 0.6f}, 7).paint(kLamplight).move({0, 4, 0}),
                   pane(circleOutline(0.45f, 8), kLamplight, {0, 7.15f, 1.4f}).ring(4)});
}

Shape pebble(Vec3 radii, int index) {
  return graded(ball(radii, 7), sweet(index)).turnY(180 * hashed(index)).move({0, radii.y * 0.4f, 0});
}

Shape pebbleBank() {
  return {lined(9, -2,
                [](int i) {
                  return pebble({1.6f, 0.8f, 1.2f}, i);
                }),
          lined(7, -5, [](int i) {
            // The numbers give colours 2, 1, 0, 5 and so on, so the back row runs through the
            // sweets the opposite way from the front one.
            return pebble({2.2f, 1.4f, 1.8f}, i * 5 + 2);
          })};
}

Shape marbles() {
  return withGlow(strewn(4, 3.5f,
                         [](int i) {
                           return pebble({0.9f, 0.35f, 0.7f}, i);
                         }),
                  strewn(2, 2, [](int i) {
                    return graded(ball({0.5f, 0.25f, 0.5f}, 8), i ? 0xF048C8U : 0x18B8F8U, kFoam).move({1.5f, 0.1f, 0});
                  }));
}

Shape plasticGrass() {
  return strewn(4, 3, [](int i) { return tuft(7, 1.7f, 0.25f, i % 2 ? 0x8E4BE8U : 0x108CE0U, i % 2 ? kPink : kAqua); });
}

}  // namespace

void addBowlModel(SceneObject& object, float bound) {
  const Material* glass =
      patternMaterial(object.engine().assets(), {"room", room, 1}, {.glow = 0.6f, .gloss = 0, .rim = 0});
  // The shape depends on the bound, so the bound is part of the name and bowls of different size
  // do not share one.
  addModel(
      object, "bowl " + toText(bound), [bound] { return bowlShape(bound); }, glass)
      .castsShadow = false;
}

// The rainbow's solids are two posts and a box from 5.4 to 7.4 up, which leaves the way through
// under the arch open.
Theme fishBowlTheme() {
  return {
      .water = waterTint(0xF4FFFF, 0xA4E4F4, 0x6CC4EC),
      .floor = {"bowl gravel", gravel, 9, 384},
      .grain = kRockGrain,
      .edge = {"pebble bank", pebbleBank},
      .landmarks = {{"plastic grove", plasticGrove},
                    {"rainbow",
                     rainbow,
                     {post(0.8f, 4, {-4.8f, 0}), post(0.8f, 4, {4.8f, 0}), Collider::box({7, 2, 1.1f}, {0, 6.4f, 0})}},
                    {"toy diver", diver, {post(0.9f, 6)}, 0.6f},
                    {"pagoda", pagoda, stilts(2, 0.35f, 4.8f, {4.6f, 3.6f, 4.6f})}},
      .undergrowth = {{"marbles", marbles}, {"plastic grass", plasticGrass}},
  };
}

}  // namespace zul
