/*
 * Supplies the Theme of a shingle shore with two lighthouses, one on piles and one on land. tower
 * and lamp are modelled about their own foot, and pileLight and shoreLight set them in place with
 * kOnStilts or kOnShore. The beams are not part of those Shapes: addBeams hangs them on a child
 * object, from the same foot and scale, so that they turn while the tower stands still.
 */
#include "content/models/scenery/building.h"
#include "engine/engine.h"
#include "game/world/decoration.h"

namespace zul {
namespace {

constexpr unsigned kSlate = 0x586C88, kWrack = 0xA8B070, kPaintRed = 0xF04050;
// The lamp's height above the foot of a tower, and where the two kinds of tower stand.
constexpr float kLampHeight = 7.2f;
const Vec3 kOnStilts{0, 4, 0};
const Vec3 kOnShore{0, 1, -11.5f};
constexpr float kShoreScale = 1.55f;

Ink shingle(Vec2 uv) {
  const CellHit pebble = tilingCell(uv, 30);
  // Pebbles cover most of it, which tells this shore from the reef's golden sand.
  const float size = 0.42f * ramp(tilingNoise(uv, 3, 2) + 0.2f * pebble.shade, 0.35f, 0.6f);
  // Where size falls to 0 the sand is bare. The shadow is faded by size as well, because its soft
  // edge would otherwise leave a spot at the cell's centre.
  return rippledSand(uv, 0xB4A494U, 0xDCCCB4U)
      .with(0x6C6068U, 0.6f * under(pebble.distance, size * 1.3f, 0.08f) * ramp(size, 0, 0.1f))
      .with(Ink(0x6C7C98U).with(0xC4C8CCU, pebble.shade), under(pebble.distance, size - 0.05f, 0.05f));
}

Shape stone(Vec3 radii, int seed) {
  return rock(radii, seed, kSlate, 0x9CB0B8U);
}

Shape wrack(int) {
  return tuft(5, 1.6f, 0.3f, 0x7C5C30U, 0xD0A848U);
}

Shape tower() {
  Shape all;
  for (int ring = 0; ring < 5; ++ring) {
    // Radius and height of a joint: level 0 is (2, 0), level 5 is (1.25, 6.25). Neighbouring rings
    // share a joint, so the wall is closed though each ring has its own paint.
    const auto at = [](int level) { return Vec2(2, 0) + Vec2(-0.15f, 1.25f) * static_cast<float>(level); };
    all.add(lathe({at(ring), at(ring + 1)}, 12).paint(ring % 2 ? kFoam : kPaintRed));
  }
  return {all, lathe({{1.2f, 5.9f}, {1.9f, 6.3f}, {1.9f, 6.5f}, {0, 6.5f}}, 10).paint(kNavy),
          rod({0.98f, 6.5f, 0}, {0.98f, 8, 0}, 0.07f, 3).paint(kNavy).ring(6),
          lathe({{0, 8}, {1.45f, 7.9f}, {0.8f, 8.7f}, {0.12f, 9}, {0, 9.8f}}, 10).paint(kPaintRed)};
}

Shape lamp() {
  // The lit arches lean back 7 degrees to lie on the tapering wall: 0.15 in for 1.25 up is 6.8
  // degrees.
  return {cylinder(0.92f, 1.5f, 8).paint(kLamplight).move({0, 6.5f, 0}),
          pane(archOutline(0.5f, 0.85f), kLamplight, {0, 0, 1.82f}).turnX(-7).move({0, 1.25f, 0}).ring(2)};
}

// Light fades as it spreads: what is black adds nothing. Each beam is three crossed sheets, bright along the middle and
// black at the sides, so that it has soft edges seen from anywhere.
Shape beams() {
  constexpr float kLength = 17;
  // The 2 has to stay even: it puts a column of points at u = 0.5, where x is exactly 0, and the
  // paint below tests for just that.
  Shape blade = sheet(2, 6, [](float u, float v) {
    const float along = v * kLength;
    return Vec3((u - 0.5f) * (1 + 0.3f * along), 0.9f + along, 0);
  });
  blade.paint([](Vec3 point) { return Ink(0x80703AU).shaded(point.x == 0 ? ramp(point.y, kLength, -4) : 0); });
  // A turn of 90 degrees would lay the blades level along z; the other 4 tip their far ends down.
  return Shape{blade, Shape(blade).turnY(60), Shape(blade).turnY(120)}.turnX(94).ring(2);
}

void addBeams(SceneObject& object, Vec3 foot, float scale) {
  // The scale is set on the child, so both towers use the same model. On the shore the lamp comes
  // to a height of 1 + 7.2 * 1.55 = 12.16.
  SceneObject& pivot = object.addChild("Beams", foot + kUp * kLampHeight * scale);
  pivot.setLocalScale(Vec3(scale));
  const Material* light = sharedMaterial(object.engine().assets(),
                                         {.name = "beams", .blend = Blend::Additive, .glow = 1, .twoSided = true});
  addModel(pivot, "lighthouse beams", beams, light);
  auto& turning = pivot.add<RotateObject>();
  turning.rotateY = true;
  turning.YAmount = 1;
}

Shape pileLight() {
  return withGlow({rod({2, 0, 2}, {1.6f, 3.8f, 1.6f}, 0.25f).paint(kIron).ring(4),
                   batten({4.8f, 0.4f, 4.8f}, kTimber).move({0, 3.8f, 0}), tower().move(kOnStilts)},
                  lamp().move(kOnStilts));
}

Shape shoreLight() {
  // Scaled before it is moved; the other way round kOnShore would be scaled too, and the beams
  // would miss the lamp.
  return withGlow({tower().scale(kShoreScale).move(kOnShore), block({5, 3, 4}, {6, 2, -10.5f}, kFoam),
                   gable({5.8f, 2, 4.6f}).paint(kPaintRed).move({6, 5, -10.5f})},
                  {lamp().scale(kShoreScale).move(kOnShore),
                   pane(rectangleOutline({1, 1.1f}), kLamplight, {5, 3.8f, -8.5f}).row(2, {2, 0, 0})});
}

Shape lifebelt() {
  // After facet each triangle has three points of its own, so i - i % 3 is the first corner of the
  // one that i belongs to.
  Shape belt = torus(0.7f, 0.24f, 12, 5).facet();
  for (size_t i = 0; i < belt.mesh.vertices.size(); ++i) {
    const auto corner = [&](size_t which) { return belt.mesh.vertices[i - i % 3 + which].position; };
    // The sum is three times the middle, but just the signs count: two opposite quarters come out
    // red, the others white. This needs the ring lying flat, so it is stood up last.
    const Vec3 middle = corner(0) + corner(1) + corner(2);
    belt.mesh.vertices[i].colour = rgb(middle.x * middle.z > 0 ? kPaintRed : kFoam);
  }
  return belt.smooth().turnX(90);
}

Shape pier() {
  const Shape pile = graded(cylinder(0.42f, 7.8f, 7), 0x4C6848U, kTimber).move({2.2f, 0, 2.2f});
  Shape deck;
  // Nine planks 1.05 wide at steps of 1.15, from -4.6 to 4.6, leave gaps of 0.1.
  for (int i = 0; i < 9; ++i) {
    deck.add(batten({1.05f, 0.25f, 5.4f + hashed(i)}, Ink(kTimber).shaded(0.9f + 0.25f * hashed(i, 1)))
                 .move({1.15f * static_cast<float>(i - 4), 6.6f, 0}));
  }
  return {Shape(pile).ring(4), deck, batten({10, 0.45f, 0.3f}).move({0, 6.25f, 2.2f}).ring(2),
          lifebelt().move({2.2f, 4.4f, 2.8f}), strewn(3, 1, wrack).move({-2.2f, 0, 2.2f})};
}

// Its chain is too short to let it reach the surface.
Shape buoy() {
  // Both parts need the same sway, or the light would swing out of its cage.
  const auto moored = [](Shape shape) { return swaying(std::move(shape), 14, 1.2f); };
  // Links come in pairs 1.1 apart, the second one turned. Five pairs reach 0.7 + 4.4 + 0.55 =
  // 5.65, the underside of the float.
  const Shape link = torus(0.2f, 0.06f, 5, 3).turnX(90).scale({1, 1.7f, 1}).paint(kIron);
  const Shape cage = rod({0.7f, 7.2f, 0}, {0.2f, 9.2f, 0}, 0.08f, 4).paint(kFoam).ring(4);
  return withGlow(
      moored({stone({1.1f, 0.6f, 1.1f}, 3),
              Shape{link, Shape(link).turnY(90).move({0, 0.55f, 0})}.move({0, 0.7f, 0}).row(5, {0, 1.1f, 0}),
              lathe({{0, 5.6f}, {1.1f, 6}, {1.35f, 6.6f}}, 10).paint(kPaintRed),
              lathe({{1.35f, 6.6f}, {1.25f, 7.1f}, {0, 7.4f}}, 10).paint(kSun), cage,
              cone(0.5f, 0.5f, 6).paint(kPaintRed).move({0, 9.8f, 0})}),
      moored(ball(0.42f, 6).paint(0xA0FFB0U).move({0, 9.5f, 0})));
}

Shape harbourWall() {
  const Shape pile = graded(cylinder(0.5f, 13, 6), 0x4C6848U, kTimber);
  // Four braces fill the gaps between five piles. The 0.8 brings their spacing from a quarter of
  // the plot to a fifth, which is that of the piles.
  return {lined(5, -9, [&](int) { return pile; }), batten({kPlot, 0.5f, 5}, kTimber).move({0, 11, -11}),
          lined(4, -9,
                [](int i) {
                  return batten({0.35f, 7.4f, 0.3f}).turnZ(i % 2 ? 42 : -42).move({0, 7.8f, 0});
                })
              .scale({0.8f, 1, 1}),
          lifebelt().scale(1.5f).move({0, 8, -8.2f})};
}

Shape tidePool() {
  return {strewn(5, 3, [](int i) { return stone(Vec3(1.3f, 0.7f, 1) / (1.0f + 0.5f * static_cast<float>(i)), i); }),
          strewn(2, 2, wrack).move({1.3f, 0, 0}), starfish(kOrange).move({-2.8f, 0, 1})};
}

}  // namespace

// The buoy's solid is a ball round its float, so the chain does not block the way; the pier's are
// its piles and deck.
Theme lighthouseTheme() {
  return {
      .water = waterTint(0xFFE8C8, 0x68A8C0, 0x3874A4),
      .floor = {"shingle", shingle, 18, 384},
      .grain = kRockGrain,
      .edge = {"slate cliff", [] { return cliff(11, kSlate, kWrack); }},
      .skyline =
          {{"shore light", shoreLight, {}, 0, [](SceneObject& object) { addBeams(object, kOnShore, kShoreScale); }},
           {"harbour wall", harbourWall},
           {"tangle", [] { return lined(4, -8.6f, [](int) { return kelp(10, 0x7C5C30U, 0xD0A848U); }); }}},
      .landmarks = {{"pile light", pileLight, stilts(1.8f, 0.3f, 3.6f, {3.4f, 8, 3.4f}), 0,
                     [](SceneObject& object) { addBeams(object, kOnStilts, 1); }},
                    {"buoy", buoy, {Collider::sphere(1.2f, {0, 6.6f, 0})}, 0.25f},
                    {"pier", pier, stilts(2.2f, 0.42f, 6.1f, {10, 0.6f, 5.4f})}},
      .undergrowth = {{"tide pool", tidePool}, {"wrack", [] { return strewn(5, 4, wrack); }}},
  };
}

}  // namespace zul
