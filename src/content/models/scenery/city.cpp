/*
 * Builds the shapes, floor pattern and solids of a city block and hands them over as one Theme.
 * Most makers return a Shape joined by withGlow from two parts, the lit walls and the glowing
 * lights. Every landmark goes through onStreet, which adds lamps, signals and a parked car, and
 * its solids go through withCar, so the two belong together. Heights and offsets are repeated as
 * numbers between houses, colliders and billboard; a change to one has to be carried over to the
 * others.
 */
#include <cmath>

#include "content/models/props.h"
#include "content/models/scenery/building.h"
#include "game/world/decoration.h"

namespace zul {
namespace {

constexpr unsigned kBrick = 0xE07860, kConcrete = 0xD4D8DC, kGlass = 0x2C5C88;
// From the middle of a block to its kerb.
constexpr float kKerb = 8;

// One city block, with half a street all round it.
Ink streets(Vec2 uv) {
  // The tile is folded into one quarter, so its corners come out alike and uv 0 meets uv 1 in the
  // middle of a street.
  const Vec2 out = glm::abs(uv - 0.5f) * kPlot;
  const float across = std::max(out.x, out.y), along = std::min(out.x, out.y);
  constexpr float kSoft = 0.04f;
  // Signed distance from the block's rounded edge. At out = (8, 0) the overhang past 6.5 is 1.5,
  // less 1.5 gives 0; far inside it stops at -1.5.
  const float fromBlock = glm::length(glm::max(out - (kKerb - 1.5f), 0.0f)) - 1.5f;
  const float dashes = band(across, kPlot / 2, 0.14f, kSoft) * stripes(along, 3.4f, 0.55f, kSoft) * under(along, 4.6f);
  // This band runs across the block as well, and the pavement laid on afterwards hides that part.
  // The dashes above end at 4.6, short of the crossing, which begins at 5.2.
  const float crossing = band(along, 6.2f, 1, kSoft) * stripes(across - kPlot / 2, 1.25f, 0.5f, kSoft);
  const float joints = std::max(stripes(out.x, 1.6f, 0.04f, kSoft), stripes(out.y, 1.6f, 0.04f, kSoft));
  const Ink pavement = Ink(0xC8C4BCU).shaded(1 - 0.16f * joints).with(0x6CB880U, under(across, 4.8f, kSoft));
  // Later inks cover earlier ones: road, markings, gutter, kerb, pavement. The pavement starts
  // 0.35 inside the edge, and the strip left over is the kerb stone.
  return Ink(0x5C687CU)
      .with(kSun, dashes)
      .with(0xE8ECECU, crossing)
      .with(0x444C60U, under(fromBlock, 0.15f, 0.1f))
      .with(0xE8E8E0U, under(fromBlock, 0, kSoft))
      .with(pavement, under(fromBlock, -0.35f, kSoft))
      .shaded(0.93f + 0.12f * tilingNoise(uv, 12, 1));
}

// Drives along +z.
Shape car(Ink ink) {
  // Drawn in side view with the nose at +x, where the headlamps are; the turn at the end brings it
  // round to +z.
  const Outline body = {{-1.9f, 0.3f}, {1.9f, 0.3f},  {1.9f, 0.85f}, {1, 1.05f},
                        {0.5f, 1.7f},  {-1.1f, 1.7f}, {-1.9f, 1}};
  const Outline window = {{-1.5f, 1.08f}, {0.8f, 1.08f}, {0.42f, 1.55f}, {-1, 1.55f}};
  const Shape wheel = {cylinder(0.42f, 0.3f, 8).paint(kNavy).turnX(90).move({0, 0, -0.25f}),
                       pane(circleOutline(0.2f, 6), kSteel, {})};
  const Shape side = {pane(window, kAqua, {0, 0, 0.78f}), Shape(wheel).move({1.15f, 0.4f, 0.82f}).mirror()};
  const auto glass = [](Vec2 low, Vec2 high) { return extrude({low, high, {0, 1.2f}}, 1.25f).paint(kAqua); };
  return Shape{graded(extrude(body, 1.6f, 0.15f), ink),
               side,
               Shape(side).scale({1, 1, -1}),
               glass({1, 1.12f}, {0.6f, 1.63f}),
               glass({-1.78f, 1.16f}, {-1.27f, 1.6f}),
               box({0.1f, 0.22f, 0.3f}).paint(kLamplight).move({1.9f, 0.66f, -0.45f}).row(2, {0, 0, 0.9f})}
      .turnY(-90);
}

// Adds the street round a block: two lamps, traffic lights and a parked car.
Shape onStreet(const Shape& lit, const Shape& glowing, Ink carColour) {
  const Shape lamp = {rod({}, {0, 5.6f, 0}, 0.12f, 5), rod({0, 5.5f, 0}, {1.6f, 5.9f, 0}, 0.09f, 4),
                      cone(0.55f, 0.4f, 6).move({1.6f, 5.7f, 0})};
  // The lamp stands at x = 7.4 and its arm reaches 1.6 further, so the light hangs over the road
  // at 9. The glowing ball below adds the same 1.6 to lampFoot.
  const Vec3 lampFoot(kKerb - 0.6f, 0, 0), signalFoot(1 - kKerb, 0, 1 - kKerb);
  const Shape signal = {rod({}, {0, 3, 0}, 0.1f, 4).paint(kIron),
                        box({0.6f, 1.6f, 0.6f}).paint(kNavy).move({0, 3.7f, 0})};
  const auto light = [](Ink ink, float y) { return pane(circleOutline(0.2f, 6), ink, {0, y, 0.28f}); };
  // A ring turns about the origin. The lamps are moved first, so that the second lands across the
  // block; the signal's lights are ringed first, so that they face four ways round their own post.
  return withGlow({lit, Shape(lamp).paint(kIron).move(lampFoot).ring(2), Shape(signal).move(signalFoot),
                   car(carColour).move({kKerb + 1.3f, 0, 2.5f})},
                  {glowing, ball(0.34f, 6).paint(kLamplight).move(lampFoot + Vec3(1.6f, 5.6f, 0)).ring(2),
                   Shape{light(kRuby, 4.2f), light(kSun, 3.7f), light(kGemGreen, 3.2f)}.ring(4).move(signalFoot)});
}

std::vector<Collider::Shape> withCar(std::vector<Collider::Shape> solids) {
  // Must match the place where onStreet parks the car. The long side lies along z, as the finished
  // car does.
  solids.push_back(Collider::box({1.6f, 1.6f, 3.6f}, {kKerb + 1.3f, 0.8f, 2.5f}));
  return solids;
}

// A building of square plan, some of whose windows are lit.
struct House {
  Shape walls;
  Shape lights;

  House(float side, int storeys, Ink ink, Vec3 foot) {
    constexpr float kStorey = 2.6f;
    const float height = kStorey * static_cast<float>(storeys);
    // Windows stand 2 apart: a side of 7 gives 3 columns, at x = -2, 0 and 2. A side under 2 gives
    // none, and then the loop does not run, so it never divides by zero.
    const int columns = static_cast<int>(side / 2);
    walls = {block({side, height, side}, foot, ink),
             block({side + 0.6f, 0.5f, side + 0.6f}, foot + kUp * height, kConcrete)};
    for (int i = 0; i < storeys * columns * 4; ++i) {
      // i counts walls fastest, then columns, then storeys: with 3 columns, i = 17 is wall 1,
      // column 1, storey 1.
      const int storey = i / 4 / columns;
      const Vec3 at(static_cast<float>(2 * (i / 4 % columns) + 1 - columns),
                    kStorey * (static_cast<float>(storey) + 0.55f), side / 2);
      const bool lit = hashed(i, storeys) < 0.35f;
      // Made for the +z wall and turned about the house's own axis, which is why foot is added
      // last.
      Shape window = pane(rectangleOutline({1.2f, 1.5f}), lit ? kLamplight : kGlass, at);
      (lit ? lights : walls).add(window.turnY(90.0f * static_cast<float>(i % 4)).move(foot));
    }
  }
};

Shape flats(Ink ink, Ink carColour) {
  const House house(7, 3, ink, {0, 4.5f, 0});
  return onStreet({house.walls, block({1, 4.5f, 1}, {2.9f, 0, 2.9f}, kConcrete).ring(4)}, house.lights, carColour);
}

Shape waterTower() {
  const Shape legs =
      Shape{rod({2, 0, 2}, {1.6f, 6.5f, 1.6f}, 0.18f, 4), rod({1.8f, 3.4f, 1.8f}, {-1.6f, 6.5f, 1.6f}, 0.08f, 4)}.ring(
          4);
  return onStreet({Shape(legs).paint(kIron), graded(cylinder(2.5f, 3.2f, 12), 0x58C0C8U).move({0, 6.5f, 0}),
                   cone(2.9f, 1.6f, 12).paint(kCoral).move({0, 9.7f, 0})},
                  {}, kLagoon);
}

// On the roof of the low row's middle house, small enough to stay under the surface.
constexpr Vec3 kBillboardFoot{0, 8.7f, -13.2f};
constexpr float kBillboardScale = 2;

// The iron that holds a billboard up from behind, with a walk for the poster hanger.
Shape billboardFrame() {
  // Measured in the row's own units, because the frame is merged into the houses' walls;
  // kBillboardScale acts on the signs alone.
  const Vec3 leg = kBillboardFoot + Vec3(1.5f, 0, -0.55f);
  const float top = 5.6f;
  return Shape{rod(leg, leg + kUp * top, 0.1f, 4).mirror(),
               rod(leg + kUp * 1.2f, leg + Vec3(-3, top - 0.6f, 0), 0.07f, 4).mirror(),
               batten({4.6f, 0.12f, 1}).move(kBillboardFoot + Vec3(0, 1.7f, -0.2f))}
      .paint(kIron);
}

// Each peer sees another advertisement.
void addBillboard(SceneObject& object) {
  auto& choice = object.add<randomSign>();
  size_t index = 0;
  for (const char* name :
       {"Sign Beach", "Sign Beer", "Sign Fish", "Sign Slip", "Sign Smoke", "Sign Sparta", "Sign Sun", "Sign Swim"}) {
    SceneObject& sign = object.addChild("Billboard", kBillboardFoot);
    sign.setLocalScale(Vec3(kBillboardScale));
    addItemModel(sign, name);
    // All the signs stand on one spot, so just the first starts active. Each takes the next place
    // in choice.sign, which needs room for all eight.
    sign.setActive(index == 0);
    choice.sign[index++] = sign;
  }
}

Shape houseRow(std::initializer_list<std::pair<int, unsigned>> houses, Shape walls = {}) {
  Shape lights;
  // The list must not be empty, as its length divides the plot. Three houses are centred at -kPlot
  // / 3, 0 and kPlot / 3. Each is 0.8 narrower than its share, which leaves a gap, and every front
  // comes to z = -9.9, however many there are.
  const float side = kPlot / static_cast<float>(houses.size());
  Vec3 foot((side - kPlot) / 2, 3, -9.5f - side / 2);
  for (const auto& [storeys, ink] : houses) {
    const House house(side - 0.8f, storeys, ink, foot);
    walls.add(house.walls);
    lights.add(house.lights);
    foot.x += side;
  }
  return withGlow(walls, lights);
}

// Shop fronts behind a road block.
Shape shops() {
  const auto plank = [](int i) { return box({kPlot / 20, 0.45f, 0.15f}).paint(i % 2 ? kRuby : kFoam).move({0, 1, 0}); };
  const auto awning = [](int i) {
    return box({kPlot / 20, 0.15f, 1.8f}).paint(i % 2 ? kFoam : i < 10 ? kCoral : kKelp).turnX(25).move({0, 3, 0});
  };
  return withGlow({lined(20, -1.2f, plank),
                   lined(5, -1.35f,
                         [](int) {
                           return block({0.2f, 1.3f, 0.2f}, {}, kIron);
                         }),
                   block({kPlot, 3, 14}, {0, 0, -16.5f}, kConcrete), lined(20, -8.8f, awning)},
                  lined(5, -9.5f, [](int) {
                    return pane(rectangleOutline({3.4f, 1.7f}), 0xA8E8E8U, {0, 1.5f, 0});
                  }));
}

Shape weeds(int) {
  return tuft(5, 1.3f, 0.17f, 0x207868U, 0x68C8A0U);
}

Shape litter() {
  // The pale band runs just outside the cone, whose radius at height 0.3 is 0.2 where the band has
  // 0.22; otherwise the orange would cover it.
  const Shape trafficCone = {cone(0.3f, 0.9f, 6).paint(kOrange), lathe({{0.22f, 0.3f}, {0.15f, 0.52f}}, 6).paint(kFoam),
                             box({0.7f, 0.08f, 0.7f}).paint(kOrange)};
  return {trafficCone, torus(0.45f, 0.2f, 8, 4).paint(0x30384CU).move({2.5f, 0.15f, 1}), weeds(0).move({2.5f, 0, 1})};
}

}  // namespace

Theme cityTheme() {
  // The 8.3 is three storeys of 2.6 and the 0.5 slab on top; 4.5 is the height of the pillars and
  // 7 the side of the flats.
  const std::vector<Collider::Shape> onPillars = withCar(stilts(2.9f, 0.6f, 4.5f, {7, 8.3f, 7}));
  return {
      .water = waterTint(0xC0ECF0, 0x58A4C0, 0x38749C),
      .floor = {"city streets", streets, kPlot, 512},
      .grain = {"brickwork", [](Vec2 uv) { return Ink().shaded(0.5f + 0.5f * masonry(uv, 4, 8)); }, 3, 64},
      .edge = {"shops", shops},
      .skyline = {{"town houses",
                   [] {
                     return houseRow({{4, kBrick}, {3, 0xF0D078}, {6, 0x78B8D8}});
                   }},
                  {"offices",
                   [] {
                     return houseRow({{8, 0xA8B8D8}, {5, 0xE8A0A8}});
                   }},
                  {"low houses",
                   [] {
                     // The middle house has to keep its 2 storeys: 3 for the foot, 5.2 for the
                     // walls and 0.5 for the slab make the 8.7 of kBillboardFoot.
                     return houseRow({{5, 0x88C8A8}, {2, kBrick}, {4, 0xC0A0E0}}, billboardFrame());
                   },
                   {},
                   0,
                   addBillboard}},
      .landmarks = {{"brick flats", [] { return flats(kBrick, kSun); }, onPillars},
                    {"water tower", waterTower, withCar(stilts(1.8f, 0.25f, 6.5f, {4.2f, 4, 4.2f}))},
                    {"yellow flats", [] { return flats(0xF0D078U, kRuby); }, onPillars},
                    {"park",
                     [] {
                       return onStreet(strewn(3, 4, [](int) { return kelp(8, 0x14705CU, 0x70C070U); }), {}, kPink);
                     },
                     withCar({})}},
      .undergrowth = {{"litter", litter}, {"street weeds", [] { return strewn(4, 4, weeds); }}},
      .squared = true,
  };
}

}  // namespace zul
