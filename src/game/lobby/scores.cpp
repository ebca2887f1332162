/*
 * Shows the high scores and posts the player's own rank. The routines and the drawing meet in
 * Score: GetScore and PostScore write a list, a status or an error into it, and the list page
 * draws whatever it holds. A fetched list is also kept in staticV, so a later visit can show it
 * without a new request. Posting is offered while none of the obstacles in postArea applies, and a
 * successful post fetches the list afresh.
 */
#include "game/lobby/scores.h"

#include <cmath>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/common/adverts.h"
#include "game/common/menu_controls.h"
#include "game/lobby/vcsip.h"

namespace zul {
namespace {

constexpr int kLowestRankToPost = 5;
constexpr float kPadScroll = 100;
constexpr float kListHeight = 1800;
constexpr float kNameColumn = 100;
constexpr float kRankColumn = 200;
constexpr const char* kPenaltyText = "Banned or muted!";
constexpr const char* kHelp =
    "\n\nChoose a name in the create section before posting.\n\nOnly players rank 5 and up can submit ranks.";

}  // namespace

void Scores::onFirstFrame() {
  // ScoreUrl has to be set before GetScore starts, since that routine reads it for its request.
  ScoreUrl = settings().mainHost + kScorePath;
  start(Positions());
  if (!staticV().scoreStatic.empty()) {
    Score = staticV().scoreStatic;
  } else if (!penalised()) {
    start(GetScore());
  }
}

Routine Scores::Positions() {
  for (int tempNo = 1; tempNo <= getLimitScore; ++tempNo) {
    // Adds one place number per frame, so 20 places take 20 frames to appear.
    positions += toText(tempNo) + "\n";
    co_await nextFrame();
  }
}

Routine Scores::GetScore() {
  Score = "Loading....";
  const PendingReply reply = fetch(engine(), {ScoreUrl, {{"limit", toText(getLimitScore)}}});
  while (!reply->done) co_await nextFrame();
  if (reply->failed()) {
    Score = "There was an error getting the high scores";
  } else {
    // Kept only on success, so after an error the next visit asks again.
    Score = staticV().scoreStatic = repairedText(reply->body);
  }
}

Routine Scores::PostScore() {
  Score = "Loading....";
  const PendingReply reply = fetch(engine(), {ScoreUrl, scoreForm(*this)});
  while (!reply->done) co_await nextFrame();
  // Success is judged by words in the body. submitted then makes postArea show a notice in place
  // of the post button.
  if (contains(reply->body, "done") || contains(reply->body, "updated")) {
    staticV().submitted = true;
    start(GetScore());
  } else {
    Score = "There was an error submitting";
  }
  showPenaltyVideo(*this);
  showRandomVideo(*this);
}

void Scores::onGui(Gui& gui) {
  skin->customStyles[kPanelTextStyle].fontSize = static_cast<int>(18 * widthScale());
  skin->customStyles[kListTextStyle].fontSize = fontSize(15);
  skin->box.fontSize = static_cast<int>(13 * widthScale());
  sizeScrollbar(*this, *skin, 24, 6);
  gui.setSkin(skin);

  scroll->setActive(listStatus == Page::List);
  if (listStatus == Page::Help) {
    helpPage(gui);
  } else {
    listPage(gui);
  }
}

void Scores::helpPage(Gui& gui) {
  const Rect page = rectW(10, 10, 460, 280);
  gui.label(page, "", "GUIPixel2");
  gui.label(rectIcon(240, 45, 64), "", "help");
  // gui.button stands first in the || so that the page text is drawn even while A is pressed.
  if (debounced(gui.button(page, kHelp, "textPEV") || input().pressed(Button::A))) {
    create(buttonSoundBack);
    listStatus = Page::List;
  }
}

void Scores::listPage(Gui& gui) {
  if (iconButton(*this, gui, {370, 220, 110, 45}, "buttonLeft", Button::B)) {
    create(buttonSoundBack);
    engine().loadScene("-Menu");
  }
  postArea(gui);
  for (const auto& [pad, distance] : {std::pair(Button::Down, kPadScroll), std::pair(Button::Up, -kPadScroll)}) {
    if (!debounced(input().pressed(pad))) continue;
    scrollViewVector.y += distance * heightScale();
    create(buttonSoundAlt);
  }
  if (iconButton(*this, gui, {370, 170, 110, 45}, "help", Button::X)) {
    listStatus = Page::Help;
    create(buttonSound);
  }

  const Rect player = rectW(372, 5, 108, 45);
  gui.label(player, "", "GUIPixel");
  gui.box(player, staticV().name + "\nRank: " + toText(staticV().rank));

  gui.label(rectW(0, 15, 60, 25), "Position", "textWEH");
  gui.label(rectW(kNameColumn, 15, 60, 25), "Name", "textWEH");
  gui.label(rectW(kRankColumn, 15, 60, 25), "Rank", "textWEH");
  gui.scrollView(rectW(0, 40, 355, 270), scrollViewVector, rectW(0, 30, 305, kListHeight), [&] { drawScores(gui); });
}

void Scores::postArea(Gui& gui) {
  // Written on each pass, so a kept list gives way to the notice for a penalised player.
  if (penalised()) Score = kPenaltyText;
  const std::pair<bool, const char*> obstacles[] = {
      {penalised(), kPenaltyText},
      {staticV().rank < kLowestRankToPost, "Rank too low!"},
      {staticV().submitted, "Recently submitted!"},
      {staticV().name == "enter name", "You have no name!"},
  };
  // Only the first obstacle that applies is shown, and returning leaves the post button undrawn.
  // Rank 4 stops here, rank 5 goes on.
  for (const auto& [applies, text] : obstacles) {
    if (applies) return textPanel(*this, gui, {370, 85, 110, 50}, text, 0);
  }
  if (iconButton(*this, gui, {370, 88, 110, 45}, "buttonRight", Button::A)) {
    create(buttonSound);
    start(PostScore());
  }
}

// A list with a tab between name and rank is set under the column heads. Any other text is shown as it came.
void Scores::drawScores(Gui& gui) const {
  gui.label(rectW(1, 40, 45, kListHeight), positions, "textWEH");
  if (!contains(Score, "\t")) return gui.label(rectW(45, 40, 270, kListHeight), Score, "textWEH");

  const float lineHeight = static_cast<float>(fontSize(15)) * TextLayout::kLineHeight;
  float y = 40 * heightScale();
  for (const std::string& line : split(Score, '\n')) {
    const std::vector<std::string> cells = split(line, '\t');
    const auto cell = [&](float x) { return Rect{x * widthScale(), y, 100 * widthScale(), std::ceil(lineHeight)}; };
    gui.label(cell(kNameColumn), cells.front(), "textWEH");
    if (cells.size() > 1) gui.label(cell(kRankColumn), cells[1], "textWEH");
    // The pitch stays unrounded; just the cell height is rounded up. With a line height of 17.25,
    // 20 rows take 345 pixels, where a pitch of 18 would reach 360 and drift from the position
    // numbers.
    y += lineHeight;
  }
}

}  // namespace zul
