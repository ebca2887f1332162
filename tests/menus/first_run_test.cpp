/*
 * Plays the game from its first start into a match, then starts it again on the same stored
 * profile to see what was remembered. The profile is a storage object that outlives the game using
 * it, and launch clears the state, so what the second game knows has to come from there. The other
 * test makes replies slow or a server fail while the start-up scene gives way to the menu, and
 * checks that the requests still finish.
 */
#include <gtest/gtest.h>

#include "content/scenes/first_screens.h"
#include "engine/core/text.h"
#include "game/menus/pgl.h"
#include "game/player/network_customisation.h"
#include "menu_steps.h"
#include "support/match.h"
#include "support/test_services.h"
#include "support/tutorial.h"

namespace zul {
namespace {

bool reaches(TestGame& game, std::string_view sceneName) {
  const bool arrived = game.world.runUntil([&] { return game.engine.sceneName() == sceneName; });
  // Gives the new scene time to settle. The answer is already fixed, so a scene that moves on in
  // this half second still counts as reached.
  game.world.run(0.5);
  return arrived;
}

// Starts the game on that profile, as the program does, and answers the gate's sum.
TestGame& launch(OnlineWorld& world, const std::shared_ptr<Storage>& profile) {
  TestGame& game = world.addPlayer("", {.storage = profile});
  // Clears what addPlayer filled in, so that the profile alone decides what the game knows.
  game.state() = {};
  game.open(kGateScene);
  const PGL& gate = *game.scene().find<PGL>("Gate");
  game.tap(toText(gate.sum1 + gate.sum2));
  return game;
}

// A turtle in its second skin, with the last accessory, a trail of yellow bubbles and the crab's perk.
void makeCreature(TestGame& game) {
  const auto choose = [&](float x, float y, float size) { game.tap(middleOf(game, x, y, size)); };
  choose(320, 5, 70);
  game.tap("buttonRight");
  choose(165, 22, 140);
  game.tap("buttonRight");
  // The accessories flick past first, and the button to go on is missing until they have.
  ASSERT_TRUE(game.world.runUntil([&] { return game.control("buttonRight"); }));
  // One tap goes from accessory 0 backwards round to 30.
  game.tap("bubble");
  game.tap("buttonRight");
  choose(168, 73, 65);
  choose(93, 145, 65);
  game.tap("buttonRight");
  game.type("Shelly");
  game.strike(Key::Enter);
  choose(190, 15, 85);
  game.tap("buttonRight");
}

TEST(FirstRun, LeadsFromTheGateIntoAMatchAndTheNextStartRemembersIt) {
  // Has to agree with the taps in makeCreature. The perk is no part of an Appearance and is
  // compared on its own at the end.
  const Appearance made{.character = 5, .skin = 2, .trailcolour = 3, .trailstyle = 2, .accessory = 30};
  OnlineWorld world;
  const auto profile = std::make_shared<MemoryStorage>();
  TestGame& game = launch(world, profile);
  ASSERT_TRUE(reaches(game, "-Tutorial"));
  ASSERT_TRUE(playTutorial(game));
  ASSERT_TRUE(reaches(game, "-Menu"));

  tapPlay(game);
  ASSERT_EQ(game.engine.sceneName(), "-Create");
  makeCreature(game);
  ASSERT_EQ(game.engine.sceneName(), "-Menu");

  tapPlay(game);
  ASSERT_EQ(game.engine.sceneName(), "-NewsVersion");
  // The terms hold their button back at first, so a tap straight away would come too early.
  ASSERT_TRUE(world.runUntil([&] { return game.control("buttonRight"); }));
  game.tap("buttonRight");
  ASSERT_TRUE(world.runUntil([&] { return game.shows("Version OK") && game.control("buttonRight"); }));
  game.tap("buttonRight");
  ASSERT_TRUE(reaches(game, "-List"));
  // A beginner is shown the list's help page first.
  game.press(Button::A);
  fillInWizard(game);
  game.tap("buttonRight");
  ASSERT_TRUE(entersMatch(game));
  world.run(1);
  EXPECT_EQ(creatureOf(game).networkCustomisation->appearance, made);
  EXPECT_EQ(game.log, std::vector<std::string>());
  // Put together before removeGame, since the reference to the game is not to be used after it.
  const std::string label = "shelly - rank: " + toText(game.state().rank);
  world.removeGame(game);

  TestGame& again = launch(world, profile);
  ASSERT_TRUE(reaches(again, "-Menu"));
  EXPECT_EQ(chosenAppearance(again.state()), made);
  EXPECT_EQ(again.state().perk, kCrab);
  EXPECT_TRUE(again.scene().find("Saved Creature")->findChild("character5")->active());
  EXPECT_EQ(again.scene().find<TextMesh>("nameText")->text, label);
}

// The start-up scene lasts 3 s, and what the profile's load sends off may take longer.
TEST(FirstRun, WhatTheStartSendsFinishesInTheSceneThatFollows) {
  OnlineWorld world;
  constexpr const char* kTutorialDone = "ienfhnsd23";
  const auto forged = std::make_shared<MemoryStorage>();
  forged->save({{kTutorialDone, 1}, {"13376yrusofny", 5'000'000}});
  // With the main service down, the report has to fail there before it goes on to the backup,
  // which carries it past the change of scene.
  world.main.stop();
  TestGame& cheat = launch(world, forged);
  ASSERT_TRUE(reaches(cheat, "-Menu"));
  EXPECT_TRUE(world.runUntil([&] { return cheat.state().sentCheat == 2; }));
  EXPECT_TRUE(world.backup.records.isCheater(cheat.engine.deviceId()));

  world.main.start();
  const auto ranked = std::make_shared<MemoryStorage>();
  ranked->save({{kTutorialDone, 1}, {"0987jhgfdty3", "Ann"}, {"nvhf75jdks92", 12}});
  TestGame& player = launch(world, ranked);
  ScriptedWeb& web = OnlineWorld::webOf(player);
  // Copies the old answer function before replacing it, then leaves requests pending until the
  // menu is up, so a score sent during the start-up scene gets its reply after that scene has
  // gone.
  web.answer = [&player, services = web.answer](const HttpRequest& request) {
    return player.engine.sceneName() == "-Menu" ? services(request) : std::nullopt;
  };
  ASSERT_TRUE(reaches(player, "-Menu"));
  EXPECT_TRUE(world.runUntil([&] { return player.state().submitted; }));
}

}  // namespace
}  // namespace zul
