#include "content/scenes/match_maps.h"

#include "content/models/kit/model.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/lights.h"
#include "game/ingame/pause_menu.h"

namespace zul {
namespace {

constexpr float kFloorHeight = -1.5f;
constexpr float kSurfaceHeight = 13.6f;
constexpr std::array<float, 3> kHalfSides = {50, 100, 200};
// The floor and the water carry on into the fog.
constexpr float kBeyondTheEdge = 120;
constexpr std::array<unsigned, kMapTypes.size()> kFloorColours = {kSand,    0x9ADBC0, 0xB8B4C8, kPink,
                                                                  0xE0A868, 0x9AA7B4, 0xD8B890, 0x8A7890};

const Texture* ripples(Assets& assets) {
  return paintedTexture(assets, "ripples", 128,
                        [](Vec2 uv) { return Ink().shaded(0.82f + 0.18f * ramp(tilingCell(uv, 5).border, 0.2f, 0)); });
}

void addSheet(SceneObject& object, float side, const Material* material) {
  object.setLocalScale({side, 1, side});
  addModel(
      object, "level sheet", [] { return sheet(1, 1, [](float u, float v) { return Vec3(v - 0.5f, 0, u - 0.5f); }); },
      material)
      .castsShadow = false;
}

MapOfSize addSea(Scene& scene, size_t size) {
  Assets& assets = scene.engine().assets();
  const std::string suffix(kSizes[size]);
  const float side = 2 * (kHalfSides[size] + kBeyondTheEdge);
  MapOfSize sea;
  sea.map = scene.add("map" + suffix);
  sea.map->setActive(false);

  for (size_t type = 0; type < kMapTypes.size(); ++type) {
    sea.mat[type] = sharedMaterial(assets, {.name = "mat" + std::string(kMapTypes[type]) + suffix,
                                            .colour = rgb(kFloorColours[type]),
                                            .texture = ripples(assets),
                                            .tiling = Vec2(side / 10),
                                            .rim = 0});
  }
  sea.floorObj = sea.map->addChild("floorObj", {0, kFloorHeight, 0});
  addSheet(*sea.floorObj, side, sea.mat[0]);
  sea.map->add<Collider>(Collider::box({side, 4, side}, {0, kFloorHeight - 2, 0}), Collider::Kind::Solid);

  sea.surfaceM = sharedMaterial(assets, {.name = "surfaceM" + suffix,
                                         .colour = rgb(kAqua, 0.5f),
                                         .texture = ripples(assets),
                                         .tiling = Vec2(side / 16),
                                         .blend = Blend::Transparent,
                                         .rim = 0,
                                         .twoSided = true});
  addSheet(sea.map->addChild("surface", {0, kSurfaceHeight, 0}), side, sea.surfaceM);

  sea.fishBowl = sea.map->addChild("fishBowl");
  sea.fishBowl->setActive(false);
  return sea;
}

}  // namespace

void addMaps(Scene& scene, pauseMenu& hub) {
  for (size_t size = 0; size < hub.maps.size(); ++size) hub.maps[size] = addSea(scene, size);
  hub.lightObj = scene.add("Sun");
  hub.lightObj->setRotation(fromEuler({62, 35, 0}));
  hub.lightObj->add<Sun>();
  hub.caustics = scene.add("Caustics", {0, kSurfaceHeight, 0});

  Graphics& graphics = scene.engine().graphics();
  graphics.fogDensity = 0.02f;
  graphics.water = {rgb(kAqua), rgb(kLagoon), rgb(kOcean), rgb(0x04101C)};
}

}  // namespace zul
