/*
 * Picks the nearest player for a predator, bites within reach, and turns weapon contacts into lost
 * health, coins and effects. Each peer runs the search, the bite and the contact test on its own
 * copy; a hit is applied there and sent to the others, and the server's copy alone subtracts it
 * and orders the coins for all peers. Beaten, or at low tide, a predator that touches a den heals
 * and hides.
 */
#include "game/ingame/pause_menu.h"
#include "game/player/hits.h"
#include "game/player/network_players.h"
#include "game/world/network_enemy.h"
#include "game/world/trigger_object.h"

namespace zul {
namespace {

// A sword or an armed mine: nothing else in the game strikes a predator, and nothing heals it but its den.
bool isWeaponsDamage(const Sender& /*sender*/, const CallArguments& arguments) {
  const float damage = std::get<float>(arguments[0]);
  // Exact comparison of floats works because the sender passes one of these constants, not a
  // computed value.
  return damage == StaticV::swordDamage || damage == StaticV::mineDamage;
}

}  // namespace

void NetworkEnemy::declareCalls(RemoteCalls& calls) {
  calls.add("ApplyEDamage", &NetworkEnemy::ApplyEDamage, From::Anyone).onlyIf(isWeaponsDamage);
  calls.add("dropExp", &NetworkEnemy::dropExp, From::Server);
}

void NetworkEnemy::findPlayer() {
  // Ahead of the lock and the tide test, so the server runs its stuck test on every call.
  if (isServer) randWaypoint();
  if (waitPointF || !staticV().highTide()) return;
  start(WaitPointF());
  const auto& players = PauseMenu->playersArray;
  if (const int nearest = nearestWaypoint(players, object().position(), -1, [](int) { return true; }); nearest >= 0) {
    target = players[nearest];
    tempScript = target->get<NetworkPlayers>();
  }
  adjustEffects();
}

// Every copy bites, but the damage counts only on the bitten player's own device.
void NetworkEnemy::onPhysicsStep() {
  // `tempScript` is set from `target`, so testing it covers both.
  if (attackWait || !tempScript || !staticV().highTide()) return;
  if (glm::distance(eye->position(), target->position()) >= attackAt) return;
  attackWait = true;
  start(attackTimeout());
  effectBite->setActive(true);
  tempScript->ApplyPDamage(attackDamage);
  object().get<AudioSource>()->playOnce(attackSound ? SoundVicious : SoundAttack, 0.6f);
  attackSound = !attackSound;
}

Routine NetworkEnemy::attackTimeout() {
  co_await seconds(attackTime);
  attackWait = false;
  effectBite->setActive(false);
}

void NetworkEnemy::onContactEnter(SceneObject& other) {
  if (other.tag == kDenTag && !hunting()) {
    healthAmount = healthAmountMax;
    effectHit->setActive(false);
    object().setActive(false);
    return;
  }

  float damage = StaticV::swordDamage;
  if (other.tag == kSwordTag) {
    randomHit(*this);
  } else if (TriggerObject* mine = TriggerObject::armedMine(other)) {
    other.get<Identity>()->call("mineDeactivate", To::All);
    mine->objEffect2->setActive(true);
    damage = StaticV::mineDamage;
  } else {
    return;
  }
  ApplyEDamage(damage);
  // `To::Others` leaves out this peer, which has just applied the hit itself.
  identity().call("ApplyEDamage", To::Others, damage);
}

void NetworkEnemy::ApplyEDamage(float damage) {
  // A report that comes after it has healed in its den would have it wake up beaten.
  if (!object().active()) return;
  if (isServer) {
    healthAmount -= damage;
    if (const std::optional<int> coin = coinsForHit(healthAmount, coinsDropped)) {
      identity().call("dropExp", To::All, *coin);
    }
  }
  start(showEffect(effectHit));
}

Routine NetworkEnemy::dropExp(int coin) {
  if (coin != kHitCoins && coin != kDefeatCoins) co_return;
  const Template* recipe = coin == kHitCoins ? coinS : coinG;
  create(recipe, object().pose());
  co_await seconds(1);
  // The pose is read again, so the second coin appears where the predator is a second later.
  create(recipe, object().pose());
}

void NetworkEnemy::adjustEffects() {
  effectTrails->setActive(staticV().quality != kLowQuality);
}

}  // namespace zul
