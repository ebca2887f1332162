/*
 * Takes the local creature through a defeat. The first drawDefeat calls takeDefeat, which takes
 * the cost, tells the peers and starts the wait for the buttons; later passes just draw the
 * result. Restart sets a flag on which onFrame calls respawn, while exit leaves the match. Both go
 * through resetStats, which readies the state for the next defeat.
 */
#include <algorithm>

#include "engine/core/text.h"
#include "engine/gui/gui.h"
#include "engine/gui/screen_element.h"
#include "engine/input/input.h"
#include "game/common/adverts.h"
#include "game/ingame/chat.h"
#include "game/ingame/pause_menu.h"
#include "game/player/network_players.h"
#include "game/player/save_and_load.h"
#include "game/world/tide_control.h"

namespace zul {
namespace {

// A defeat costs one in this many experience points, rounded down.
constexpr int kExpLossDivisor = 20;
constexpr float kRespawnVitals = 50;

// A line for each.
std::string lostItems(const StaticV& state, const Inventory& inventory) {
  std::string list;
  if (state.hasCompass != 0) list += "\nCompass";
  if (state.pagesFound >= 1) list += "\nCraft Pages";
  for (const Ref<SceneObject>& item : inventory.item) {
    if (item) list += "\n" + item->name;
  }
  return list;
}

}  // namespace

void pauseMenu::drawDefeat(Gui& gui) {
  if (!onceDefeated) takeDefeat();
  gui.label(rectW(80, 35, 320, 60), "Defeated!", "textPEVl");
  textPanel(gui, rectH(85, 95, 155, 160),
            "Lost Exp: " + toText(currentExp) + "\nHigh tides survived: " + toText(staticV().highTidesSurvived) +
                "\n\nItems Lost:" + itemsLost,
            1);
  if (!showButtons) return;

  const auto iconButton = [&](float y, const char* icon, Button pad) {
    const bool touched = gui.button(rectH(240, y, 100, 45), "", "GUIPixel2");
    gui.label(rectH(270, y + 5, 35, 35), "", icon);
    return pressed(touched, pad);
  };
  if (iconButton(95, "restart", Button::A)) respawning = true;
  if (iconButton(210, "exit", Button::B)) {
    dropItems();
    resetStats();
    leaveMatch();
  }
}

void pauseMenu::takeDefeat() {
  StaticV& state = staticV();
  onceDefeated = true;
  tideControl->identity().call("networkAT", To::Others, state.name + " was defeated");
  closeMenu();
  chat->CloseChatWindow();

  // Negative experience would make the loss negative and so hand points back. From 119 the loss is
  // 119 / 20 = 5, which leaves 114.
  state.expCurrent = std::max(state.expCurrent, 0);
  currentExp = state.expCurrent / kExpLossDivisor;
  state.expCurrent -= currentExp;
  // Listed before dropItems below, while the inventory still holds the items.
  itemsLost = lostItems(state, playerScript->inventory);

  playerScript->effectBubbles->setActive(false);
  dropItems();
  showDefeated(true);
  setupPlayers();
  start(ShowButtons());
  save->save(SaveGroup::Progress);
  showPenaltyVideo(*this);
  showRandomVideo(*this);
}

Routine pauseMenu::ShowButtons() {
  co_await seconds(3);
  showButtons = true;
}

void pauseMenu::respawn() {
  // The creature is moved before resetStats tells the peers that it is back.
  playerScript->object().setPose(spawnPose());
  playerScript->compass->setEnabled(false);
  if (staticV().quality != kLowQuality) playerScript->effectBubbles->setActive(true);
  resetStats();
}

void pauseMenu::resetStats() {
  create(buttonSoundBack);
  // Clearing onceDefeated arms takeDefeat again; left set, the next defeat would cost nothing.
  onceDefeated = showButtons = false;

  StaticV& state = staticV();
  state.showGUI2 = true;
  state.pauseMenuStatus = "none";
  // Cleared here and not in takeDefeat, since the defeat screen still shows the tides survived.
  state.pagesFound = state.hasCompass = state.highTidesSurvived = 0;
  state.energyAmount = state.healthAmount = kRespawnVitals;
  playerScript->forwardSpeed = 8;
  playerScript->backwardSpeed = 2;
  playerScript->sidestepSpeed = 0;
  playerScript->defeated = false;
  save->save(SaveGroup::Progress);
  showDefeated(false);
}

// On every peer.
void pauseMenu::showDefeated(bool defeated) {
  NetworkPlayers& player = *playerScript;
  const int defeatedNo = defeated ? 1 : 0;
  // The call below goes to the others, so this machine runs the same routine itself.
  start(player.playerDefeatedView(defeatedNo, player.charNo, player.viewId));
  player.identity().call("playerDefeatedView", To::Others, defeatedNo, player.charNo, player.viewId);
}

void pauseMenu::dropItems() {
  if (playerScript) playerScript->dropItems();
}

}  // namespace zul
