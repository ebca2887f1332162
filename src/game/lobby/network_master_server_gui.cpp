/*
 * Draws the game lobby and acts on its input in the same pass, switching on listStatus between a
 * help page and a list page. The list page handles its buttons, gathers the hosts that pass the
 * filter, then steers the pad's row and draws the rows inside a scroll view. steer and drawRows
 * share selected and scrollViewVector, so the marked row and the scroll offset move together. A
 * game is joined by clicking a row or by pressing A on the marked one, and both ways wait for
 * waited.
 */
#include <algorithm>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/master/master_client.h"
#include "game/common/adverts.h"
#include "game/common/menu_controls.h"
#include "game/lobby/listing.h"
#include "game/lobby/network_master_server.h"

namespace zul {
namespace {

// Rows repeat every 35 units but are 30 high, which leaves a gap of 5 between them.
constexpr float kRowStep = 35;
constexpr float kRowHeight = 30;
constexpr float kViewHeight = 270;
constexpr const char* kHelp =
    "Joining:\nClick a game from the list to join. Can take 1-5 seconds so be patient. Map setup is: \nMap Type - Map "
    "Size - Object Amount - Enemy Amount"
    "\n\nFilter:\nThe filter option shows games with better connections."
    "\n\nHost Game:\nDepending on your internet connection type, players may not be able to join, see the Bonus page "
    "from the Menu on how to improve your connectivity.";

void drawRow(const GameScript& screen, Gui& gui, float y, const std::array<std::string, 3>& cells) {
  gui.box(screen.rectW(0, y, 140, kRowHeight), cells[0], "textJIR");
  gui.box(screen.rectW(140, y, 100, kRowHeight), cells[1], "textJIR");
  gui.box(screen.rectW(240, y, 70, kRowHeight), cells[2], "textJIR");
}

Rect columnButton(float y) {
  return {375, y, 105, 45};
}

}  // namespace

void NetworkMasterServer::onGui(Gui& gui) {
  skin->customStyles[kPanelTextStyle].fontSize = fontSize(17);
  skin->customStyles[kFieldTextStyle].fontSize = fontSize(13);
  sizeScrollbar(*this, *skin, 30, 10);
  gui.setSkin(skin);

  scroll->setActive(listStatus == Page::List);
  if (listStatus == Page::Help) {
    helpPage(gui);
  } else {
    listPage(gui);
  }
}

void NetworkMasterServer::helpPage(Gui& gui) {
  if (plainButton(*this, gui, {10, 10, 460, 280}, Button::A)) {
    start(wait(0.5f));
    create(buttonSoundBack);
    listStatus = Page::List;
    if (firstOpen) start(autoFilter());
  }
  gui.label(rectW(15, 15, 450, 270), kHelp, "textPEV");
  // The whole page is the button, which nothing else gives away.
  gui.label(rectIcon(448, 258, 28), "", "buttonRight");
}

void NetworkMasterServer::listPage(Gui& gui) {
  // First, because a button may clear the list.
  buttonColumn(gui);

  // Holds pointers to the host records, not copies, so the host list must not change between this
  // loop and the last use of shown.
  std::vector<const HostRecord*> shown;
  int totalPlayers = 0;
  for (const HostRecord& host : engine().master().hostList()) {
    if (filterStatus && !passesFilter(host.comment)) continue;
    shown.push_back(&host);
    // Counted after the filter, so the player total belongs to the games listed.
    totalPlayers += host.connectedPlayers;
  }
  const int amount = static_cast<int>(shown.size());
  textPanel(*this, gui, {375, 0, 105, 60},
            networkStatus.empty() ? "Games: " + toText(amount) + "   Players: " + toText(totalPlayers) : networkStatus);
  drawRow(*this, gui, 8, {"Name", "Map", "Players"});
  // A banned player still gets the totals and column heads, but no rows, no steering and no join.
  if (staticV().banned()) return;

  // Must run before the join below: it pulls selected back into range after the list has shrunk.
  // An empty list leaves selected at 0, which is why the join also tests amount.
  steer(amount);
  const float windowSize = kRowStep * static_cast<float>(amount);
  gui.scrollView(rectW(0, 40, 360, kViewHeight), scrollViewVector, rectW(0, 30, 305, windowSize + 60),
                 [&] { drawRows(gui, shown); });
  if (amount > 0 && waited && input().pressed(Button::A)) join(*shown[selected]);
}

void NetworkMasterServer::buttonColumn(Gui& gui) {
  if (iconButton(*this, gui, columnButton(70), "help", Button::X)) {
    create(buttonSoundAlt);
    listStatus = Page::Help;
  }
  if (iconButton(*this, gui, columnButton(120), filterStatus ? "filterOn" : "filterOff", Button::Y)) {
    create(filterStatus ? buttonSoundAlt : buttonSound);
    setFilter(!filterStatus);
  }
  if (!staticV().banned() && iconButton(*this, gui, columnButton(170), "host", Button::R1)) {
    create(buttonSound);
    openWizard();
    showPenaltyVideo(*this);
    showRandomVideo(*this);
  }
  if (iconButton(*this, gui, columnButton(220), "buttonLeft", Button::B)) {
    leaveEverything();
    create(buttonSoundBack);
    engine().loadScene("-Menu");
  }
}

void NetworkMasterServer::steer(int rowCount) {
  for (const auto& [pad, step] : {std::pair(Button::Down, 1), std::pair(Button::Up, -1)}) {
    if (!debounced(input().pressed(pad))) continue;
    create(step > 0 ? buttonSoundAlt : buttonSound);
    scrollViewVector.y += static_cast<float>(step) * kRowStep * heightScale();
    selected += step;
  }
  // min comes first, so an empty list gives -1 and then 0; std::clamp would be undefined with its
  // upper bound below the lower.
  selected = std::max(0, std::min(selected, rowCount - 1));
}

void NetworkMasterServer::drawRows(Gui& gui, const std::vector<const HostRecord*>& shown) {
  // There may be thousands, so only those in view are drawn.
  const int first = static_cast<int>(scrollViewVector.y / (kRowStep * heightScale()));
  const int end = std::min(static_cast<int>(shown.size()), first + static_cast<int>(kViewHeight / kRowStep) + 2);
  for (int row = first; row < end; ++row) {
    const HostRecord& host = *shown[row];
    const float y = kRowStep * static_cast<float>(row + 1);
    drawRow(*this, gui, y,
            {host.gameName, host.comment, toText(host.connectedPlayers) + "/" + toText(host.playerLimit - 1)});
    const Rect area = rectW(0, y, 310, kRowHeight);
    if (row == selected) gui.label(area, "", "markedRow");
    if (gui.button(area, "", "empty") && waited) {
      selected = row;
      join(host);
    }
  }
}

}  // namespace zul
