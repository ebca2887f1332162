/*
 * Names the calls that a creature's owner makes to its copies on the other peers, and carries them
 * out there: name colour, defeat, notices and coins. Arguments that index or select something are
 * checked before the call runs. `networkPlayersSetup` brings the peers up to date in timed steps,
 * with defeat or carried items first, then the look, then the player list.
 */
#include "engine/physics/collider.h"
#include "game/common/match_settings.h"
#include "game/ingame/pause_menu.h"
#include "game/player/litter.h"
#include "game/player/network_customisation.h"
#include "game/player/network_players.h"
#include "game/world/tide_control.h"
#include "game/world/trigger_object.h"

namespace zul {

void NetworkPlayers::declareCalls(RemoteCalls& calls) {
  calls.add("colourSetup", &NetworkPlayers::colourSetup, From::Owner)
      .onlyIf([](const Sender& /*sender*/, const CallArguments& arguments) {
        return indexIn(kColourNames, std::get<std::string>(arguments[0])).has_value();
      });
  calls.add("playerDefeatedView", &NetworkPlayers::playerDefeatedView, From::Owner);
  calls.add("networkAT", &NetworkPlayers::networkAT, From::Owner);
  calls.add("dropExp", &NetworkPlayers::dropExp, From::Owner)
      .onlyIf([](const Sender& /*sender*/, const CallArguments& arguments) {
        const int coin = std::get<int>(arguments[0]);
        // Counts on `kHitCoins` being the lowest set and `kLargeReward` the highest, so a new set
        // has to be numbered between them.
        return coin >= kHitCoins && coin <= kLargeReward;
      });
  calls.add("splashNetwork", &NetworkPlayers::splashNetwork, From::Owner);
}

void NetworkPlayers::colourSetup(std::string colourremote) {
  colourRPC = std::move(colourremote);
  for (const Material* material : textColour) {
    if (material->name == colourRPC) networkCustomisation->look.textMesh->material = material;
  }
}

void NetworkPlayers::networkAT(std::string ntext) {
  if (isMine) notice(std::move(ntext));
}

Routine NetworkPlayers::playerDefeatedView(int defeatedNo, int charno, IdentityId viewid) {
  if (!isMine) co_await seconds(0.5);
  if (viewid == viewId && (defeatedNo == 0 || defeatedNo == 1)) {
    const bool alive = defeatedNo == 0;
    // A defeat is announced again for every newcomer, but leaves one tombstone.
    if (!alive && object().tag != kUntagged) leaveBehind(identity(), tombStone);
    networkCustomisation->look.characterShow(charno, alive);
    character->setEnabled(alive);
    // The tag remembers the defeat, so it changes only after the tombstone check: a second
    // announcement finds `kUntagged` and just hides the creature again.
    object().tag = alive ? kPlayerTag : kUntagged;
    damageWait = false;
  }
  // Runs even when the view or the number did not match.
  if (PauseMenu) PauseMenu->setupPlayers();
}

Routine NetworkPlayers::networkPlayersSetup() {
  co_await seconds(0.5);
  if (!isMine) co_return;
  if (defeated) {
    identity().call("playerDefeatedView", To::Others, 1, charNo, viewId);
  } else {
    announceItems();
  }
  co_await seconds(1.5);
  networkCustomisation->remoteSetup();
  co_await seconds(1);
  PauseMenu->tideControl->identity().call("setupPlayersRPC", To::All);
}

void NetworkPlayers::announceItems() {
  for (const Ref<SceneObject>& item : inventory.item) {
    if (!item) continue;
    // The item in hand goes out with 0, a stowed one with 1.
    const int hidden = item == inventory.inHand() ? 0 : 1;
    item->get<Identity>()->call("setItemLocal", To::Others, viewId, item->get<TriggerObject>()->grip(*item),
                                item->localRotation(), hidden);
  }
}

}  // namespace zul
