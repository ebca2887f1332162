/*
 * Credits quests, plays the completion effect and shows short notices in four lines.
 * questCompleted starts adventuretext for the local player and calls networkAT on the others.
 * adventuretext fills a line, waits and empties it, and drawNotices prints the lines on each pass
 * of the HUD.
 */
#include <algorithm>

#include "engine/core/text.h"
#include "engine/gui/gui.h"
#include "game/ingame/pause_menu.h"
#include "game/player/appearance.h"
#include "game/player/network_players.h"
#include "game/world/tide_control.h"

namespace zul {

void pauseMenu::questCompleted(std::string_view quest) {
  for (Quest& candidate : staticV().quest) {
    // A quest already done is passed over, so callers may report the same deed repeatedly.
    if (candidate.state != QuestState::Open || !contains(candidate.text, quest)) continue;
    candidate.state = QuestState::Done;
    start(adventuretext("You completed a quest !"));
    tideControl->identity().call("networkAT", To::Others, staticV().name + " completed a quest !");
    return;
  }
}

void pauseMenu::playCompleted(Vec3 position) {
  const std::string& map = staticV().MapType;
  SceneObject& effect = *(map == "Castle"    ? completedcastle
                          : map == "Tribute" ? completed8bittribute
                                             : completeddefault);
  effect.setPosition(position);
  // Its sparkle starts afresh when it is switched on.
  effect.setActive(false);
  effect.setActive(true);
  effect.get<AudioSource>()->play();
}

// Taking a line frees the next, so one is always free and a fifth notice replaces the oldest.
Routine pauseMenu::adventuretext(std::string text) {
  if (!playerScript || playerScript->defeated) co_return;
  // From an empty board the lines are taken in the order 0, 1, 2, 3; taking 3 frees 0, which the
  // fifth notice then gets.
  const auto line = static_cast<size_t>(std::ranges::find(at, false) - at.begin());
  at[line] = true;
  at[(line + 1) % at.size()] = false;
  adventureText[line].clear();
  co_await seconds(0.1);
  adventureText[line] = text;
  co_await seconds(4);
  adventureText[line].clear();
  at[line] = false;
  if (contains(text, " was defeated")) questCompleted("Witness a murder.");
}

void pauseMenu::drawNotices(Gui& gui) const {
  gui.setSkin(skinChat);
  Rect line = rectH(130, 0, 0, 20);
  line.width = 480 * widthScale() - 190 * heightScale();
  for (const std::string& text : adventureText) {
    gui.label(line, text, colourName(staticV().colour));
    line.y += line.height;
  }
  // drawHud draws its buttons next and needs the main skin for them.
  gui.setSkin(skin);
}

}  // namespace zul
