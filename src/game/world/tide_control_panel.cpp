/*
 * Draws the three help buttons of the HUD and the panel that they open. Each button is described
 * by a HelpTopic, and topicButton() opens, switches or closes the panel for it. What is open is
 * kept in two places, showMenu here and the shared pauseMenuStatus, which showInfo(),
 * topicButton() and hideInfo() change together. Opening the compass topic also lifts the camera
 * for a few seconds.
 */
#include <utility>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "game/ingame/pause_menu.h"
#include "game/ingame/smooth_follow_vor.h"
#include "game/player/network_players.h"
#include "game/world/tide_control.h"

namespace zul {

// One of the HUD's three pictures, and the help that a press on it opens.
struct HelpTopic {
  // Written to pauseMenuStatus while this topic is open. It must end in "info", or onGui() would
  // not draw the panel.
  std::string_view status;
  // In design units.
  Rect area;
  Button pad;
  std::string_view questEvent;
  std::string_view text;
};

namespace {

constexpr HelpTopic kTideHelp = {
    "tideinfo",
    {0, 45, 35, 35},
    Button::R2,
    "View tide information.",
    "It is safest at low tide, build fast, because when its high tide predators will come out to hunt you!\n\n"
    "Fill up on energy to escape enemies better."};

constexpr HelpTopic kEnergyHelp = {
    "energyinfo",
    {0, 0, 75, 35},
    Button::L2,
    "View energy and health info.",
    "This is your energy meter, the higher it is the faster you can move. It lowers over time and by doing actions "
    "like crafting. Increase your energy by eating objects such as seaweed. The more energy and speed you have, the "
    "better chance you have from escaping enemies or players."};

constexpr HelpTopic kCompassHelp = {
    "compassinfo",
    {0, 88, 65, 35},
    Button::Select,
    "Clicked a compass.",
    "If you can read this it means you have crafted a compass!\nIts will stay with you until you are defeated, so "
    "you can pass it onto others freely, perhaps as a friendly gift?!\nYou will also be given a brief overview of "
    "your surrounding area when you click it."};

constexpr float kOverviewHeight = 35;

}  // namespace

void TideControl::onGui(Gui& gui) {
  gui.setSkin(skin);
  const NetworkPlayers* player = PauseMenu->playerScript.get();
  // Without a living creature there is neither a position to show nor a meter to explain. The null
  // test must come before the player is used.
  if (!player || PauseMenu->loadingBook || !staticV().showGUI2 || player->defeated) return;

  topicButton(gui, kTideHelp);
  topicButton(gui, kEnergyHelp);
  if (staticV().hasCompass != 0) {
    drawCoordinates(gui, player->object().position());
    // Only a press that opens the topic starts the overview; one that closes it returns false.
    if (topicButton(gui, kCompassHelp)) start(cameraOverview());
  }
  // Another menu may have put its own status in the shared field, and then the panel is not drawn
  // even though showMenu is still set.
  if (showMenu && staticV().pauseMenuStatus.ends_with("info")) drawPanel(gui);
}

void TideControl::drawCoordinates(Gui& gui, Vec3 position) const {
  const std::string text = "N: " + toText(roundToInt(position.x)) + "\nE: " + toText(roundToInt(position.z));
  gui.label(rectH(36, 88, 45, 35), text, "leftBlank");
}

bool TideControl::topicButton(Gui& gui, const HelpTopic& topic) {
  const auto& [x, y, width, height] = topic.area;
  if (!debounced(gui.button(rectH(x, y, width, height), "", "empty") || input().pressed(topic.pad))) return false;
  // Pressing the open topic closes it. Pressing a different one falls through and replaces the
  // text, with no need to close first.
  if (showMenu && staticV().pauseMenuStatus == topic.status) {
    hideInfo();
    return false;
  }
  // A view is enough here, because the topics are constants whose texts last as long as the
  // program.
  infoText = topic.text;
  showInfo();
  staticV().pauseMenuStatus = topic.status;
  PauseMenu->questCompleted(topic.questEvent);
  return true;
}

void TideControl::drawPanel(Gui& gui) {
  // The press is taken, or the creature's buttons would come back just in time to get it too.
  if (debounced(gui.button(rectW(115, 85, 260, 180), "", "GUIPixel") || input().take(Button::A))) hideInfo();
  gui.label(rectW(120, 90, 250, 170), infoText, "textPEV");
}

void TideControl::showInfo() {
  PauseMenu->playHubSound();
  PauseMenu->hideLog();
  staticV().showGUI = false;
  PauseMenu->showMenu = false;
  showMenu = true;
}

void TideControl::hideInfo() {
  create(buttonSoundBack);
  PauseMenu->showMenu = false;
  showMenu = false;
  staticV().pauseMenuStatus = "none";
  staticV().showGUI = true;
}

// The thick fog above the surface, which the creature sets in every frame, would leave the overview nothing to show.
void TideControl::onLateFrame() {
  constexpr float kOverviewFog = 0.012f;
  // Done in the late frame so that it has the last word over the density set earlier in the frame.
  if (showingOverview) engine().graphics().fogDensity = kOverviewFog;
}

Routine TideControl::cameraOverview() {
  // A second overview during the first would read the raised height, 35, as the usual one and
  // leave the camera up there for good.
  if (std::exchange(showingOverview, true)) co_return;
  const Ref<SmoothFollowVor> smoothFollowVor = PauseMenu->smoothFollowVor;
  // The raised height doubles as a marker: after the wait, the old height returns only if this
  // exact value is still set.
  const float usualHeight = std::exchange(smoothFollowVor->height, kOverviewHeight);
  co_await seconds(5);
  // A camera preset that was chosen meanwhile stands.
  if (smoothFollowVor->height == kOverviewHeight) smoothFollowVor->height = usualHeight;
  showingOverview = false;
}

}  // namespace zul
