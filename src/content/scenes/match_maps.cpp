/*
 * Prepares the sea in every size while the scene is built, and adds the scenery only once the
 * level has loaded. Each sea has its floor, surface and bowl, and a floor material for every
 * theme. When the load message arrives, the scenery script looks up the size and type of the map
 * and builds the rim, landmarks, vents and undergrowth for that one.
 */
#include "content/scenes/match_maps.h"

#include "content/models/scenery/pieces.h"
#include "content/scenes/open_water.h"
#include "engine/engine.h"
#include "game/ingame/pause_menu.h"

namespace zul {
namespace {

// How far a creature may swim from the middle, by map size.
constexpr std::array<float, 3> kBounds = {47, 97, 197};
// In the order of `kMapTypes`.
constexpr std::array<Theme (*)(), kMapTypes.size()> kThemes = {
    marineTheme, atlantisTheme, castleTheme, fishBowlTheme, tributeTheme, cityTheme, lighthouseTheme, graveyardTheme};

// Builds the scenery of the one map that is played, which is not known until the level has loaded.
class MapScenery : public GameScript {
 public:
  // Indexed like kSizes and kBounds.
  std::array<Ref<SceneObject>, kSizes.size()> seas;
  Ref<SceneObject> effects;

  void onMessage(std::string_view name, int /*value*/) override {
    // Once the scenery has children the message is ignored, so a repeat cannot build it twice.
    if (name != kLevelLoadedMessage || !object().children().empty()) return;
    // An unknown size builds nothing, for there would be no bound to build to. An unknown map type
    // falls back to the first theme, the marine one.
    const std::optional<size_t> size = indexIn(kSizes, staticV().MapSize);
    if (!size) return;
    const Theme theme = kThemes[indexIn(kMapTypes, staticV().MapType).value_or(0)]();
    const float bound = kBounds[*size];
    engine().graphics().water = theme.water;

    Ref<SceneObject> undergrowth;
    scene().build([&] {
      addRim(object(), theme, bound);
      addLandmarks(object(), theme, bound, clearings(*seas[*size]));
      addVentsAndShafts(*effects, bound);
      undergrowth = object().addChild("Undergrowth");
      addUndergrowth(*undergrowth, theme, bound);
    });
    // It was not there yet when the message went out.
    undergrowth->sendMessage(name);
  }

 private:
  // Reads the dens and patrol points off the sea that is played, so that landmarks can leave them
  // room. addWorld adds these after addMaps, hence they must be in place before the load message
  // comes.
  static std::vector<Clearing> clearings(const SceneObject& sea) {
    std::vector<Clearing> found;
    for (const SceneObject* child : sea.children()) {
      if (child->tag == kDenTag) found.push_back({child->position(), 6});
      if (child->tag == kPatrolPointTag) found.push_back({child->position(), 2.5f});
    }
    return found;
  }
};

MapOfSize addSea(Scene& scene, size_t size) {
  MapOfSize sea;
  sea.map = scene.add("map" + std::string(kSizes[size]));
  sea.map->setActive(false);
  // Material i belongs to theme i, so the floor can change its look without being rebuilt. It
  // starts with the first.
  for (size_t type = 0; type < kThemes.size(); ++type) {
    sea.mat[type] = floorMaterial(scene.engine().assets(), kThemes[type]());
  }
  sea.floorObj = addFloor(*sea.map, kBounds[size], sea.mat[0]);
  sea.surfaceM = addSurface(*sea.map, kBounds[size]);
  sea.fishBowl = sea.map->addChild("fishBowl", {0, kFloorHeight, 0});
  sea.fishBowl->setActive(false);
  addBowlModel(*sea.fishBowl, kBounds[size]);
  return sea;
}

}  // namespace

void addMaps(Scene& scene, pauseMenu& hub) {
  auto& scenery = scene.add("Scenery").add<MapScenery>();
  scenery.effects = scene.add("Ambience");
  scenery.effects->tag = kEffectsTag;
  // The hub's maps, the scenery's seas and kBounds share one index: size 1 is the sea with a bound
  // of 97.
  for (size_t size = 0; size < hub.maps.size(); ++size) {
    hub.maps[size] = addSea(scene, size);
    scenery.seas[size] = hub.maps[size].map;
  }
  const Daylight light = addDaylight(scene);
  hub.lightObj = light.sun;
  hub.caustics = light.caustics;
  addMotes(*hub.cameraObj);
  scene.engine().graphics().fogDensity = 0.02f;
}

}  // namespace zul
