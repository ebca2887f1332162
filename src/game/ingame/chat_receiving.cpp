#include <algorithm>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "game/common/match_settings.h"
#include "game/ingame/censor.h"
#include "game/ingame/chat.h"
#include "game/ingame/pause_menu.h"
#include "game/player/network_customisation.h"

namespace zul {
namespace {

// In characters; more than any line that the game itself sends.
constexpr int kLongestLine = 160;
// Lines wait for their authors' names: this long in seconds, and this many of one sender. A newcomer tells its name
// two seconds after the host has told it that it came in, which on the worst line that the game is meant for can be
// held up behind lost packets for seconds more: there its name came up to 5.4 s after its first line.
constexpr double kLongestHold = 15;
constexpr long kMostHeld = 5;
// An order of the moderator's is answered within this many seconds, at most this many at once.
constexpr double kOrderLife = 10;
constexpr size_t kMostOrders = 32;
// The history view clamps it to its newest line.
constexpr float kScrolledToEnd = 100000;

// An honest line has one line break at most. A flood of text or of breaks would push every other line out of sight.
std::string tamed(std::string_view line) {
  std::string text = firstCharacters(line, kLongestLine);
  const auto firstBreak = std::ranges::find(text, '\n');
  if (firstBreak != text.end()) std::replace(firstBreak + 1, text.end(), '\n', ' ');
  return text;
}

// A sender code that the game knows, in one of the chat's colours.
bool isGamesLine(const Sender& /*sender*/, const CallArguments& arguments) {
  const int sender = std::get<int>(arguments[1]);
  return sender >= kPlayerLine && sender <= kReplyToModerator &&
         indexIn(kColourNames, std::get<std::string>(arguments[2]));
}

// What lies between the two ends of the text, if it has them.
std::optional<std::string> between(std::string_view text, std::string_view front, std::string_view back) {
  if (text.size() < front.size() + back.size() || !text.starts_with(front) || !text.ends_with(back)) {
    return std::nullopt;
  }
  return std::string(text.substr(front.size(), text.size() - front.size() - back.size()));
}

}  // namespace

void Chat::declareCalls(RemoteCalls& calls) {
  calls.add("ApplyGlobalChatText", &Chat::ApplyGlobalChatText, From::Anyone).onlyIf(isGamesLine);
}

void Chat::ApplyGlobalChatText(const std::string& str, int sender, const std::string& lineColour, const Sender& info) {
  const bool isCommand = str.starts_with('/') && (sender == kModeratorLine || sender == kNoticeLine);
  if (!isCommand) {
    if (std::ranges::count(held, info.player, [](const HeldLine& line) { return line.info.player; }) < kMostHeld) {
      held.push_back({tamed(str), sender, lineColour, info, engine().clock().now});
    }
    return takeHeld();
  }
  // Where no moderator is known, any other player's order may be the moderator's.
  if (fromModerator(info) || staticV().bossIP.empty()) {
    orders.push_back({str, info.player, engine().clock().now});
    if (orders.size() > kMostOrders) orders.pop_front();
  }
  if (!fromModerator(info) || !PauseMenu->playerScript) return;
  checkForCommands(str);
  scrollPosition.y = kScrolledToEnd;
}

// A newcomer learns the others' names a moment after it has come in. Each sender's lines wait for that in their order,
// and a sender that never tells its name holds up nobody else.
void Chat::takeHeld() {
  std::vector<PlayerId> waiting;
  for (auto line = held.begin(); line != held.end();) {
    const PlayerId player = line->info.player;
    const bool known = speaksForTheGame(line->sender, line->info) || playerName(scene(), player);
    const bool queued = std::ranges::count(waiting, player) > 0;
    if (queued || (!known && engine().clock().now - line->since < kLongestHold)) {
      if (!queued) waiting.push_back(player);
      ++line;
      continue;
    }
    std::optional<std::string> shown = known ? received(line->text, line->sender, line->info) : std::nullopt;
    if (shown) ApplyGlobalChatText2({toText(player), std::move(*shown), line->sender, line->colour});
    line = held.erase(line);
  }
}

// The moderator, and the host that kicks the idle.
bool Chat::speaksForTheGame(int sender, const Sender& info) const {
  return fromModerator(info) || (info.player == kHost && sender == kNoticeLine);
}

bool Chat::fromModerator(const Sender& info) const {
  const std::string& bossIP = staticV().bossIP;
  return !bossIP.empty() && info.address == bossIP;
}

// A player speaks only for itself: its name comes from its creature's label, and only what it typed goes through the
// censor once more.
std::optional<std::string> Chat::received(const std::string& line, int sender, const Sender& info) const {
  if (speaksForTheGame(sender, info)) return screened(line);
  const std::optional<std::string> name = playerName(scene(), info.player);
  if (!name) return std::nullopt;
  if (sender == kNoticeLine) {
    return answersLateOrder(line, info.player, *name) ? std::optional(screened(line)) : std::nullopt;
  }
  if (sender == kReplyToModerator) {
    return line.ends_with(" - " + toText(info.player)) ? std::optional(screened(line)) : std::nullopt;
  }
  if (line.starts_with(*name + ": ")) return *name + ": " + censored(line.substr(name->size() + 2));
  if (std::optional<std::string> said = between(line, " - " + *name + " ", " - ")) {
    return " - " + *name + " " + censored(*said) + " - ";
  }
  const std::string timeFront = timeLine(*name, "");
  if (std::optional<std::string> time = between(line, timeFront.substr(0, timeFront.size() - 3), " - ")) {
    return timeLine(*name, censored(*time));
  }
  if (line == helpLine(*name)) return line;
  return std::nullopt;
}

bool Chat::answersLateOrder(const std::string& line, PlayerId player, const std::string& name) const {
  const double now = engine().clock().now;
  return std::ranges::any_of(orders, [&](const Order& order) {
    return order.from != player && now - order.since <= kOrderLife &&
           answersOrder(line, order.text, toText(player), name);
  });
}

std::string Chat::censored(std::string_view typed) const {
  return censor->checkReceived(typed);
}

// The game wrote these words and keeps its capitals; a hit replaces the whole line, as the sender's censor would.
std::string Chat::screened(const std::string& composed) const {
  return censor->hits(composed) ? censored(composed) : composed;
}

}  // namespace zul
