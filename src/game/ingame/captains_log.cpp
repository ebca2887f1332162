/*
 * Draws the open log book once per gui pass: the recipe book first, then a hint while the page is
 * still locked, and on page 0 the three quests. A finished quest offers its reward, and
 * `claimReward` marks it taken, has the coins dropped through the player's creature and closes the
 * menu. Quest state lives in `StaticV`, so it outlasts this object.
 */
#include "game/ingame/captains_log.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "game/ingame/pause_menu.h"
#include "game/player/network_players.h"
#include "game/player/save_and_load.h"

namespace zul {
namespace {

struct QuestRow {
  float y;
  Button pad;
  int coinSet;
};
// In the order of `StaticV::quest`, as one index picks both the row and the quest.
constexpr QuestRow kQuestRows[] = {{130, Button::A, 3}, {175, Button::X, 4}, {220, Button::Y, 5}};

struct HintIcon {
  const char* style;
  float x;
  float y;
  float size;
};
constexpr HintIcon kHintIcons[] = {
    {"page", 353, 58, 50}, {"coralred", 390, 70, 40}, {"coralorange", 410, 55, 35}, {"coralpink", 423, 60, 45}};

}  // namespace

// The text grows with the width, but only as far as four lines still fit a recipe's height.
void CaptainsLog::onScreenResized() {
  // At 480 by 320 the size is 11; at twice that width it stops at 12 instead of 22.
  book.skin->label.fontSize = std::min(static_cast<int>(11 * widthScale()), fontSize(12));
}

void CaptainsLog::onGui(Gui& gui) {
  drawRecipeBook(gui, *this, book);
  // Page 0 needs one page found, page 1 two, and so on; the cap at 8 keeps later pages from asking
  // for more than can be found.
  if (staticV().pagesFound < std::min(book.currentPage + 1, StaticV::pagesMax)) drawLockedHint(gui);
  if (book.currentPage == 0) {
    gui.label(rectW(138, 95, 158, 30), "Welcome to the Captains Log !\nHome of Quests and Crafting.");
    for (int index = 0; index < std::ssize(kQuestRows); ++index) drawQuest(gui, index);
  }
  // After the arrows, as the pad's "Right" turns the page and then closes the book.
  PauseMenu->drawCloseLog(gui);
}

void CaptainsLog::drawLockedHint(Gui& gui) const {
  gui.label(rectW(362, 110, 95, 120),
            "Combine coral of any colour to create Craft Pages.\nPickup and Drop pages to unlock the information.\n"
            "Craft Log shows you how to make items!");
  for (const auto& [style, x, y, size] : kHintIcons) gui.box(rectSpread(x, y, size, size), "", style);
}

void CaptainsLog::drawQuest(Gui& gui, int index) {
  const QuestRow& row = kQuestRows[index];
  Quest& quest = staticV().quest[index];
  if (quest.state == QuestState::Done) {
    const bool pressed = gui.button(rectW(138, row.y, 158, 35), "", "empty") || input().take(row.pad);
    gui.label(rectW(165, row.y + 18, 131, 15), "Completed, Click for reward !");
    // Without a creature the press is ignored and the quest stays `Done`, since `claimReward`
    // needs `playerScript` to drop the coins.
    if (pressed && buttonWaited() && PauseMenu->playerScript) claimReward(index);
  }
  // Tested after the claim above, so a reward taken in this pass already changes the text below.
  if (quest.state == QuestState::RewardTaken) quest.text = "Completed.";
  gui.label(rectW(138, row.y, 158, 15), toText(index + 1) + ": " + quest.text);
  gui.label(rectSpread(143, row.y + 15, 20, 20), "", quest.state == QuestState::Open ? "notcompleted" : "completed");
}

void CaptainsLog::claimReward(int index) {
  auto& quests = staticV().quest;
  PauseMenu->playHubSound();
  quests[index].state = QuestState::RewardTaken;
  PauseMenu->playerScript->identity().call("dropExp", To::All, kQuestRows[index].coinSet);
  PauseMenu->closeMenu();
  if (index < 2) {
    // `1 - index` is the other of the first two quests, so whichever is claimed second also
    // completes the pair. The third quest counts towards neither.
    if (quests[1 - index].state == QuestState::RewardTaken) PauseMenu->questCompleted("Complete quest 1 and 2.");
    PauseMenu->questCompleted("Complete quest " + toText(index + 1) + ".");
  }
  PauseMenu->save->save(SaveGroup::LookAndSettings);
}

}  // namespace zul
