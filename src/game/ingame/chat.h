#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/net/identity.h"
#include "game/common/game_script.h"

namespace zul {

class Censor;
class pauseMenu;
class SaveAndLoad;
class ScreenPicture;
struct Skin;

// The sender codes of chat lines. A line with any other code is dropped.
enum ChatSender : int { kPlayerLine, kModeratorLine, kNoticeLine, kReplyToModerator };

// The lines of the player commands that name their player.
std::string timeLine(const std::string& name, const std::string& time);
std::string helpLine(const std::string& name);
// Whether the line is one that obeying the moderator's order makes the player of that number and name announce about
// itself.
bool answersOrder(const std::string& line, std::string_view order, const std::string& number, const std::string& name);

// One line of the history.
struct ChatEntry {
  // The sender's player id; empty for a line made on this device.
  std::string pn;
  std::string text;
  int sender = kPlayerLine;
  // Names the line's style.
  std::string colour;
};

// The chat of a match: its history, the line being typed, and the commands of players and of the moderator. The hub
// draws the page around it.
class Chat : public GameScript {
 public:
  static constexpr int charLimit = 75;

  // Set by the scene.
  Ref<pauseMenu> PauseMenu;
  Ref<SaveAndLoad> save;
  Ref<Censor> censor;
  Ref<ScreenPicture> chatWindow;
  // The frame counter.
  Ref<SceneObject> fps;
  const Clip* sendSound = nullptr;
  const Clip* receivedSound = nullptr;
  const Skin* skinChat = nullptr;

  bool showChat = false;
  std::string inputField = "hello";
  // The name of the local player's colour.
  std::string colour = "white";
  // Oldest first.
  std::vector<ChatEntry> entries;
  // The latest line, even if it was a reply, which the history does not keep.
  ChatEntry tempChat;

  void declareCalls(RemoteCalls& calls) override;
  void onFirstFrame() override;
  void onFrame() override {
    showNews();
    takeHeld();
  }

  void openChatWindow();
  void CloseChatWindow();
  // Draws the history into a window of that size.
  void GlobalChatWindow(Gui& gui, Vec2 size);
  void changeColour();

  // The typed line is long enough, is not the last one again, and there is room for it to wait.
  bool canSend() const;
  // Submits the typed line, or keeps it until the pause after the last one is over, and empties the field. Each
  // Enter so sends its own line, even one struck straight after the last.
  void enter();
  // Censors the typed line, sends it or runs it as a command, and empties the field.
  void submit();
  // Shows and keeps a line on this peer. It never runs a command.
  void ApplyGlobalChatText2(ChatEntry entry);
  void showLocally(std::string text, int sender) { ApplyGlobalChatText2({"", std::move(text), sender, colour}); }
  void send(To audience, const std::string& text, int sender);

 private:
  void ApplyGlobalChatText(const std::string& str, int sender, const std::string& lineColour, const Sender& info);
  void takeHeld();
  bool speaksForTheGame(int sender, const Sender& info) const;
  bool fromModerator(const Sender& info) const;
  // The line as this peer shows it, or nothing when it is no line that the game would send from that sender.
  std::optional<std::string> received(const std::string& line, int sender, const Sender& info) const;
  std::string censored(std::string_view typed) const;
  std::string screened(const std::string& composed) const;
  void showNews();
  void sendChat();
  void countForAdverts();
  Routine pleaseWait();

  // False when the typed line is no command.
  bool runPlayerCommand();
  void checkForCommands(const std::string& text);
  const std::string& ownPN() const;
  // An answer that only the moderator's chat shows.
  void reply(const std::string& answer);
  // A notice for everybody.
  void announce(const std::string& text);
  void rename(const std::string& order);
  Routine pings(int time);

  bool waited = true;
  std::string previousInput = "temp";
  // Entered during the pause, oldest first; each goes out as the pause before it ends.
  std::vector<std::string> heldLines;
  Vec2 scrollPosition;
  // Lines sent since the last rewarded video.
  int chatAmount = 0;
  struct HeldLine {
    std::string text;
    int sender;
    std::string colour;
    Sender info;
    // On the engine's clock.
    double since;
  };
  std::deque<HeldLine> held;
  struct Order {
    std::string text;
    PlayerId from;
    // On the engine's clock.
    double since;
  };
  // The moderator's latest orders, which their addressees answer with a notice. Oldest first.
  std::deque<Order> orders;
  // Whether an order that this line answers came lately, from another player than the one that answers.
  bool answersLateOrder(const std::string& line, PlayerId player, const std::string& name) const;
  // Waits here until there is a creature to show it to.
  std::string pendingNews;
};

}  // namespace zul
