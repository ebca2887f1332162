/*
 * Runs the tide of a match and the notices that go with it. The server turns the tide on a
 * repeating timer and sends the new state to every peer, where setTide() changes sound, picture
 * and colours, wakes the predators or pays the survivor, and saves. When the level has loaded, the
 * server also places the first predators. Joins and leaves start short routines that, after a
 * delay, make the peers exchange looks or set up their player lists again.
 */
#include "game/world/tide_control.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/gui/screen_element.h"
#include "engine/net/network.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "game/common/match_settings.h"
#include "game/ingame/censor.h"
#include "game/ingame/chat.h"
#include "game/ingame/pause_menu.h"
#include "game/player/network_customisation.h"
#include "game/player/network_players.h"
#include "game/player/save_and_load.h"

namespace zul {
namespace {

constexpr double kTideLength = 120;

// A map's look at low tide. Its water is white unless a colour is named.
struct LowTideLook {
  // Compared with MapType. The colours are member pointers, so the table can be constant while the
  // values come from the TideControl at hand.
  std::string_view map;
  Colour TideControl::*ambient;
  Colour TideControl::*water = nullptr;
};

constexpr LowTideLook kLowTideLooks[] = {
    {"FishBowl", &TideControl::FishBowl},
    {"Tribute", &TideControl::Tribute},
    {"City", &TideControl::City},
    {"Lighthouse", &TideControl::Lighthouse, &TideControl::Atlantis},
    {"Graveyard", &TideControl::tideLowColorAmb, &TideControl::Graveyard},
    {"Marine", &TideControl::Marine},
    {"Atlantis", &TideControl::tideLowColorAmb, &TideControl::Atlantis},
    {"Castle", &TideControl::Castle},
};

}  // namespace

void TideControl::declareCalls(RemoteCalls& calls) {
  calls.add("setTide", &TideControl::setTide, From::Server);
  calls.add("PlayerConnected", &TideControl::PlayerConnected, From::Server);
  calls.add("setupPlayersRPC", &TideControl::setupPlayersRPC, From::Anyone);
  // The check concerns calls from the network. setTide() calls networkAT() directly for its
  // survival notice, which has none of the accepted wordings.
  calls.add("networkAT", &TideControl::networkAT, From::Anyone)
      .onlyIf([this](const Sender& sender, const CallArguments& arguments) {
        return isPlayersNotice(std::get<std::string>(arguments[0]), sender.player);
      });
}

// A player tells the others of its own join, quests and defeat, under the name that its creature's label shows. A
// newcomer can speak before its label has arrived, and then the name must at least pass the censor.
bool TideControl::isPlayersNotice(const std::string& text, PlayerId sender) const {
  constexpr std::string_view kEndings[] = {" completed a quest !", " was defeated"};
  constexpr std::string_view kJoined = " joined Rank ";
  std::optional<std::string> claimed;
  // What stands before the ending is the claimed name: "Kim was defeated" claims "Kim".
  for (const std::string_view ending : kEndings) {
    if (text.ends_with(ending)) claimed = text.substr(0, text.size() - ending.size());
  }
  // Searching from the end keeps a name whole that itself contains the phrase. The rest must parse
  // as a number, so "Kim joined Rank 7" claims "Kim" and "Kim joined Rank x" claims nothing.
  if (const size_t joined = text.rfind(kJoined); !claimed && joined != std::string::npos) {
    if (parseInt(std::string_view(text).substr(joined + kJoined.size()))) claimed = text.substr(0, joined);
  }
  if (!claimed) return false;
  // A known label name decides alone; the censor is asked only when the sender has none yet.
  if (const std::optional<std::string> name = playerName(scene(), sender)) return *name == *claimed;
  return !PauseMenu || !PauseMenu->chat || PauseMenu->chat->censor->passes(*claimed);
}

void TideControl::onFirstFrame() {
  start(randomBGSound());
  start(playerJoined());
  if (network().isServer()) start(tellAllAfter(5, "PlayerConnected"));
}

void TideControl::onMessage(std::string_view name, int /*value*/) {
  if (name == kLevelLoadedMessage) start(OnNetworkLoadedLevel());
}

Routine TideControl::OnNetworkLoadedLevel() {
  cameraColour();
  if (!network().isServer()) co_return;
  staticV().tideStatus = kLowTide;
  // The level opens at low tide, so the first call, after one full tide length, brings high tide.
  repeat(kTideLength, kTideLength, [this] { tide(); });
  object().get<AudioSource>()->playOnce(soundLow, 0.4f);
  maxRange = bySize(staticV().MapSize, {25, 50, 100}, maxRange);

  co_await seconds(1);
  const std::optional<size_t> amount = indexIn(kSizes, staticV().EnemyAmount);
  const std::optional<size_t> size = indexIn(kSizes, staticV().MapSize);
  // An enemy amount that is not among kSizes means a match without these first predators.
  if (!amount || !size) co_return;
  // With indices from 0 to 2, the smallest settings give 0 + 0 + 1 = 1 predator and the largest 2
  // + 2 + 1 = 5.
  for (size_t count = *amount + *size + 1; count > 0; --count) spawnAny();
}

void TideControl::spawnAny() {
  if (!network().isServer()) return;
  const Template* kind = random().pick(enemy);
  const Vec3 spawnPoint{random().integer(-maxRange, maxRange), random().integer(1, 15),
                        random().integer(-maxRange, maxRange)};
  ++currentEnemies;
  network().create(kind, {spawnPoint, object().rotation()}, kCreatureGroup);
}

// Only the latest change stays buffered, so a joiner goes through one tide and not through all of them.
void TideControl::tide() {
  if (!network().isServer()) return;
  // The old call is removed before the new one is sent in the same group; in the reverse order the
  // new one would go too, and joiners would get no tide.
  network().removeBufferedCallsInGroup(kTideGroup);
  identity().group = kTideGroup;
  // The argument is the tide to come, not the present one.
  identity().call("setTide", To::AllBuffered, staticV().highTide() ? 0 : 1);
}

void TideControl::setTide(int statusTide) {
  const bool high = statusTide == kHighTide;
  object().get<AudioSource>()->playOnce(high ? soundHigh : soundLow, high ? 1 : 0.4f);
  // Set before cameraColour() below, which reads it to choose the colours.
  staticV().tideStatus = high ? kHighTide : kLowTide;
  object().get<ScreenPicture>()->picture = high ? highGUI : lowGUI;
  cameraColour();

  if (high) {
    activateEnemies();
    // The opening low tide does not pass through here, so a peer present from the start has
    // tempLow 0 at the first high tide and meets this quest at the second.
    if (tempLow == 1) PauseMenu->questCompleted("Survive a low tide.");
    ++tempHigh;
  } else {
    // The reward falls due when the water drops, and only to a creature that exists and is
    // undefeated at that moment. The notice stays on this peer.
    if (PauseMenu->playerScript && !PauseMenu->playerScript->defeated) {
      networkAT("Survived high tide  + 1 exp");
      ++staticV().expCurrent;
      ++staticV().highTidesSurvived;
    }
    if (tempHigh == 1) PauseMenu->questCompleted("Survive a high tide.");
    ++tempLow;
  }
  // Saving follows both branches, so the experience and the survived tide are already counted.
  save->save(SaveGroup::Progress);
  PauseMenu->setupPlayers();
}

// Starts from white water and the general low-tide light, lets a listed map replace them, and
// applies high tide last, so that it overrides every map's look. A map missing from the table
// keeps the defaults.
void TideControl::cameraColour() {
  Colour water(1);
  Colour ambient = tideLowColorAmb;
  for (const LowTideLook& look : kLowTideLooks) {
    if (look.map != staticV().MapType) continue;
    ambient = this->*look.ambient;
    if (look.water) water = this->*look.water;
  }
  if (staticV().highTide()) {
    water = rgb(0x000000);
    ambient = tideHighColorAmb;
  }
  cameraObj->get<Camera>()->background = water;
  // Fog and background share one colour, so distant shapes fade into the backdrop without a
  // visible edge.
  engine().graphics().fogColour = water;
  engine().graphics().ambientLight = ambient;
}

void TideControl::activateEnemies() {
  for (SceneObject* predator : enemyParent->children()) predator->setActive(true);
}

Routine TideControl::playerJoined() {
  co_await seconds(3);
  // The wording must agree with kJoined in isPlayersNotice(), or the receivers drop the notice.
  identity().call("networkAT", To::All, staticV().name + " joined Rank " + toText(staticV().rank));
}

void TideControl::onPlayerConnected(PlayerId /*player*/) {
  start(tellAllAfter(0.5, "PlayerConnected"));
}

void TideControl::onPlayerDisconnected(PlayerId /*player*/) {
  start(tellAllAfter(0.5, "setupPlayersRPC"));
}

// The routine keeps only the pointer across its wait, so the name must outlive the delay, as the
// callers' string literals do.
Routine TideControl::tellAllAfter(double delay, const char* call) {
  co_await seconds(delay);
  identity().call(call, To::All);
}

// Somebody new is here, so the local creature tells everybody how it looks and what it holds.
void TideControl::PlayerConnected() {
  if (PauseMenu->playerScript) start(PauseMenu->playerScript->networkPlayersSetup());
}

void TideControl::setupPlayersRPC() {
  PauseMenu->setupPlayers();
}

void TideControl::networkAT(const std::string& ntext) {
  start(PauseMenu->adventuretext(ntext));
}

// The sea's noises come in a fixed order, and the last one repeats.
Routine TideControl::randomBGSound() {
  constexpr std::array<size_t, 6> kOrder = {0, 1, 2, 3, 1, 0};
  // The index stops at the last entry, so the sounds run 0, 1, 2, 3, 1, 0 and then 0 for as long
  // as the routine lives.
  for (size_t soundNumber = 0;; soundNumber = std::min(soundNumber + 1, kOrder.size() - 1)) {
    co_await seconds(random().integer(15, 45));
    const size_t next = kOrder[soundNumber];
    object().get<AudioSource>()->playOnce(soundBG[next], next == 1 ? 0.4f : 0.3f);
  }
}

}  // namespace zul
