/*
 * Composes the lines that commands give and runs the commands themselves. A typed line goes
 * through `runPlayerCommand`, which shows one wording here and sends the other peers theirs. An
 * order goes through `checkForCommands`, which acts on this peer's own state and may answer with
 * `reply` or `announce`. The receiving side recognises these lines by their exact words, in
 * `received` and `answersOrder`, so a wording changed in one place has to change in the other.
 */
#include <algorithm>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/net/network.h"
#include "game/ingame/chat.h"
#include "game/ingame/pause_menu.h"
#include "game/player/network_customisation.h"
#include "game/player/network_players.h"
#include "game/player/save_and_load.h"

namespace zul {
namespace {

constexpr std::string_view kRolePlay = "rp ";

// Receivers look for these ends. They cut the last three characters off a `timeLine` with an empty
// time to get the front of such a line, so the closing dash with its blanks has to stay three
// long.
std::string dashed(const std::string& text) {
  return " - " + text + " - ";
}

// What a player's command says, and to whom.
struct Lines {
  std::string own;
  // Empty when they read the same.
  std::string others;
};

struct PlayerCommand {
  // One that ends in a blank is followed by text; the others must be the whole line.
  std::string_view word;
  std::string_view questEvent;
  std::function<Lines()> run;

  // So "rp smiles" is a command, while "rp" alone and "clear all" are not.
  bool matches(std::string_view line) const { return word.ends_with(' ') ? line.starts_with(word) : line == word; }
};

struct ModeratorCommand {
  enum Form {
    Exact,
    Anywhere,
    // Text follows the word.
    Leading,
    // A player's number follows the word, and only that player obeys.
    Aimed,
  };

  std::string_view word;
  Form form;
  std::function<void()> run;

  bool matches(std::string_view line) const {
    if (form == Exact) return line == word;
    return form == Anywhere ? contains(line, word) : line.starts_with(word);
  }
};

// The table's order decides where several match: a line with both "/health" and "/energy" in it
// gets the health alone.
template <class Command, size_t Count>
const Command* firstMatch(const Command (&commands)[Count], std::string_view line) {
  const Command* found = std::ranges::find_if(commands, [&](const Command& command) { return command.matches(line); });
  return found == std::end(commands) ? nullptr : found;
}

}  // namespace

std::string timeLine(const std::string& name, const std::string& time) {
  return dashed("The date & time for " + name + " is: " + time);
}

std::string helpLine(const std::string& name) {
  return "Chat commands: clear  rank  time  help  fps  rp\n(example: rp smiles = " + dashed(name + " smiles") + ")";
}

bool answersOrder(const std::string& line, std::string_view order, const std::string& number, const std::string& name) {
  // The orders aimed at one player's number, each with the notice that its addressee gives, followed by its name.
  constexpr std::pair<std::string_view, std::string_view> kAimed[] = {
      {"/mute ", "Temporary muted "},       {"/unmute ", "Un muted "},
      {"/fullmute ", "Permanently muted "}, {"/unfullmute ", "Removed permanent mute on "},
      {"/ban ", "Temporary banned "},       {"/fullban ", "Permanently banned "}};
  for (const auto& [word, notice] : kAimed) {
    // After the order "/mute 7", player 7 named Ann may only announce " - Temporary muted Ann - ".
    // Another number falls through to the checks below, which fail for such an order.
    if (order.starts_with(word) && removeAll(order, word) == number) return line == dashed(std::string(notice) + name);
  }
  if (order == "/allrank") {
    const std::string rank = " - " + name + " is rank ";
    // The length test leaves room for at least one character between front and end. Without it the
    // blank before the closing dash could be the front's own last one, and the subtraction below
    // would wrap round.
    return line.starts_with(rank) && line.ends_with(" - ") && line.size() > rank.size() + 3 &&
           parseInt(std::string_view(line).substr(rank.size(), line.size() - rank.size() - 3)).has_value();
  }
  // "/name 7|Bob" gives "7" and "Bob". The notice still calls the player by the old name.
  const std::vector<std::string> renaming = split(removeAll(order, "/name "), '|');
  return order.starts_with("/name ") && renaming.size() >= 2 && renaming[0] == number &&
         line == dashed("Changed " + name + "'s name to " + renaming[1]);
}

bool Chat::runPlayerCommand() {
  const std::string& name = staticV().name;
  const std::string rank = toText(staticV().rank);
  const PlayerCommand commands[] = {
      // Only the leading word goes: taking out every "rp " would cut into words such as "burp" and "sharp".
      {kRolePlay, "Use the rp chat command (roleplay).",
       [&] { return Lines{dashed(name + " " + inputField.substr(kRolePlay.size()))}; }},
      {"clear", "Use the clear chat command.",
       [&] {
         entries.clear();
         return Lines{dashed("Chat cleared"), dashed(name + " cleared their chat")};
       }},
      {"rank", "Use the rank chat command.",
       [&] {
         return Lines{dashed("You are rank " + rank), dashed(name + " is rank " + rank)};
       }},
      {"time", "Use the time chat command.", [&] { return Lines{timeLine(name, engine().devices().localTime())}; }},
      {"help", "Use the help chat command.", [&] { return Lines{helpLine(name)}; }},
      {"fps", "Use the fps chat command.",
       [&] {
         fps->setActive(!fps->activeSelf());
         // The one line that may be sent twice running.
         previousInput.clear();
         if (fps->activeSelf()) {
           return Lines{dashed("Showing frames per second"),
                        dashed(name + " activated their frames per second counter")};
         }
         return Lines{dashed("Hiding frames per second"), dashed(name + " has hidden their frames per second counter")};
       }},
  };

  const PlayerCommand* command = firstMatch(commands, inputField);
  if (!command) return false;
  const Lines lines = command->run();
  showLocally(lines.own, kPlayerLine);
  // An ordinary player's line is shown by the others only in a form that names its sender: " - Ann
  // cleared their chat - " passes as a roleplay line does, where " - Chat cleared - " would be
  // dropped.
  send(To::Others, lines.others.empty() ? lines.own : lines.others, kPlayerLine);
  PauseMenu->questCompleted(command->questEvent);
  return true;
}

// Does not look at the sender: `ApplyGlobalChatText` lets only the moderator's orders through to
// here, and only once `playerScript` is set, which `ownPN` needs.
void Chat::checkForCommands(const std::string& text) {
  using enum ModeratorCommand::Form;
  StaticV& state = staticV();
  // The text without the command's word.
  std::string rest;
  const auto setTempMute = [&](int value, const char* notice) {
    state.tempMute = value;
    announce(notice + state.name);
  };
  const auto setFullMute = [&](int value, const char* notice) {
    state.fullMute = value;
    announce(notice + state.name);
    save->save(SaveGroup::Bans);
  };
  const ModeratorCommand commands[] = {
      {"/allclear", Exact,
       [&] {
         entries.clear();
         showLocally(dashed("Chats cleared"), kNoticeLine);
       }},
      {"/device", Exact, [&] { reply(engine().devices().model); }},
      {"/ip", Exact, [&] { reply(network().externalAddress()); }},
      {"/rankall", Exact, [&] { reply(toText(state.rank)); }},
      {"/allrank", Exact, [&] { announce(state.name + " is rank " + toText(state.rank)); }},
      {"/version", Exact, [&] { reply(toText(StaticV::thisVersion)); }},
      {"/ismuted", Exact,
       [&] {
         if (state.muted()) reply(state.tempMute != 0 ? "Temp muted" : "Fully muted");
       }},
      {"/health", Anywhere, [&] { reply(toText(state.healthAmount)); }},
      {"/energy", Anywhere, [&] { reply(toText(state.energyAmount)); }},
      {"/name ", Leading, [&] { rename(rest); }},
      {"/mute ", Aimed, [&] { setTempMute(1, "Temporary muted "); }},
      {"/unmute ", Aimed, [&] { setTempMute(0, "Un muted "); }},
      {"/fullmute ", Aimed, [&] { setFullMute(state.rank, "Permanently muted "); }},
      {"/unfullmute ", Aimed, [&] { setFullMute(0, "Removed permanent mute on "); }},
      {"/ban ", Aimed,
       [&] {
         state.tempBan = 1;
         announce("Temporary banned " + state.name);
         PauseMenu->dropItems();
         save->save(SaveGroup::LookAndSettings);
         save->save(SaveGroup::Progress);
         // Comes last, since the notice above can only go out while connected.
         network().disconnect();
       }},
      {"/fullban ", Aimed,
       [&] {
         PauseMenu->dropItems();
         start(save->fullBan());
         announce("Permanently banned " + state.name);
         network().disconnect();
       }},
      {"/pings ", Leading, [&] { start(pings(parseInt(rest).value_or(0))); }},
  };

  const ModeratorCommand* command = firstMatch(commands, text);
  if (!command) return;
  // Filled in only now; the entries read it through their reference. "/ban 12" leaves "12", which
  // is compared as text, so "/ban 012" does not reach player 12.
  rest = removeAll(text, command->word);
  // A `Leading` order runs on whichever peer gets it. `rename` compares the number itself, as its
  // text goes on after the number.
  if (command->form != Aimed || rest == ownPN()) command->run();
}

const std::string& Chat::ownPN() const {
  return PauseMenu->playerScript->networkCustomisation->PN;
}

void Chat::reply(const std::string& answer) {
  // Ends in the sender's number, as in " - 1.2 - Ann - 7", because `received` drops an ordinary
  // player's reply that does not.
  send(To::All, dashed(answer) + staticV().name + " - " + ownPN(), kReplyToModerator);
}

void Chat::announce(const std::string& text) {
  send(To::All, dashed(text), kNoticeLine);
}

// The order is a player's number, "|" and the new name.
void Chat::rename(const std::string& order) {
  const std::vector<std::string> tempArray = split(order, '|');
  if (tempArray.size() < 2 || tempArray[0] != ownPN()) return;
  // Announced before anything changes: the receivers match the notice against the old name, which
  // they read from the creature's label.
  announce("Changed " + staticV().name + "'s name to " + tempArray[1]);
  staticV().name = tempArray[1];
  save->save(SaveGroup::LookAndSettings);
  PauseMenu->playerScript->updateNameRank();
}

Routine Chat::pings(int time) {
  if (time < 1 || time > 998) co_return;
  co_await seconds(time);
  // The creature may have gone during the wait, and `reply` reads its number.
  if (PauseMenu->playerScript) reply("pinged");
}

}  // namespace zul
