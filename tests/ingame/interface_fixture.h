#pragma once

#include "content/scenes/profile_store.h"
#include "engine/net/network.h"
#include "game/ingame/chat.h"
#include "game/player/save_and_load.h"
#include "support/forgery.h"
#include "world/world_fixture.h"

namespace zul {

// The host Ann and the guest Bob, in an empty sea.
struct InterfaceTest : WorldTest {
  static constexpr double kChatPause = 3;

  InterfaceTest() {
    host.state().name = "Ann";
    guest.state().name = "Bob";
    // As a rename does, so that the others know whose lines they read.
    for (TestGame* game : {&host, &guest}) creatureOf(*game).updateNameRank();
    world.run(0.2);
  }

  static Chat& chatOf(TestGame& game) { return *hubOf(game).chat; }
  static std::vector<std::string> history(TestGame& game) {
    std::vector<std::string> lines;
    for (const ChatEntry& entry : chatOf(game).entries) lines.push_back(entry.text);
    return lines;
  }

  static void press(TestGame& game, std::initializer_list<Button> buttons) {
    for (const Button button : buttons) game.press(button);
  }
  static void tap(TestGame& game, std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) game.tap(control);
  }

  // Opens the chat, types the line over what is there, sends it and closes the chat again.
  void say(TestGame& game, const std::string& line) {
    game.tap("chat_button");
    chatOf(game).inputField.clear();
    game.type(line);
    tap(game, {"arrowR", "close_button"});
    world.run(kChatPause);
  }
  // What a changed game could send.
  void sendRaw(TestGame& game, const std::string& text, int sender, const std::string& colour = "red") {
    if (game.engine.network().isServer()) {
      chatOf(game).identity().call("ApplyGlobalChatText", To::Others, text, sender, colour);
    } else {
      forgeCall(game, chatOf(game).identity(), "ApplyGlobalChatText", {text, sender, colour});
    }
    world.run(0.4);
  }

  void defeat(TestGame& game) {
    creatureOf(game).ApplyPDamage(500);
    world.run(0.2);
  }
  [[nodiscard]] bool reachesList(TestGame& game) {
    return world.runUntil([&] { return game.engine.sceneName() == "-List"; });
  }
  // What a new run would read from the game's profile.
  static StaticV reloaded(TestGame& game) {
    const StaticV present = std::exchange(game.state(), {});
    game.scene().build([&] { addProfileStore(game.scene()).loadGame(); });
    return std::exchange(game.state(), present);
  }
  // After a restart or a change of map.
  void reenter() {
    for (TestGame* game : {&host, &guest}) enterMatch(*game);
  }
};

}  // namespace zul
