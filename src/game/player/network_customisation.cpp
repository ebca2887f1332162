/*
 * Carries a creature's look from its owner to the other peers and puts it on the model. The
 * owner's copy builds the look from its own settings in its first frame and dresses at once.
 * remoteSetup sends it, and NetworkSetup on the other copies stores it, selects the model and
 * dresses half a second later. Label and colour are checked as conditions of the call, the style
 * string only inside NetworkSetup. The colour is kept in NetworkPlayers and must be set before
 * settext3d hands it to colourSetup.
 */
#include "game/player/network_customisation.h"

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "game/common/match_settings.h"
#include "game/ingame/censor.h"
#include "game/ingame/chat.h"
#include "game/ingame/pause_menu.h"
#include "game/player/network_players.h"

namespace zul {
namespace {

// A choice outside 1 to `count` gives the last one: with three skins, both 0 and 7 give 3.
int orLast(int choice, int count) {
  return choice >= 1 && choice <= count ? choice : count;
}

}  // namespace

std::optional<std::string> playerName(const Scene& scene, PlayerId player) {
  // A defeated creature is untagged, so with the player tag alone its name would not be found.
  for (const char* tag : {kPlayerTag, kUntagged}) {
    for (const Ref<SceneObject>& creature : scene.findAllTagged(tag)) {
      const auto* look = creature->get<NetworkCustomisation>();
      const auto* identity = creature->get<Identity>();
      if (look && identity && identity->owner() == player) return nameInLabel(look->text3d);
    }
  }
  return std::nullopt;
}

void NetworkCustomisation::declareCalls(RemoteCalls& calls) {
  calls.add("NetworkSetup", &NetworkCustomisation::NetworkSetup, From::Owner)
      .onlyIf([this](const Sender& /*sender*/, const CallArguments& arguments) {
        return isLabel(std::get<std::string>(arguments[0])) &&
               indexIn(kColourNames, std::get<std::string>(arguments[1]));
      });
  calls.add("remoteNameRankUpdate", &NetworkCustomisation::remoteNameRankUpdate, From::Owner)
      .onlyIf([this](const Sender& /*sender*/, const CallArguments& arguments) {
        return isLabel(std::get<std::string>(arguments[0]));
      });
}

// A name and a rank, as every creature's owner writes them; a name that the censor would change is none that the game
// lets a player take.
bool NetworkCustomisation::isLabel(const std::string& label) const {
  const std::optional<std::string> name = nameInLabel(label);
  const Ref<pauseMenu> hub = networkPlayers->PauseMenu;
  // Without a hub or its chat there is no censor to ask, and a label that yields a name is enough.
  return name && !(hub && hub->chat && !hub->chat->censor->passes(*name));
}

void NetworkCustomisation::onFirstFrame() {
  if (!identity().isMine()) return;
  appearance = chosenAppearance(staticV());
  text3d = labelText(staticV());
  PN = toText(identity().owner());
  networkPlayers->colourRPC = colourName(staticV().colour);
  showCreature();
  dress();
}

void NetworkCustomisation::remoteSetup() {
  identity().call("NetworkSetup", To::Others, text3d, networkPlayers->colourRPC,
                  appearanceString(identity().owner(), appearance));
}

void NetworkCustomisation::remoteNameRankUpdate(std::string NameRank) {
  text3d = std::move(NameRank);
  look.textMesh->text = text3d;
}

void NetworkCustomisation::NetworkSetup(std::string textname, std::string colourremote, std::string style) {
  std::optional<Appearance> received = parseAppearance(style, identity().owner());
  // Nothing has been assigned yet, so a style that does not parse leaves the earlier look whole.
  if (!received) return;
  // An accessory of 0 keeps the one this copy already has.
  if (received->accessory == 0) received->accessory = appearance.accessory;
  appearance = *received;
  text3d = std::move(textname);
  PN = toText(identity().owner());
  networkPlayers->colourRPC = std::move(colourremote);
  showCreature();
  start(dressShortly());
}

// A defeated creature stays out of sight and out of the way, however often it is announced.
void NetworkCustomisation::showCreature() {
  if (object().tag == kUntagged) return;
  networkPlayers->character->setEnabled(true);
  look.characterSelect(appearance.character);
}

void NetworkCustomisation::dress() {
  look.skinSelect(orLast(appearance.skin, CreatureLook::kSkins));
  look.trailColour(orLast(appearance.trailcolour, CreatureLook::kTrails));
  look.trailStyle(orLast(appearance.trailstyle, CreatureLook::kTrails));
  settext3d();
  // The accessory list belongs to the hub; without it the rest is still dressed.
  if (const Ref<pauseMenu> hub = networkPlayers->PauseMenu) {
    look.accessorySelect(appearance.character, appearance.accessory, hub->accessoriesArray);
  }
}

void NetworkCustomisation::settext3d() {
  look.textMesh->text = text3d;
  look.textMesh->setEnabled(true);
  networkPlayers->colourSetup(networkPlayers->colourRPC);
}

// The look is read after the wait, so when a second setup arrives within the half second, the
// first run already dresses the creature in the newer look.
Routine NetworkCustomisation::dressShortly() {
  co_await seconds(0.5);
  dress();
}

}  // namespace zul
