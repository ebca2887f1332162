#include <algorithm>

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
struct TideControl::Topic {
  std::string_view status;
  Rect area;
  Button pad;
  std::string_view questEvent;
  std::string_view text;
};

void TideControl::onGui(Gui& gui) {
  static constexpr Topic kTopics[] = {
      {"tideinfo",
       {0, 45, 35, 35},
       Button::R2,
       "View tide information.",
       "It is safest at low tide, build fast, because when its high tide predators will come out to hunt you!\n\n"
       "Fill up on energy to escape enemies better."},
      {"energyinfo",
       {0, 0, 75, 35},
       Button::L2,
       "View energy and health info.",
       "This is your energy meter, the higher it is the faster you can move. It lowers over time and by doing actions "
       "like crafting. Increase your energy by eating objects such as seaweed. The more energy and speed you have, the "
       "better chance you have from escaping enemies or players."},
      {"compassinfo",
       {0, 88, 65, 35},
       Button::Select,
       "Clicked a compass.",
       "If you can read this it means you have crafted a compass!\nIts will stay with you until you are defeated, so "
       "you can pass it onto others freely, perhaps as a friendly gift?!\nYou will also be given a brief overview of "
       "your surrounding area when you click it."},
  };

  gui.setSkin(skin);
  const NetworkPlayers* player = PauseMenu->playerScript.get();
  if (!player || PauseMenu->loadingBook || !staticV().showGUI2 || player->defeated) return;

  const bool hasCompass = staticV().hasCompass != 0;
  if (hasCompass) {
    const Vec3 position = player->object().position();
    gui.label(rectH(36, 88, 45, 35), "N: " + toText(roundToInt(position.x)) + "\nE: " + toText(roundToInt(position.z)),
              "leftBlank");
  }

  const auto openTopic = [&] {
    const Topic* topic = std::ranges::find(kTopics, staticV().pauseMenuStatus, &Topic::status);
    return showMenu && topic != std::end(kTopics) ? topic : nullptr;
  };
  for (const Topic& topic : kTopics) {
    const bool isCompass = topic.pad == Button::Select;
    if (isCompass && !hasCompass) continue;
    if (!debounced(gui.button(rectH(topic.area.x, topic.area.y, topic.area.width, topic.area.height), "", "empty") ||
                   input().pressed(topic.pad)))
      continue;
    if (showMenu && (!openTopic() || openTopic() == &topic)) {
      hideInfo();
      continue;
    }
    showInfo();
    staticV().pauseMenuStatus = topic.status;
    if (isCompass) start(cameraOverview());
    PauseMenu->questCompleted(topic.questEvent);
  }

  if (const Topic* topic = openTopic()) {
    if (debounced(gui.button(rectW(115, 85, 260, 180), "", "GUIPixel") || input().take(Button::A))) hideInfo();
    gui.label(rectW(120, 90, 250, 170), topic->text, "textPEV");
  }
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
  if (showingOverview) engine().graphics().fogDensity = kOverviewFog;
}

Routine TideControl::cameraOverview() {
  if (std::exchange(showingOverview, true)) co_return;
  const Ref<SmoothFollowVor> smoothFollowVor = PauseMenu->smoothFollowVor;
  const float usualHeight = std::exchange(smoothFollowVor->height, 35.0f);
  co_await seconds(5);
  smoothFollowVor->height = usualHeight;
  showingOverview = false;
}

}  // namespace zul
