#include "game/player/network_players_dummy.h"

#include "engine/net/identity.h"
#include "game/player/hits.h"
#include "game/player/litter.h"

namespace zul {

// Every peer that sees a hit reports it.
void NetworkPlayersDummy::declareCalls(RemoteCalls& calls) {
  calls.add("dropExp", &NetworkPlayersDummy::dropExp, From::Anyone);
}

// The coins that it drops land on it; they pay only the player who collects them.
void NetworkPlayersDummy::onContactEnter(SceneObject& other) {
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

void NetworkPlayersDummy::dropExp(int coin, const Sender& info) {
  if (coin == kHitCoins || coin == kDefeatCoins) leaveBehind(info.player, object(), coin == kHitCoins ? coinS : coinG);
}

}  // namespace zul
