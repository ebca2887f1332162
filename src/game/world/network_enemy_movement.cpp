/*
 * Steers a predator on the server, and wakes or hides it on each peer. Every waking starts
 * `tempWait`, which after a second sets up the searches and, on the server, the endless `Patrol`.
 * `Patrol` waits for `AttackPlayer`, and that for `SearchPlayer`, so one routine at a time does
 * the swimming. `CanSeeTarget` may change `currentSpeed`, which `MoveTowards` reads at its next
 * call. Hiding ends the routines, and `onDisable` clears their locks for the next waking.
 */
#include "engine/net/network.h"
#include "engine/physics/physics.h"
#include "game/ingame/pause_menu.h"
#include "game/world/network_enemy.h"

namespace zul {

void NetworkEnemy::onCreate() {
  isServer = network().isServer();
  PauseMenu = scene().find<pauseMenu>(kHubName);
  // A host can send one to a client that is not in the match scene.
  if (!PauseMenu) object().setActive(false);
}

void NetworkEnemy::onFirstFrame() {
  object().setParent(PauseMenu->enemyParent.get());
  character = object().get<CharacterController>();
  if (isServer) {
    // One draw shifts all three speeds, so the gaps between them stay: at -0.02 the defaults 0.07,
    // 0.11 and 0.16 become 0.05, 0.09 and 0.14.
    const float temperament = random().real(-0.02f, 0.025f);
    patrolSpeed += temperament;
    attackSpeed += temperament;
    retreatSpeed += temperament;
    if (PauseMenu->waypointArray.size() <= 1) PauseMenu->getWP();
    route.waypointArray = PauseMenu->waypointArray;
    waypointArrayHighTide = PauseMenu->waypointArrayHighTide;
  }
  randomSkin(*this);
}

void NetworkEnemy::onEnable() {
  start(tempWait());
}

// Hiding ends every routine, so nothing else would ever clear these.
void NetworkEnemy::onDisable() {
  waitPoint = waitPointHT = waitPointF = attackWait = false;
}

Routine NetworkEnemy::tempWait() {
  // The lists used below come from `onFirstFrame`, so on the first waking this wait has to outlast
  // it.
  co_await seconds(1);
  findPlayer();
  repeat(searchPlayerSeconds, searchPlayerSeconds, [this] { findPlayer(); });
  effectHit->setActive(false);
  effectBite->setActive(false);
  adjustEffects();
  if (isServer) {
    route.waypointNumber = random().integer(1, static_cast<int>(waypointArrayHighTide.size()));
    // Called directly, since the locked search further down chooses a den at high tide only.
    chooseNearestDen();
    findClosestWaypoint();
    findClosestWaypointHighTide();
    start(Patrol());
    coinsDropped = 0;
  }
  start(checkNewPlayerJoined());
}

// A late joiner is given the predators that are asleep in their dens too; they give themselves away by not moving.
Routine NetworkEnemy::checkNewPlayerJoined() {
  const Vec3 tempPos2 = object().position();
  co_await seconds(3);
  if (!staticV().highTide() && same(object().position(), tempPos2)) object().setActive(false);
}

void NetworkEnemy::findClosestWaypoint() {
  if (waitPoint) return;
  start(WaitPoint());
  if (staticV().highTide()) route.advance(object(), *eye);
}

void NetworkEnemy::findClosestWaypointHighTide() {
  if (waitPointHT) return;
  start(WaitPointHT());
  if (staticV().highTide()) chooseNearestDen();
}

// The line to a den hits the den's own trigger, unless the predator is already inside it.
void NetworkEnemy::chooseNearestDen() {
  route.closestWaypoint = nearestWaypoint(
      waypointArrayHighTide, object().position(), route.closestWaypoint,
      [&](int den) { return physics().lineCast(eye->position(), waypointArrayHighTide[den]->position()) != nullptr; });
  waypointNumberHighTide = route.closestWaypoint;
}

// The stuck test: no headway along either axis gives the predator a new goal.
void NetworkEnemy::randWaypoint() {
  const Vec3 position = object().localPosition();
  if (std::abs(position.x - tempX) <= 0.1f || std::abs(position.z - tempZ) <= 0.1f) {
    route.closestWaypoint = route.waypointNumber = waypointNumberHighTide =
        random().integer(1, static_cast<int>(waypointArrayHighTide.size()));
  } else {
    // The reference moves only when the test passes, so slow headway adds up over several calls.
    tempX = position.x;
    tempZ = position.z;
  }
}

// Also sets the speed that suits what it sees.
bool NetworkEnemy::CanSeeTarget() {
  if (!hunting()) {
    currentSpeed = retreatSpeed;
    return false;
  }
  if (!target) return false;
  if (glm::distance(eye->position(), target->position()) > attackRange) {
    currentSpeed = patrolSpeed;
    return false;
  }
  const SceneObject* seen = physics().lineCast(eye->position(), target->position());
  // Anything in the way brings the attack speed, but only the target itself counts as seen.
  if (seen) currentSpeed = attackSpeed;
  return seen == target.get();
}

Routine NetworkEnemy::Patrol() {
  while (true) {
    if (route.hasGoal() && staticV().highTide() &&
        glm::distance(object().position(), route.goal()) < pickNextWaypointDistance) {
      findClosestWaypoint();
    }
    const bool patrols = route.hasGoal() && hunting();
    currentSpeed = patrols ? patrolSpeed : retreatSpeed;
    if (patrols) {
      MoveTowards(route.goal());
      if (CanSeeTarget()) co_await start(AttackPlayer());
    } else if (route.hasGoal()) {
      // At low tide this call leaves the den as it is; a beaten predator at high tide gets the
      // nearest one.
      findClosestWaypointHighTide();
      // An empty list, or an index past its end, means no movement this frame.
      if (waypointNumberHighTide < std::ssize(waypointArrayHighTide)) {
        MoveTowards(waypointArrayHighTide[waypointNumberHighTide]->position());
      }
    }
    co_await nextFrame();
  }
}

Routine NetworkEnemy::AttackPlayer() {
  // `Patrol` starts this only after `CanSeeTarget` returned true, so `target` is set.
  Vec3 lastSeen = target->position();
  while (true) {
    if (CanSeeTarget()) {
      const float distance = glm::distance(object().position(), target->position());
      // With the defaults a target seen 60 away is within the sight range of 100 but beyond 25, so
      // the chase ends at once.
      if (distance > giveupRange) co_return;
      lastSeen = target->position();
      if (distance > dontComeCloserRange) MoveTowards(lastSeen);
    } else {
      co_await start(SearchPlayer(lastSeen));
      findClosestWaypoint();
      if (!CanSeeTarget()) co_return;
    }
    co_await nextFrame();
  }
}

Routine NetworkEnemy::SearchPlayer(Vec3 position) {
  // At 0.02 s a frame this swims for at most about 75 frames.
  for (float timeout = 1.5f; timeout > 0.01f;) {
    MoveTowards(position);
    if (CanSeeTarget()) co_return;
    timeout -= frameTime();
    co_await nextFrame();
  }
}

void NetworkEnemy::MoveTowards(Vec3 position) {
  swimTowards(*character, position, currentSpeed, rotationSpeed);
}

}  // namespace zul
