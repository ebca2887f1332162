/*
 * Runs the owner's creature through each frame: swimming, energy, limits, splashes, item offers,
 * fog and camera. onCreate settles the role: an owned copy that finds the hub takes its controls
 * and gauges from there, and another is switched off. The order in onFrame counts: movement sets
 * the velocity that energyCheck reads, and the speeds that energyCheck sets serve the next frame's
 * movement. checks then clamps health, and what is left decides between fog and defeat. Body
 * contacts and sightings both reach touchItem, which records food and pickups before offering
 * them.
 */
#include "game/player/network_players.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/gui/screen_element.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/animation.h"
#include "game/ingame/joystick.h"
#include "game/ingame/pause_menu.h"
#include "game/player/litter.h"
#include "game/player/network_customisation.h"
#include "game/player/steering.h"
#include "game/world/trigger_object.h"

namespace zul {
namespace {

constexpr float kWaterSurface = 13.6f;
constexpr float kHighestSwim = 13;
constexpr float kLowestSwim = -0.9f;
constexpr float kRestingFov = 60;

// The fog jumps as the camera leaves the water: without high tide it is 0.02 just below 13.6 and
// 0.05 from there up.
float fogDensity(float cameraHeight, bool highTide) {
  if (cameraHeight < kWaterSurface) return highTide ? 0.025f : 0.02f;
  return highTide ? 0.06f : 0.05f;
}

}  // namespace

void NetworkPlayers::onCreate() {
  PauseMenu = scene().find<pauseMenu>(kHubName);
  viewId = identity().id();
  isMine = PauseMenu && identity().isMine();
  if (isMine) {
    setUpOwner();
  } else {
    setEnabled(false);
  }
}

void NetworkPlayers::setUpOwner() {
  object().name += "Mine";
  StaticV& state = staticV();
  state.maxHealthAmount = state.healthLimit();
  state.maxEnergyAmount = state.energyLimit();
  // With a health of 0 carried in, the first frame would already mark the creature as defeated.
  state.healthAmount = std::max(state.healthAmount, 1.0f);
  state.energyAmount = std::max(state.energyAmount, 1.0f);
  charNo = creatureNumber(state.character);
  animationTarget = networkCustomisation->look.character(charNo).get<Animation>();
  aniSpeed = kAniSpeed[charNo - 1];

  moveJoystick = PauseMenu->moveJoystick;
  rotateJoystick = PauseMenu->rotateJoystick;
  symbolEnergyBar = PauseMenu->symbolEnergyBar;
  hurtImage = PauseMenu->hurtImage;
  compass = PauseMenu->compass;
  save = PauseMenu->save;
  cameraObj = PauseMenu->cameraObj;
  PauseMenu->setupPlayers();
  compass->setEnabled(state.hasCompass != 0);
  heightMark->setActive(true);
  sight->setActive(true);

  repeat(1, 1, [this] { OneSecondCheck(); });
  state.submitted = false;
  if (indexIn(kMapTypes, state.MapType)) PauseMenu->questCompleted("Visit " + state.MapType + " Map.");
}

// What it carries belongs to the world, and must not go with it.
void NetworkPlayers::onDestroy() {
  // A copy of the list, so that a release that detaches a child cannot upset the loop.
  const std::vector<SceneObject*> children = object().children();
  for (const SceneObject* child : children) {
    if (auto* held = child->get<TriggerObject>()) held->release();
  }
}

void NetworkPlayers::onFrame() {
  if (defeated) return;
  movement();
  energyCheck();
  checks();
  checkLetGoReach();
  offerWhatIsInSight();
  if (staticV().healthAmount > 0) {
    engine().graphics().fogDensity = fogDensity(cameraObj->position().y, staticV().highTide());
  } else {
    // The rest of this frame still runs; from the next one on, onFrame returns at once while this
    // is set.
    defeated = true;
  }
  Camera& camera = *cameraObj->get<Camera>();
  // Closes the share frameTime() of the gap: from 60 towards 70, a frame time of 0.02 gives 60.2.
  camera.fieldOfView = lerp(camera.fieldOfView, fov, frameTime());
  PauseMenu->remoteUpdate();
}

void NetworkPlayers::movement() {
  velocity = swim(*character, *moveJoystick, {forwardSpeed, backwardSpeed, sidestepSpeed});
  turn(*this, *rotateJoystick, rotationSpeed);
}

void NetworkPlayers::energyCheck() {
  const EnergyBand* band = energyBand(staticV().energyAmount);
  if (!band) return;
  band->show(symbolEnergyBar);
  forwardSpeed = staticV().perk == kBlueFin ? band->blueFinForwardSpeed : band->forwardSpeed;
  backwardSpeed = staticV().perk == kShark ? band->sharkBackwardSpeed : band->backwardSpeed;

  const std::optional<bool> moving = isMoving(velocity);
  // With no clear answer the earlier field of view and swim rate stay, though the speeds above are
  // already set.
  if (!moving) return;
  fov = *moving ? band->fov : kRestingFov;
  const float swimRate = *moving ? band->matchSwim.moving : band->matchSwim.resting;
  animationTarget->setSpeed("swim", aniSpeed * swimRate);
}

void NetworkPlayers::checks() {
  StaticV& state = staticV();
  const auto edge = bySize<float>(state.MapSize, {47, 97, 197}, std::numeric_limits<float>::infinity());
  // An infinite edge leaves x and z free, while the height is still held between -0.9 and 13.
  object().setPosition(
      glm::clamp(object().position(), Vec3(-edge, kLowestSwim, -edge), Vec3(edge, kHighestSwim, edge)));
  state.healthAmount = std::clamp(state.healthAmount, 0.0f, state.maxHealthAmount);
  state.energyAmount = std::clamp(state.energyAmount, 0.0f, state.maxEnergyAmount);
  checkSurfacing();
}

// The creature must dive again before the next splash, so that bobbing at the surface makes only one.
void NetworkPlayers::checkSurfacing() {
  constexpr float kSplashHeight = 12.8f;
  constexpr float kDivedHeight = 11.8f;
  const float height = object().position().y;
  // Reaching 12.8 splashes once. The flag then holds until the creature is below 11.8 with
  // disableSplash's wait over, so bobbing between 12 and 13 stays silent.
  if (!isSplashing && height >= kSplashHeight) {
    isSplashing = true;
    identity().call("splashNetwork", To::All);
    start(disableSplash());
    PauseMenu->questCompleted("Take a gasp of air.");
  } else if (!waitSplashing && height < kDivedHeight) {
    isSplashing = false;
  }
}

void NetworkPlayers::splashNetwork() {
  leaveBehind(identity(), splash);
}

void NetworkPlayers::onContactEnter(SceneObject& other) {
  const bool playing = isMine && !defeated;
  if (const CoinKind* coin = coinKind(other.tag); coin && playing) collectCoin(*coin);
  // Not limited to the owner, as the other copies show hits too; coins and items are for the
  // owner's copy alone.
  if (!damageWait) takeContactDamage(other);
  if (playing) touchItem(other);
}

void NetworkPlayers::onSeenEnter(SceneObject& item) {
  if (isMine && !defeated) touchItem(item);
}

void NetworkPlayers::touchItem(SceneObject& item) {
  if (item.tag == kFoodTag || item.tag == kPickupTag) {
    // Touched now, it is offered for as long as the contact lasts.
    letGoReach.forget(item);
    // Removed before it is added, so that it is listed once and as the latest: touching A again
    // turns A, B into B, A.
    std::erase_if(touching, [&](const Ref<SceneObject>& touched) { return touched.get() == &item; });
    touching.emplace_back(item);
  }
  offer(item);
}

void NetworkPlayers::notice(std::string text) {
  start(PauseMenu->adventuretext(std::move(text)));
}

}  // namespace zul
