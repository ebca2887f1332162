/*
 * Drives one hosted match through pad presses and checks what the player then sees: the help text,
 * the GUI behind it, the quest entry and the height of the camera. Each test gets a fresh world
 * from the fixture.
 */
#include <gtest/gtest.h>

#include "game/ingame/smooth_follow_vor.h"
#include "support/match.h"

namespace zul {
namespace {

struct HelpPanelTest : testing::Test {
  TestWorld world;
  TestGame& game = hostMatch(world);
};

TEST_F(HelpPanelTest, EachButtonOpensItsTopicOrSwitchesToItAndClosesItAgain) {
  game.press(Button::Select);
  EXPECT_TRUE(game.state().showGUI) << "there is no compass yet";

  game.state().hasCompass = 1;
  const struct {
    Button pad;
    const char* text;
    const char* quest;
  } topics[] = {{Button::R2, "safest at low tide", "View tide information."},
                {Button::L2, "your energy meter", "View energy and health info."},
                {Button::Select, "crafted a compass", "Clicked a compass."}};
  // No topic is closed between rounds, so the second and third presses also prove the switch from
  // an open one. Select must stay last, since the press after the loop closes its topic.
  for (const auto& [pad, text, quest] : topics) {
    game.state().quest[1] = {quest};
    game.press(pad);
    EXPECT_TRUE(game.shows(text)) << text;
    EXPECT_FALSE(game.state().showGUI);
    EXPECT_EQ(game.state().quest[1].state, QuestState::Done) << quest;
  }
  game.press(Button::Select);
  EXPECT_FALSE(game.shows("crafted a compass"));

  game.press(Button::R2);
  game.press(Button::A);
  EXPECT_FALSE(game.shows("safest at low tide"));
  EXPECT_TRUE(game.state().showGUI);
}

TEST_F(HelpPanelTest, TheCompassGivesThePlaceAndAnOverviewThatEndsAtTheChosenHeight) {
  game.state().hasCompass = 1;
  placeCreature(game, {12.5f, 5, -3.5f});
  // Cutting off the fraction would fail here: 12.5 must read 12, but -3.5 must read -4.
  EXPECT_TRUE(game.shows("N: 12\nE: -4"));

  // A reference, so that each check reads the height of that moment.
  const float& height = hubOf(game).smoothFollowVor->height;
  game.press(Button::Select);
  EXPECT_EQ(height, 35);
  world.run(5);
  EXPECT_EQ(height, 3);

  game.press(Button::A);
  game.press(Button::Select);
  game.state().cameraDistance = 1;
  hubOf(game).setCameraDistance();
  world.run(5);
  EXPECT_EQ(height, 1);
}

}  // namespace
}  // namespace zul
