/*
 * Takes typed lines through the censor to the other players and keeps the history that the chat
 * window draws. `enter` submits a line at once or queues it while `pleaseWait` runs; the routine
 * then submits the oldest queued line, which starts the next wait. `inputField` is the working
 * buffer for all of this, so a queued line passes through it as well. `ApplyGlobalChatText2` adds
 * an entry to the history and sets off its sounds and quests.
 */
#include "game/ingame/chat.h"

#include <algorithm>
#include <utility>

#include "engine/core/text.h"
#include "engine/gui/gui.h"
#include "engine/gui/screen_element.h"
#include "game/common/adverts.h"
#include "game/ingame/censor.h"
#include "game/ingame/pause_menu.h"
#include "game/player/appearance.h"
#include "game/player/network_players.h"
#include "game/player/save_and_load.h"
#include "game/world/tide_control.h"

namespace zul {
namespace {

constexpr size_t kLongestHistory = 25;
constexpr float kChatVolume = 0.4f;
// The history view clamps it to its newest line.
constexpr float kScrolledToEnd = 100000;
// Lines that can wait for their turn; one more waits in the field.
constexpr size_t kMostHeldLines = 3;

// The dots come on top of the limit: with a length of 30, a line of 31 characters ends up 33 long.
std::string shortened(const std::string& line, int length) {
  return characterCount(line) > length ? firstCharacters(line, length) + "..." : line;
}

}  // namespace

void Chat::onFirstFrame() {
  colour = colourName(staticV().colour);
  pendingNews = staticV().news;
}

void Chat::showNews() {
  // Waits for the player's creature because `ApplyGlobalChatText2` drops entries until there is
  // one. The text is emptied before it is shown, so a further call finds nothing to repeat.
  if (!pendingNews.empty() && PauseMenu->playerScript) showLocally(std::exchange(pendingNews, {}), kNoticeLine);
}

void Chat::openChatWindow() {
  showChat = true;
  chatWindow->setEnabled(true);
}

void Chat::CloseChatWindow() {
  showChat = false;
  chatWindow->setEnabled(false);
}

void Chat::GlobalChatWindow(Gui& gui, Vec2 size) {
  std::vector<TextRow> rows;
  for (const ChatEntry& entry : entries) {
    // The host needs the numbers to know whom to kick.
    const std::string prefix = PauseMenu->isServer && !entry.pn.empty() ? entry.pn + ": " : "";
    const bool isNotice = entry.sender == kNoticeLine;
    rows.push_back({prefix + entry.text, isNotice ? entry.colour + "Right" : entry.colour, isNotice});
  }
  // Keeps the lines off the window's rim.
  const float margin = 6 * heightScale();
  gui.scrollRows({margin, margin, size.x - 2 * margin, size.y - margin}, scrollPosition, rows, *skinChat,
                 420 * widthScale() - 30 * heightScale());
}

void Chat::changeColour() {
  if (!PauseMenu->playerScript) return;
  // Steps to the next colour and wraps from the last to the first. It relies on `colour` being one
  // of `kColourNames`.
  staticV().colour = static_cast<int>((*indexIn(kColourNames, colour) + 1) % kColourNames.size());
  colour = colourName(staticV().colour);
  PauseMenu->playerScript->colourSetup(colour);
  save->save(SaveGroup::LookAndSettings);
}

bool Chat::canSend() const {
  // A line is compared with the one that would go out just before it: the newest in the queue, or
  // the last one sent if nothing waits.
  const std::string& last = heldLines.empty() ? previousInput : heldLines.back();
  return characterCount(inputField) > 1 && inputField != last && heldLines.size() < kMostHeldLines;
}

void Chat::enter() {
  // The line is queued as typed; the censor sees it only when its turn comes.
  if (!waited) return heldLines.push_back(std::exchange(inputField, {}));
  submit();
}

void Chat::submit() {
  inputField = censor->checkWords(inputField, Censor::Status::ChatLine);
  object().get<AudioSource>()->playOnce(sendSound, kChatVolume);
  previousInput = inputField;
  // Reads `inputField`, so the field may be cleared only after this.
  sendChat();
  inputField.clear();
  start(pleaseWait());
}

// Lines entered in quick succession go out three seconds apart: the first at 0, the queued ones at
// about 3, 6 and 9 seconds.
Routine Chat::pleaseWait() {
  waited = false;
  co_await seconds(3);
  waited = true;
  if (heldLines.empty()) co_return;
  // What the player is typing now stays in the field.
  std::string typing = std::exchange(inputField, heldLines.front());
  heldLines.erase(heldLines.begin());
  submit();
  inputField = std::move(typing);
}

void Chat::sendChat() {
  countForAdverts();
  // A muted player's line stays on this device, yet it has been counted for adverts and still
  // starts the wait.
  if (staticV().muted()) return showLocally(" - You are muted from the chat - ", kNoticeLine);
  if (runPlayerCommand()) return;
  const std::string line = staticV().name + ": " + inputField;
  showLocally(line, kPlayerLine);
  send(To::Others, line, kPlayerLine);
  if (contains(inputField, "hello")) PauseMenu->questCompleted("Say hello in the chat.");
}

void Chat::countForAdverts() {
  if (++chatAmount <= 20) return;
  showPenaltyVideo(*this);
  if (chatAmount <= 50) return showIntVideo(*this);
  showRewardedVideo(*this);
  chatAmount = 0;
}

void Chat::send(To audience, const std::string& text, int sender) {
  identity().call("ApplyGlobalChatText", audience, text, sender, colour);
}

void Chat::ApplyGlobalChatText2(ChatEntry entry) {
  if (!PauseMenu->playerScript) return;
  showNews();
  tempChat = entry;
  // A reply to the moderator is kept in `tempChat` but stays out of the history and the
  // `networkAT` text.
  if (entry.sender != kReplyToModerator) {
    PauseMenu->tideControl->networkAT(shortened(entry.text, entry.sender == kNoticeLine ? 30 : 22));
    entries.push_back(entry);
  }
  // Lines that contain the player's own name make no sound, which covers the player's own lines,
  // as they start with it.
  if (showChat && !contains(entry.text, staticV().name)) {
    object().get<AudioSource>()->playOnce(receivedSound, kChatVolume);
  }
  if (contains(entry.text, " high five") || contains(entry.text, " high 5")) {
    PauseMenu->questCompleted("Witness a high 5.");
  }
  // At most one entry is added per call, so removing one is enough to hold the limit.
  if (entries.size() > kLongestHistory) entries.erase(entries.begin());
  scrollPosition.y = kScrolledToEnd;
}

}  // namespace zul
