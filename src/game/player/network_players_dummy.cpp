#include "game/player/network_players_dummy.h"

#include "engine/net/identity.h"
#include "game/player/hits.h"

namespace zul {

// Every peer that sees a hit reports it.
void NetworkPlayersDummy::declareCalls(RemoteCalls& calls) {
  calls.add("dropExp", &NetworkPlayersDummy::dropExp, From::Anyone);
}

void NetworkPlayersDummy::onContactEnter(SceneObject& other) {
  if (const CoinKind* coin = coinKind(other.tag)) staticV().expCurrent += coin->experience;
  if (other.tag == kSwordTag) ApplyPDamage(StaticV::swordDamage);
}

void NetworkPlayersDummy::onContactLeave(SceneObject& other) {
  if (other.tag == kFoodTag || other.tag == kPickupTag) effectHit->setActive(false);
}

void NetworkPlayersDummy::ApplyPDamage(float damage) {
  healthAmount -= damage;
  if (const std::optional<int> coin = coinsForHit(healthAmount, coinsDropped)) {
    identity().call("dropExp", To::All, *coin);
  }
  start(showEffect(effectHit));
}

void NetworkPlayersDummy::OneSecondCheck() {
  if (healthAmount < 100) healthAmount += healthRegen;
}

void NetworkPlayersDummy::dropExp(int coin) {
  if (coin == kHitCoins || coin == kDefeatCoins) create(coin == kHitCoins ? coinS : coinG, object().pose());
}

}  // namespace zul
