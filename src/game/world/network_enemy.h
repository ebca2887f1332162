#pragma once

#include "engine/net/identity.h"
#include "game/common/timed_flag.h"
#include "game/world/enemy_body.h"
#include "game/world/patrol.h"

namespace zul {

class NetworkPlayers;
class pauseMenu;

// A predator. The server alone moves it and keeps its health; every peer's copy picks a target, bites it and
// reports the hits that it sees. It is never destroyed: it hides in a den until the next high tide.
class NetworkEnemy : public GameScript, public EnemyBody {
 public:
  const Template* coinS = nullptr;
  const Template* coinG = nullptr;
  const Clip* SoundAttack = nullptr;
  const Clip* SoundVicious = nullptr;
  // Sight and bite are measured from here.
  Ref<SceneObject> eye;
  Ref<SceneObject> effectTrails;
  Ref<SceneObject> effectBite;

  float healthAmount = 10;
  float healthAmountMax = 10;
  float attackDamage = 5;
  // Seconds between bites, and between searches for a target.
  float attackTime = 1;
  float searchPlayerSeconds = 2;

  // Distances: where a chase stops closing in, the bite's reach, the range of sight, where a chase ends.
  float dontComeCloserRange = 1;
  float attackAt = 4;
  float attackRange = 100;
  float giveupRange = 25;
  float pickNextWaypointDistance = 3;

  // Distances per 1/45 s.
  float patrolSpeed = 0.07f;
  float attackSpeed = 0.11f;
  float retreatSpeed = 0.16f;
  float rotationSpeed = 3;

  void declareCalls(RemoteCalls& calls) override;
  void onCreate() override;
  void onFirstFrame() override;
  void onEnable() override;
  void onDisable() override;
  void onPhysicsStep() override;
  void onContactEnter(SceneObject& other) override;

 private:
  Routine tempWait();
  Routine checkNewPlayerJoined();
  // Each kind of search runs at most once in this many seconds.
  static constexpr double kSearchPause = 2;
  Routine WaitPoint() { return holdFlag(&waitPoint, true, kSearchPause); }
  Routine WaitPointHT() { return holdFlag(&waitPointHT, true, kSearchPause); }
  Routine WaitPointF() { return holdFlag(&waitPointF, true, kSearchPause); }
  bool hunting() const { return staticV().highTide() && healthAmount > 0; }

  void findClosestWaypoint();
  void findClosestWaypointHighTide();
  void chooseNearestDen();
  void randWaypoint();
  bool CanSeeTarget();
  Routine Patrol();
  Routine AttackPlayer();
  Routine SearchPlayer(Vec3 position);
  void MoveTowards(Vec3 position);

  void findPlayer();
  Routine attackTimeout();
  void ApplyEDamage(float damage);
  Routine dropExp(int coin);
  void adjustEffects();

  Ref<pauseMenu> PauseMenu;
  bool isServer = false;
  Ref<CharacterController> character;
  PatrolRoute route;
  // The dens, and the one that it makes for.
  Waypoints waypointArrayHighTide;
  int waypointNumberHighTide = 0;
  float currentSpeed = 0.1f;
  // Where the last stuck test found it moving.
  float tempX = 0;
  float tempZ = 0;

  Ref<SceneObject> target;
  Ref<NetworkPlayers> tempScript;
  bool attackWait = false;
  // The next bite is the vicious one.
  bool attackSound = true;
  int coinsDropped = 0;

  // The locks of the searches for a target, a patrol point and a den.
  bool waitPointF = false;
  bool waitPoint = false;
  bool waitPointHT = false;
};

}  // namespace zul
