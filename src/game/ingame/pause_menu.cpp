#include "game/ingame/pause_menu.h"

#include <limits>

#include "engine/net/network.h"
#include "engine/render/mesh_renderer.h"
#include "game/ingame/arrival.h"
#include "game/ingame/smooth_follow_vor.h"
#include "game/lobby/network_level_load.h"
#include "game/player/network_players.h"

namespace zul {
namespace {

constexpr std::array<std::string_view, 7> kPerkTitles = {"None",     "Whale",   "Eel",  "Crab",
                                                         "Goldfish", "BlueFin", "Shark"};

// A label keeps its size on the screen, so that a near one hides nothing and a far one can still be read. Only in the
// distance does it shrink with its creature.
void sizeFor(SceneObject& label, Vec3 eye) {
  constexpr float kTrueSizeDistance = 8;
  constexpr float kLargestScale = 2.5f;
  label.setLocalScale(Vec3(std::min(glm::distance(label.position(), eye) / kTrueSizeDistance, kLargestScale)));
}

}  // namespace

void pauseMenu::onFirstFrame() {
  const StaticV& state = staticV();
  isServer = network().isServer();
  if (isServer) maxEnemies = bySize(state.EnemyAmount, {8, 12, 18}, maxEnemies);
  if (state.perk >= 0 && state.perk < std::ssize(kPerkTitles)) perkTitle = kPerkTitles[state.perk];
  smoothFollowVor = cameraObj->get<SmoothFollowVor>();
  networkLL = scene().find<NetworkLevelLoad>(kLevelLoaderName);
  setFontSizes();
  setGraphics();
  setChatBG();
  setCameraDistance();
  start(finishSetUp());
}

Routine pauseMenu::finishSetUp() {
  if (isServer && waypointArray.size() <= 1) {
    co_await seconds(0.5);
    getWP();
  }
  co_await seconds(0.5);
  questCompleted(isServer ? "Host a game." : "Join a game.");
}

void pauseMenu::onMessage(std::string_view name, int /*value*/) {
  if (name == kLevelLoadedMessage) OnNetworkLoadedLevel();
}

void pauseMenu::OnNetworkLoadedLevel() {
  showMap();
  staticV().showGUI2 = true;
  staticV().showGUI = true;
  staticV().pauseMenuStatus = "none";
  network().create(playerPrefab, spawnPose(), kCreatureGroup);
}

void pauseMenu::showMap() {
  const std::optional<size_t> size = indexIn(kSizes, staticV().MapSize);
  if (!size) return;
  const MapOfSize& shown = maps[*size];
  for (const MapOfSize& sea : maps) sea.map->setActive(&sea == &shown);
  areaToSpawn = bySize(staticV().MapSize, {35, 70, 140}, areaToSpawn);
  surfaceMove = shown.surfaceM;

  const std::optional<size_t> type = indexIn(kMapTypes, staticV().MapType);
  if (!type) return;
  shown.floorObj->get<MeshRenderer>()->setMaterial(shown.mat[*type]);
  if (staticV().MapType == "FishBowl") shown.fishBowl->setActive(true);
}

// A point beside a den or a hunting predator can end a life within seconds of arriving, so such a point is drawn
// again. Where the map holds no clear point, the clearest of the draws is taken.
Pose pauseMenu::spawnPose() const {
  constexpr int kDraws = 16;
  Vec3 best;
  float bestClearance = -std::numeric_limits<float>::max();
  for (int draw = 0; draw < kDraws && bestClearance < 0; ++draw) {
    const int x = random().integer(-areaToSpawn, areaToSpawn);
    const int z = random().integer(-areaToSpawn, areaToSpawn);
    const Vec3 point(x, 2, z);
    const float clearance = enemyParent ? clearanceAt(point, *enemyParent, staticV().highTide()) : 0;
    if (clearance > bestClearance) std::tie(best, bestClearance) = std::pair(point, clearance);
  }
  return {best, turnAbout(kUp, static_cast<float>(random().integer(0, 360)))};
}

void pauseMenu::setupPlayers() {
  playersArray = scene().findAllTagged(kPlayerTag);
  namesArray.clear();
  for (const Ref<SceneObject>& player : playersArray) {
    auto* script = player->get<NetworkPlayers>();
    if (script) namesArray.push_back(script->nameText);
    if (!playerScript && player->name == kLocalPlayerName) {
      target = player;
      playerScript = script;
    }
  }
}

void pauseMenu::remoteUpdate() {
  for (const Ref<SceneObject>& label : namesArray) {
    if (label) label->lookAt(cameraObj->position());
  }
  offset += 0.0005f;
  if (offset >= 1) offset = 0;
  if (surfaceMove) surfaceMove->offset = Vec2(offset);
}

// The size is taken from the eye that draws the frame: the camera follows late in the frame, after the labels have
// turned to it, and a respawn moves the creature during the GUI pass. Taken before either, on the first frame at a new
// place, it came from a camera still far off and drew the label close up at its largest.
void pauseMenu::sizeLabels() {
  for (const Ref<SceneObject>& label : namesArray) {
    if (label) sizeFor(*label, cameraObj->position());
  }
}

void pauseMenu::getWP() {
  if (!network().isServer()) return;
  waypointArray = scene().findAllTagged(kPatrolPointTag);
  waypointArrayHighTide = scene().findAllTagged(kDenTag);
}

void pauseMenu::setObjects() {
  objCount = static_cast<int>(scene().findAllTagged(kPickupTag).size());
  questCompleted("View the object count.");
}

void pauseMenu::hideLog() {
  if (logObj) logObj->setActive(false);
}

}  // namespace zul
