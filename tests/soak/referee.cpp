/*
 * Turns each peer's view of the match into a set of sentences and reports where a guest's set
 * differs from the host's. Items that two players held within a few seconds are remembered, since
 * peers may settle such a race differently, and the sentences then mention only their existence.
 * The grips must therefore be recorded during play, before a comparison is asked for, and cleared
 * when a new map brings new objects.
 */
#include "soak/referee.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/net/network.h"
#include "game/player/network_customisation.h"
#include "game/world/recipes.h"
#include "game/world/trigger_object.h"

namespace zul {
namespace {

// On the worst line, word of a pick-up and a drop can be this long on its way.
constexpr double kLongestNews = 8;

IdentityId idOf(const SceneObject& object) {
  return object.get<Identity>()->id();
}

// The identity keeps two items of one name apart, which a set would otherwise merge into one.
std::string titleOf(const SceneObject& object) {
  return itemName(object.name) + " " + toText(static_cast<int>(idOf(object)));
}

// An item counts as carried only as a direct child of a creature; under another parent, or none,
// it has no carrier.
PlayerId carrierOf(const SceneObject& item) {
  const auto* carrier = item.parent() ? item.parent()->get<NetworkPlayers>() : nullptr;
  return carrier ? carrier->identity().owner() : kNoPlayer;
}

std::string whereabouts(const SceneObject& item) {
  const std::string shown = item.get<TriggerObject>()->hidden ? " is hidden" : " is shown";
  if (carrierOf(item) != kNoPlayer) return shown + " on player " + toText(carrierOf(item));
  // Whole units hide small differences between peers. The offset keeps places on exact halves off
  // the rounding edge: 2.5 and 2.499 become 2.513 and 2.512, and both round to 3.
  const Vec3 place = item.position();
  return shown + " near " + toText(roundToInt(place.x + 0.013f)) + ", " + toText(roundToInt(place.z + 0.013f));
}

}  // namespace

void Referee::watch(const Bot& bot, double now) {
  const NetworkPlayers* creature = bot.creature();
  if (!creature) return;
  for (const Ref<SceneObject>& item : creature->inventory.item) {
    if (!item) continue;
    Grip& grip = grips_[idOf(*item)];
    const PlayerId holder = creature->identity().owner();
    // A new entry has no holder, so a first sighting is no contest. If player 2 last held the item
    // at 10 s, player 3 contests it at 15 s but not at 18 s. Once set, the mark stays until the
    // grips are cleared.
    const bool recently = grip.holder != kNoPlayer && now - grip.lastHeld < kLongestNews;
    grip = {holder, now, grip.contested || (recently && grip.holder != holder)};
  }
}

std::set<std::string> Referee::beliefsOf(TestGame& game) const {
  const pauseMenu& hub = hubOf(game);
  std::set<std::string> beliefs = {"the map is " + game.state().MapType,
                                   game.state().highTide() ? "the tide is high" : "the tide is low"};
  for (const Ref<SceneObject>& listed : hub.playersArray) {
    if (listed) beliefs.insert("player " + toText(listed->get<Identity>()->owner()) + " is on the list");
  }
  for (const SceneObject* predator : hub.enemyParent->children()) beliefs.insert(titleOf(*predator) + " exists");
  game.scene().forEachScript([&](Script& script) {
    const SceneObject& object = script.object();
    if (const auto* player = dynamic_cast<NetworkPlayers*>(&script)) {
      beliefs.insert("player " + toText(player->identity().owner()) + " is \"" + player->networkCustomisation->text3d +
                     (object.tag == kPlayerTag ? "\" and alive" : "\" and defeated"));
    } else if (dynamic_cast<TriggerObject*>(&script)) {
      // Every peer arms a mine at a moment of its own, and from then on refuses its pick-up.
      const bool mayDiffer = object.name == "Mine" || contested(idOf(object));
      beliefs.insert(titleOf(object) + (mayDiffer ? " exists" : whereabouts(object)));
    }
  });
  return beliefs;
}

std::vector<std::string> Referee::disagreements(const std::vector<std::unique_ptr<Bot>>& bots) const {
  std::vector<std::string> found;
  std::map<PlayerId, TestGame*> peers;
  std::set<std::pair<PlayerId, IdentityId>> holdings;
  for (const auto& bot : bots) {
    const Network& network = bot->game.engine.network();
    if (network.state() == PeerState::Disconnected) continue;
    // A connected peer without a creature cannot be compared yet, so this alone is reported.
    if (!bot->creature()) return {bot->game.state().name + " is still on the way in"};
    peers[network.ownId()] = &bot->game;
    for (const Ref<SceneObject>& item : bot->creature()->inventory.item) {
      if (item) holdings.emplace(network.ownId(), idOf(*item));
    }
  }

  TestGame& host = bots.front()->game;
  const std::set<std::string> truth = beliefsOf(host);
  size_t creatures = 0;
  host.scene().forEachScript([&](Script& script) { creatures += dynamic_cast<NetworkPlayers*>(&script) != nullptr; });
  // Sets hide duplicates, so a second creature of one player could go unnoticed without this
  // count. Four guests mean five creatures, four connections and five peers.
  if (creatures != peers.size() || host.engine.network().connections().size() + 1 != peers.size()) {
    found.push_back("the host does not have one creature and one connection for each of its guests");
  }

  for (const auto& [player, game] : peers) {
    const std::string peer = "player " + toText(player);
    const std::set<std::string> beliefs = beliefsOf(*game);
    for (const std::string& belief : beliefs) {
      if (!truth.contains(belief)) found.push_back(peer + ", unlike the host, believes that " + belief);
    }
    for (const std::string& belief : truth) {
      if (!beliefs.contains(belief)) found.push_back("the host, unlike " + peer + ", believes that " + belief);
    }
    for (const Ref<SceneObject>& item : game->scene().findAllTagged(kPickupTag)) {
      const PlayerId carrier = carrierOf(*item);
      const bool free = item->get<TriggerObject>()->actionStatus == TriggerObject::kFree;
      // A loose item must be free. A carried one must not be, and the carrier's own game must list
      // it in the inventory; this holds for contested items too.
      if (carrier == kNoPlayer ? !free : free || !holdings.contains({carrier, idOf(*item)})) {
        found.push_back("for " + peer + ", " + titleOf(*item) + " is stuck to player " + toText(carrier));
      }
    }
  }
  return found;
}

}  // namespace zul
