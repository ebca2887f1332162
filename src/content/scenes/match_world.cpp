/*
 * Fills the match scene with what moves and matters in play: the tide, three spawners, and the
 * dens and patrol points of the predators. The parent objects are added first, since the tide
 * takes the one for enemies from the hub. Waypoints are laid out once per map size and hang on
 * that size's sea, so they are hidden and shown with it.
 */
#include "content/scenes/match_world.h"

#include "content/models/props.h"
#include "content/models/scenery/theme.h"
#include "content/skins/screen_art.h"
#include "content/sounds/sounds.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "game/ingame/pause_menu.h"
#include "game/player/save_and_load.h"
#include "game/world/spawners.h"
#include "game/world/tide_control.h"

namespace zul {
namespace {

// A little inside the bounds of a creature, by map size.
constexpr std::array<int, 3> kReachableHalfSides = {44, 94, 194};

// The parts are listed with how often each is to be drawn.
randomSpawnerNetwork& addSpawner(Scene& scene, const char* name, float height, const std::array<int, 3>& counts,
                                 std::initializer_list<std::pair<const char*, int>> parts) {
  auto& spawner = scene.add(name).add<randomSpawnerNetwork>();
  // A weight becomes that many entries in the list. In the pickup list, Wood fills 5 of 45 entries
  // and Anchor 1.
  for (const auto& [part, weight] : parts) {
    spawner.partsToUse.insert(spawner.partsToUse.end(), weight, scene.engine().templates().named(part));
  }
  spawner.areaHeight = height;
  // Both lists go by map size: the smallest map gets the first count and a half side of 44. The
  // half sides are each 3 less than the bounds in match_maps.cpp, so the two should change
  // together.
  spawner.numToSpawnBySize = counts;
  spawner.areaToSpawnBySize = kReachableHalfSides;
  return spawner;
}

void addSpawners(Scene& scene, pauseMenu& hub) {
  // The hub keeps a reference to this spawner, while the two below run without one.
  hub.randomSN =
      addSpawner(scene, "PickupSpawner", kFloorHeight, {50, 100, 200},
                 {{"Wood", 5},      {"Window", 4},     {"Fence", 4},       {"Metal", 4},        {"Bone", 3},
                  {"Emerald", 2},   {"Pearl", 2},      {"Rope", 3},        {"Coral Orange", 3}, {"Coral Pink", 3},
                  {"Coral Red", 3}, {"Anchor", 1},     {"Sign Beach", 1},  {"Sign Beer", 1},    {"Sign Fish", 1},
                  {"Sign Slip", 1}, {"Sign Smoke", 1}, {"Sign Sparta", 1}, {"Sign Sun", 1},     {"Sign Swim", 1}});
  addSpawner(scene, "FoodSpawner", 0, {18, 44, 80}, {{"Seaweed", 8}, {"Cake", 1}, {"FishCracker", 1}});
  addSpawner(scene, "FishFoodSpawner", 9.2f, {4, 10, 16}, {{"FishFlakes", 1}, {"FishPellets", 1}});
}

// Both lie on rings, turned so that no leg runs along an axis, which a predator would take for being stuck.
void addWaypoints(SceneObject& map, float halfSide) {
  constexpr int kDens = 5;
  constexpr int kPatrolPoints = 14;
  // Turns the forward direction by the angle, stretches it to the radius and then lifts it, so the
  // height does not depend on the angle.
  const auto onRing = [](float degrees, float radius, float height) {
    return turnAbout(kUp, degrees) * kForward * radius + kUp * height;
  };
  // Five dens stand 72 degrees apart, at 27, 99, 171, 243 and 315. On the smallest map their ring
  // has a radius of 35.2.
  for (int i = 0; i < kDens; ++i) {
    SceneObject& den = map.addChild("Den", onRing(27 + 360.0f * i / kDens, 0.8f * halfSide, 0));
    den.tag = kDenTag;
    den.add<Collider>(Collider::sphere(1.5f), Collider::Kind::Trigger);
    addDenModel(den);
  }
  // The points alternate between an outer and an inner ring, 33 and 15.4 on the smallest map, and
  // their heights repeat 4.5, 6 and 7.5. An even number of points keeps the alternation whole
  // where the ring closes.
  for (int i = 0; i < kPatrolPoints; ++i) {
    const float radius = (i % 2 == 0 ? 0.75f : 0.35f) * halfSide;
    const float height = 4.5f + 1.5f * static_cast<float>(i % 3);
    map.addChild("PatrolPoint", onRing(11 + 360.0f * i / kPatrolPoints, radius, height)).tag = kPatrolPointTag;
  }
}

void paintTides(TideControl& tide) {
  tide.Marine = rgb(0xA4A8A8);
  tide.Castle = rgb(0x9C9CA8);
  tide.FishBowl = rgb(0xB4B4B0);
  tide.Tribute = rgb(0xB0B0B0);
  tide.City = rgb(0x98A0A4);
  tide.Lighthouse = rgb(0xA89C94);
  tide.Atlantis = rgb(0xF0FFF8);
  tide.Graveyard = rgb(0xC8B4DC);
  // The ambient colour of high tide is much darker and bluer than that of low tide.
  tide.tideLowColorAmb = rgb(0x949C9C);
  tide.tideHighColorAmb = rgb(0x404868);
}

void addTide(Scene& scene, pauseMenu& hub) {
  Engine& engine = scene.engine();
  Assets& assets = engine.assets();
  // The tide script sits on the picture's own object, which starts with the same picture that
  // lowGUI gets below.
  SceneObject& object = addPicture(scene.add("Tide"), "hud/tide_low", {2, 45, 35, 35}, Fit::Height).object();
  object.add<Identity>(Identity::Kind::InScene);
  object.add<AudioSource>();

  auto& tide = object.add<TideControl>();
  // From here on the tide copies references out of the hub, so camera, skin, store and enemy
  // parent must be set by now.
  hub.tideControl = tide;
  tide.PauseMenu = hub;
  tide.save = hub.save;
  tide.cameraObj = hub.cameraObj;
  tide.skin = hub.skin;
  tide.enemyParent = hub.enemyParent;
  tide.enemy = {engine.templates().named("Angler"), engine.templates().named("Serpent")};
  tide.buttonSoundBack = engine.templates().named("buttonSoundBack");
  tide.lowGUI = picture(assets, "hud/tide_low");
  tide.highGUI = picture(assets, "hud/tide_high");
  tide.soundLow = sound(assets, "soundLow");
  tide.soundHigh = sound(assets, "soundHigh");
  int number = 0;
  // The loop variable is a reference to the pointer, or the array would stay unfilled. Counting up
  // first makes the names start at soundBG1.
  for (const Clip*& noise : tide.soundBG) noise = sound(assets, "soundBG" + toText(++number));
  paintTides(tide);
}

}  // namespace

void addWorld(Scene& scene, pauseMenu& hub) {
  scene.add(kPickupParentName);
  scene.add(kOtherParentName);
  // Has to come before addTide, which copies this reference.
  hub.enemyParent = scene.add("-EnemyParent");
  addTide(scene, hub);
  addSpawners(scene, hub);
  for (size_t size = 0; size < hub.maps.size(); ++size) {
    addWaypoints(*hub.maps[size].map, static_cast<float>(kReachableHalfSides[size]));
  }
}

}  // namespace zul
