/*
 * Builds what surrounds the creatures in a sea: daylight, floor, rippling surface, drifting
 * specks, bubble vents and light shafts. One painted net of light serves twice, as the moving
 * frames of a projector and as a still pattern on the surface. Floor and surface are the same
 * level sheet at two heights, so for equal bounds they reach equally far. The builders share no
 * state, and each puts its objects into the scene or under the parent it is given.
 */
#include "content/scenes/open_water.h"

#include "content/models/effects/sprites.h"
#include "content/models/scenery/pieces.h"
#include "engine/core/text.h"
#include "game/common/names.h"
#include "game/world/decoration.h"

namespace zul {
namespace {

// The floor and the water carry on into the fog.
constexpr float kBeyondTheEdge = 90;
constexpr int kCausticFrames = 48;

// The net of light that waves throw. It tiles, and comes round again when `phase` has gone from 0 to 1.
float lightNet(Vec2 uv, float phase, int cells) {
  // Whole numbers for `across`, `along` and `turns` make each wave fit both the tile and the loop:
  // a step of 1 in uv.x, uv.y or `phase` adds full circles only. A fraction would show as a seam
  // or a jump.
  const auto wave = [&](float across, float along, float turns) {
    return std::sin(2 * kPi * (across * uv.x + along * uv.y + turns * phase));
  };
  const Vec2 bend(wave(1, 2, 1) + 0.55f * wave(-3, 4, -1) + 0.22f * wave(2, 9, 2),
                  wave(2, -1, -1) + 0.55f * wave(4, 3, 1) + 0.22f * wave(9, -1, -2));
  // The bend moves a point by at most 1.77 * 0.03, about 0.05 of the tile, on either axis, which
  // curves the straight cell borders.
  const CellHit cell = tilingCell(uv + bend * 0.03f, cells);
  const float knots = ramp(cell.distance, 0.25f, 0.85f);
  const float threads = ramp(cell.border, 0.24f, -0.04f);
  // The sum can pass 1, hence the cap: threads and knots both at 1 give 1.25 + 0.35 = 1.6. The
  // last factor swings between 0.5 and 1.
  return std::min(1.0f, (threads * (0.25f + knots) + 0.35f * knots) * (0.75f + 0.25f * wave(1, 1, 1)));
}

// A level sheet whose texture coordinates are its x and z.
Shape levelSheet(float bound) {
  const float side = 2 * (bound + kBeyondTheEdge);
  return sheet(24, 24, [&](float u, float v) { return Vec3(v - 0.5f, 0, u - 0.5f) * side; }).projectUv(1);
}

Shape surfaceShape(float bound) {
  // Pulling the sheet about sideways makes its pattern billow.
  return sunlit(levelSheet(bound).twoSided()).sway([](Vec3 point) {
    // With no y part the sheet stays level. The phase grows along x and z, so its parts move out
    // of step instead of sliding as one.
    return Swing{{0.9f, 0, 0.7f}, point.x * 0.13f + point.z * 0.09f};
  });
}

Shape shaftsShape() {
  Shape beam = sheet(2, 2, [](float u, float v) { return Vec3((u - 0.5f) * (2.4f - 1.2f * v), 3 + 12 * v, 0); });
  // Only the middle column has x == 0 and gets light. The outer ones are black, which adds nothing
  // in an additive blend, so the beam has soft sides. This must come before the warp, which
  // changes x.
  beam.paint([](Vec3 point) { return Ink(0x34402CU).shaded(point.x == 0 ? ramp(point.y, 3, 15) : 0); });
  // Leans the beam about its middle height: the top, at y = 15, moves by (-1.8, 0, -2.4) and the
  // foot by the opposite.
  beam.twoSided().warp([](Vec3 point) { return point - Vec3(0.3f, 0, 0.4f) * (point.y - 9); });
  return sunlit({beam, Shape(beam).turnY(12).move({2.6f, 0, 1}), Shape(beam).scale({1, 1, 0.6f}).move({-2, 0, 2})})
      .sway([](Vec3 point) {
        return Swing{{0.6f, 0, 0.3f}, point.x};
      });
}

}  // namespace

Daylight addDaylight(Scene& scene) {
  Assets& assets = scene.engine().assets();
  const Daylight light{scene.add("Sun"), scene.add("Caustics", {0, kSurfaceHeight, 0})};
  light.sun->setRotation(fromEuler({62, 35, 0}));
  light.sun->add<Sun>();

  auto& projector = light.caustics->add<Projector>();
  projector.material = sharedMaterial(assets, {.name = "caustics", .colour = rgb(0xE8FFF0, 0.24f)});
  projector.size = 13;
  auto& film = light.caustics->add<AnimatedProjector>();
  film.fps = 16;
  // 48 frames at 16 a second loop in 3 seconds. The phase stops at 47/48, because 1 would repeat
  // frame 0.
  for (int frame = 0; frame < kCausticFrames; ++frame) {
    film.frames.push_back(paintedTexture(assets, "caustics " + toText(frame), 128, [frame](Vec2 uv) {
      return Ink().shaded(lightNet(uv, static_cast<float>(frame) / kCausticFrames, 5));
    }));
  }
  return light;
}

const Material* floorMaterial(Assets& assets, const Theme& theme) {
  return patternMaterial(assets, theme.floor, {.gloss = 0, .rim = 0});
}

SceneObject& addFloor(SceneObject& sea, float bound, const Material* material) {
  SceneObject& floor = sea.addChild("floorObj", {0, kFloorHeight, 0});
  const auto mottled = [bound] {
    return levelSheet(bound).shade([](Vec3 point) { return 0.84f + 0.2f * noise(point * 0.31f); });
  };
  addModel(floor, "floor " + toText(bound), mottled, material).castsShadow = false;
  const float side = 2 * (bound + kBeyondTheEdge);
  // The box is 4 high and centred 2 below the floor object, so its top lies level with the sheet.
  floor.add<Collider>(Collider::box({side, 4, side}, {0, -2, 0}), Collider::Kind::Solid);
  return floor;
}

Material* addSurface(SceneObject& sea, float bound) {
  Assets& assets = sea.engine().assets();
  const Texture* waves = paintedTexture(assets, "waves", 256, [](Vec2 uv) {
    return Ink(0x8FEAF4U, 0.2f + 0.15f * tilingNoise(uv, 3, 1)).with(Ink(kFoam, 0.55f), lightNet(uv, 0, 6));
  });
  // The texture coordinates are x and z, so a tiling of 1/26 repeats the picture every 26 units.
  Material* material = sharedMaterial(assets, {.name = "surface " + toText(bound),
                                               .texture = waves,
                                               .tiling = Vec2(1 / 26.0f),
                                               .blend = Blend::Transparent,
                                               .gloss = 0,
                                               .rim = 0,
                                               .swaySpeed = 0.2f});
  SceneObject& surface = sea.addChild("surface", {0, kSurfaceHeight, 0});
  addModel(
      surface, material->name, [bound] { return surfaceShape(bound); }, material)
      .castsShadow = false;
  return material;
}

void addMotes(SceneObject& camera) {
  SceneObject& motes = camera.addChild("Motes", {0, 0, 12});
  motes.tag = kEffectsTag;
  addSprites(motes, "puff",
             {.rate = 22,
              .life = 4,
              .area = {12, 5, 9},
              .scatter = 0.25f,
              .size = 0.11f,
              .endSize = 0.11f,
              .colour = rgb(0xD8FFF4, 0.7f),
              .endColour = rgb(0xD8FFF4, 0.7f)});
}

void addVentsAndShafts(SceneObject& effects, float bound) {
  constexpr float kSpacing = 44;
  const Material* light =
      sharedMaterial(effects.engine().assets(),
                     {.name = "light shafts", .blend = Blend::Additive, .gloss = 0, .rim = 0, .swaySpeed = 0.08f});
  // The fixed seed repeats the same sequence on each call. `near` draws afresh each time, so a
  // centre's vent and shafts part ways. Shifts of up to 14 on a spacing of 44 still leave
  // neighbours 16 apart.
  Random random(1);
  const auto near = [&](Vec3 centre) { return centre + Vec3(random.real(-14, 14), 0, random.real(-14, 14)); };
  for (const Vec3& centre : gridOver(bound, kSpacing)) {
    addModel(effects.addChild("Shafts", near(centre)), "light shafts", shaftsShape, light).castsShadow = false;
    addSprites(effects.addChild("Vent", near(centre)), "bubble",
               {.rate = 4,
                .life = 6,
                .area = {0.25f, 0, 0.25f},
                .velocity = {0, 2.4f, 0},
                .scatter = 0.15f,
                .wobble = 0.15f,
                .size = 0.25f,
                .endSize = 0.7f});
  }
}

}  // namespace zul
