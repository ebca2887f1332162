/*
 * Draws the Setup page of the menu and carries out what the host chooses there. drawSetup moves
 * between the page's parts by pad or tab, then gives the host the spawn buttons, the kick list or
 * the maps, while a client gets plain information and the object count. afkCheck stands apart: it
 * compares each connected player's place with the one at the check before.
 */
#include "engine/core/text.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "game/ingame/chat.h"
#include "game/ingame/pause_menu.h"
#include "game/lobby/network_level_load.h"
#include "game/player/network_customisation.h"
#include "game/player/network_players.h"
#include "game/world/spawners.h"
#include "game/world/tide_control.h"

namespace zul {
namespace {

constexpr std::string_view kSetupTabs[] = {"Match Settings", "Players", "Maps"};
constexpr int maxOBJ = 3;
constexpr float kKickRowHeight = 20;

}  // namespace

void pauseMenu::drawSetup(Gui& gui) {
  constexpr int kCount = kMaps2 + 1;
  // Adding kCount keeps the sum from going negative: Left on the first part gives (0 + 5 - 1) % 5
  // = 4, the second map.
  setup = static_cast<SetupPage>((setup + kCount + padStep(Button::Left, Button::Right)) % kCount);
  for (const SetupPage page : {kMatchSettings, kPlayersAndPings, kMaps}) {
    const Rect tab = rectW(120, 100 + 60 * static_cast<float>(page), 80, 50);
    // kMaps1 and kMaps2 are cut down to kMaps, so the Maps tab stays lit while the pad's cursor is
    // on a map.
    if (!textButton(gui, tab, kSetupTabs[page], std::min(setup, kMaps) == page)) continue;
    create(buttonSound);
    setup = page;
    ButtonWait();
  }

  if (!isServer) return drawClientSetup(gui);
  if (setup == kMatchSettings) return drawMatchSettings(gui);
  if (setup == kPlayersAndPings) return drawKickList(gui);
  drawMaps(gui);
}

void pauseMenu::drawMatchSettings(Gui& gui) {
  const auto row = [&](float y) { return rectW(235, y, 210, 35); };
  const int enemies = tideControl->currentEnemies;
  const std::string enemyCount = "Spawn Enemies: " + toText(enemies) + "/" + toText(maxEnemies);
  // The press is read before the limit is checked, so a press at the limit is used up without
  // effect.
  if (pressed(textButton(gui, row(100), enemyCount), Button::A) && enemies < maxEnemies) {
    playHubSound();
    tideControl->spawnAny();
  }
  // Read apart from the limit, so that the button is still drawn once maxOBJ is reached.
  const bool objectsTouched = textButton(gui, row(145), "Spawn Objects: " + toText(currentOBJ) + "/" + toText(maxOBJ));
  if (currentOBJ < maxOBJ && pressed(objectsTouched, Button::X)) {
    ++currentOBJ;
    playHubSound();
    randomSN->remoteSpawn();
    setObjects();
  }
  if (hubButton(gui, row(190), "Restart Map", Button::Y) && networkLL) networkLL->LevelLoad();
  drawObjectCount(gui);
}

void pauseMenu::drawObjectCount(Gui& gui) {
  if (!debounced(textButton(gui, rectW(235, 235, 210, 35), "Object Count: " + toText(objCount)))) return;
  playHubSound();
  setObjects();
}

// Only the host's own machine can call from the loopback address, so that is never the operator's.
bool pauseMenu::isOperator(const std::string& address) const {
  return address == staticV().bossIP || (address == settings().masterServer && address != ipText(kLoopbackIp));
}

// A full match has more rows than the screen, so the list scrolls.
void pauseMenu::drawKickList(Gui& gui) {
  // A copy of the list, so a kick inside the loop cannot disturb the iteration.
  const std::vector<Connection> connections = network().connections();
  const Rect view = rectW(215, 5, 260, 15 * kKickRowHeight);
  Rect extent = rectW(0, 0, 260, kKickRowHeight * static_cast<float>(connections.size()));
  if (connections.size() > 15) extent.width -= skin->verticalScrollbar.fixedWidth;
  gui.scrollView(view, kickListScroll, extent, [&] {
    Rect row{0, 0, extent.width, kKickRowHeight * heightScale()};
    for (const auto& [player, address, ping] : connections) {
      if (!isOperator(address)) {
        gui.label(row, "", "GUIPixel2");
        if (gui.button(row, "Kick Player: " + toText(player) + "  -  Ping: " + toText(ping) + " ms", "textPEVs")) {
          create(buttonSoundBack);
          network().kick(player);
        }
      }
      // Advances for an unlisted row too, which leaves a gap but keeps the rows in step with the
      // extent, computed from all connections.
      row.y += row.height;
    }
  });
}

void pauseMenu::drawMaps(Gui& gui) {
  for (int map = 0; map < std::ssize(kMapTypes); ++map) {
    // Two columns: map 2 gets row 1 and column 0, so x is 235 and y is 90 + 50 = 140.
    const int row = map / 2;
    const Rect rect = rectW(map % 2 == 0 ? 235 : 365, 90 + 50 * static_cast<float>(row), 110, 35);
    // The pad reaches the first two maps: kMaps1 matches map 0 and kMaps2 matches map 1.
    const bool underCursor = setup == kMaps1 + map;
    const bool touched = textButton(gui, rect, kMapTypes[map], underCursor || staticV().MapType == kMapTypes[map]);
    if (!touched && !(underCursor && input().take(Button::A))) continue;
    playHubSound();
    // Choosing the first map leaves the pad's cursor where it is; another choice takes it off the
    // maps.
    if (map != 0) setup = kMaps;
    staticV().MapType = kMapTypes[map];
    if (networkLL) networkLL->LevelLoad();
  }
}

void pauseMenu::drawClientSetup(Gui& gui) {
  textPanel(gui, rectW(235, 125, 210, 65),
            "Only game host can spawn more objects, enemies, change map and view player list.");
  if (setup == kMatchSettings) return drawObjectCount(gui);
  const Rect line = rectW(235, 235, 210, 35);
  if (setup != kPlayersAndPings) return textPanel(gui, line, "Map: " + staticV().MapType);
  for (const Connection& host : network().connections()) {
    textPanel(gui, line, "Your Ping : " + toText(host.ping) + " ms");
  }
}

void pauseMenu::afkCheck() {
  chat->showLocally(" - Checking for afk's - ", kNoticeLine);
  for (const Connection& connection : network().connections()) {
    for (const Ref<SceneObject>& creature : playersArray) {
      NetworkPlayers* player = creature ? creature->get<NetworkPlayers>() : nullptr;
      if (!player || player->networkCustomisation->PN != toText(connection.player)) continue;
      // afkPos is the place at the last check, so a player is kicked for standing at the same spot
      // at two checks in a row, whatever happened between them.
      if (same(creature->position(), player->afkPos)) {
        network().kick(connection.player);
        chat->send(To::All, "- Kicked " + player->networkCustomisation->text3d + " for being afk -", kNoticeLine);
      }
      player->afkPos = creature->position();
    }
  }
}

}  // namespace zul
