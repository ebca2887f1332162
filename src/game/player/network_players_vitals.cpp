/*
 * Keeps the local player's health, energy, experience and rank in `staticV()`, and pays out coins
 * when a hit calls for them. A second's tick drains, heals and ranks up. A contact goes through
 * `takeContactDamage` and `ApplyPDamage` to `loseHealth`, which sends `dropExp` to the other
 * peers. The copies of a creature on those peers show the hit but leave the totals alone.
 */
#include "engine/core/text.h"
#include "engine/gui/screen_element.h"
#include "game/ingame/pause_menu.h"
#include "game/player/litter.h"
#include "game/player/network_customisation.h"
#include "game/player/network_players.h"
#include "game/player/save_and_load.h"
#include "game/world/trigger_object.h"

namespace zul {
namespace {

struct DroppedCoin {
  CoinSet set;
  bool gold;
  // From the creature.
  float x = 0;
  float z = 0;
};
// All rows of one set fall together: `kMiddleReward` gives silver at (1, 1) and (-1, -1) and gold
// in the middle. As `dropExp` drops the set twice, that makes six coins.
constexpr DroppedCoin kDroppedCoins[] = {
    {kHitCoins, false},           {kDefeatCoins, true},
    {kSmallReward, false, 1, 1},  {kSmallReward, false, -1, -1},
    {kMiddleReward, false, 1, 1}, {kMiddleReward, false, -1, -1},
    {kMiddleReward, true},        {kLargeReward, true, 2, -2},
    {kLargeReward, true, -2, 2},  {kLargeReward, false},
};

}  // namespace

void NetworkPlayers::OneSecondCheck() {
  if (defeated) return;
  StaticV& state = staticV();
  liveOneSecond(state.energyAmount, energyDrain, state.healthAmount, healthRegen, state.maxHealthAmount);
  // Tested once a tick, so the rank rises by one a second at most.
  if (state.expCurrent >= state.expNeeded) levelUp();
  healthWarning.healthCheck(state.healthAmount, *hurtImage, sounds);
  adjustEffects();
}

void NetworkPlayers::adjustEffects() {
  const bool shown = staticV().quality != kLowQuality;
  effectBubbles->setActive(shown);
  effectTrails->setActive(shown);
}

void NetworkPlayers::levelUp() {
  StaticV& state = staticV();
  // Experience beyond the need is not carried over: at rank 3, 32 of 30 becomes rank 4 with 0 of
  // 40.
  state.expCurrent = 0;
  state.rank += 1;
  state.expNeeded = state.rank * 10;
  notice("Ranked up! '" + toText(state.rank) + "'");
  // The label is built from `staticV()`, so the new rank must be set by now.
  updateNameRank();
  PauseMenu->questCompleted("Rank up.");
  save->save(SaveGroup::Progress);
  PauseMenu->playCompleted(object().position());
}

void NetworkPlayers::updateNameRank() {
  identity().call("remoteNameRankUpdate", To::All, labelText(staticV()));
}

void NetworkPlayers::collectCoin(const CoinKind& coin) {
  clearEatOffer();
  const int gain = coin.experience + (staticV().perk == kGoldfish ? 1 : 0);
  staticV().expCurrent += gain;
  notice(std::string(coin.title) + " coin + " + toText(gain) + " exp");
  PauseMenu->questCompleted(coin.quest);
}

void NetworkPlayers::takeContactDamage(SceneObject& other) {
  if (other.tag == kSwordTag) {
    sounds.randomHit(random());
    ApplyPDamage(StaticV::swordDamage);
    if (isMine) PauseMenu->questCompleted("Damaged by a weapon.");
  } else {
    auto* mine = TriggerObject::armedMine(other);
    // Anything but a sword or an armed mine ends here, without damage and without starting
    // `DamageWait`.
    if (!mine) return;
    mine->objEffect2->setActive(true);
    start(mine->mineDeactivate());
    ApplyPDamage(StaticV::mineDamage);
    if (isMine) {
      PauseMenu->questCompleted("Damaged by a mine.");
      mine->identity().call("mineDeactivate", To::Others);
    }
  }
  start(DamageWait());
}

void NetworkPlayers::ApplyPDamage(float damage) {
  if (isMine && !defeated) loseHealth(damage);
  start(showEffect(effectHit));
}

void NetworkPlayers::loseHealth(float damage) {
  StaticV& state = staticV();
  const bool shelled = state.perk == kCrab;
  const bool shielded = inventory.countWith(kShield) > 0;
  const bool losesExperience = !shelled && !shielded && state.expCurrent > 0;
  // The perk's 2 comes off before the shield halves the rest: a hit of 10 with both costs (10 - 2)
  // * 0.5 = 4. Either one also spares the experience point.
  const float loss = (shelled ? damage - 2 : damage) * (shielded ? 0.5f : 1);
  state.healthAmount -= loss;
  if (losesExperience) state.expCurrent -= 1;
  notice("Hit, -" + toText(loss) + (losesExperience ? " health and -1 exp" : " health"));
  // Judged by the health left after this hit, so the loss has to be taken off first.
  if (const std::optional<int> coins = coinsForHit(state.healthAmount, coinsDropped)) {
    identity().call("dropExp", To::Others, *coins);
  }
}

Routine NetworkPlayers::dropExp(int coin) {
  if (coin >= kSmallReward && coin <= kLargeReward && PauseMenu) PauseMenu->playCompleted(object().position());
  dropCoins(coin);
  co_await seconds(1);
  dropCoins(coin);
}

void NetworkPlayers::dropCoins(int set) {
  for (const DroppedCoin& coin : kDroppedCoins) {
    if (coin.set != set) continue;
    leaveBehind(identity(), coin.gold ? coinG : coinS, {coin.x, 0, coin.z});
  }
}

}  // namespace zul
