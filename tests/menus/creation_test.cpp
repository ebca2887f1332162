/*
 * Walks through the making of a creature with pad, touch and keyboard, and checks both the screen
 * and the choices kept in the state. The steps run from creature through skin, accessory, trail
 * and name to perk; A moves on and B goes back. The fixture fills in a whole creature before each
 * test, so a test blanks or changes what it is about and then opens the page at the step it needs.
 */
#include <gtest/gtest.h>

#include "content/models/creatures.h"
#include "engine/core/text.h"
#include "game/menus/customisation.h"
#include "menu_steps.h"

namespace zul {
namespace {

using enum Button;

class Creation : public testing::Test {
 protected:
  // With a finished creature, so that every step can be passed.
  Customisation& openAt(int step) {
    game.open("-Create");
    // A step that lacks its choice lets no press through, so asking for a later step stops at the
    // gap.
    for (int i = 1; i < step; ++i) game.press(A);
    return *game.scene().find<Customisation>("Customisation");
  }
  void SetUp() override { finishCreature(state); }
  std::string field() { return game.control("textJIR")->text; }

  TestWorld world;
  TestGame& game = world.addGame();
  StaticV& state = game.state();
};

TEST_F(Creation, EveryCellOfTheGridChoosesTheCreatureThatItShows) {
  const Choices& grid = openAt(1).sArray;
  // The grid does not follow the numbers: 8, 9 and 11 come before 6. The pad begins with nothing
  // selected, so the first Right lands on 1 although creature 2 is saved, and the eighteenth goes
  // round from 17 to 1.
  for (const int creature : {1, 2, 3, 4, 5, 8, 9, 11, 6, 7, 10, 12, 13, 14, 15, 16, 17, 1}) {
    game.press(Right);
    EXPECT_EQ(state.character, creature);
    EXPECT_TRUE(grid.items[grid.selected - 1].marker->activeSelf());
  }
  ASSERT_EQ(grid.items.size(), 17U);
  for (const Choices::Item& cell : grid.items) {
    game.tap(middleOf(game, cell.x, cell.y, 70));
    EXPECT_TRUE(cell.art->findChild("character" + toText(state.character)));
    for (const Choices::Item& other : grid.items) {
      EXPECT_EQ(other.art->position().z, &other == &cell ? 0.5f : -0.5f);
      EXPECT_FALSE(other.marker->active());
    }
  }
}

TEST_F(Creation, NextWaitsForEveryChoiceOfItsStep) {
  const std::pair<int, int StaticV::*> cases[] = {{1, &StaticV::character},
                                                  {2, &StaticV::skin},
                                                  {4, &StaticV::trailColour},
                                                  {4, &StaticV::trailStyle},
                                                  {6, &StaticV::perk}};
  for (const auto& [step, choice] : cases) {
    finishCreature(state);
    state.*choice = 0;
    openAt(7);
    EXPECT_FALSE(game.control("buttonRight")) << step;
    game.press(choice == &StaticV::trailStyle ? Up : Right);
    EXPECT_EQ(state.*choice, 1) << step;
    EXPECT_TRUE(game.control("buttonRight")) << step;
  }
}

TEST_F(Creation, LaterStepsShowOnlyTheCreatureChosenLast) {
  openAt(4);
  // Three steps back reach the grid, where Left from no selection goes round to the last cell,
  // creature 17.
  for (const Button button : {B, B, B, Left}) game.press(button);
  for (int step = 2; step <= 5; ++step) {
    game.press(A);
    EXPECT_TRUE(game.scene().find("character17")) << step;
    EXPECT_FALSE(game.scene().find("character2")) << step;
    EXPECT_EQ(game.scene().find("accessory3(Clone)") != nullptr, step > 2) << step;
  }
}

TEST_F(Creation, AccessoriesFlickPastOnceAndThenGoRound) {
  state.accessory = 0;
  openAt(3);
  // These are ignored while the accessories flick past, when the counter has no number yet.
  for (const Button locked : {A, B, Right}) game.press(locked);
  EXPECT_TRUE(game.shows("Accessory  ") && !game.control("buttonLeft"));
  world.run(3);
  EXPECT_TRUE(game.shows("Accessory  0/30"));
  // Leaving the step and coming back does not repeat the flicking, so Left works at once and goes
  // from 0 round to 30.
  for (const Button button : {B, A, Left}) game.press(button);
  EXPECT_TRUE(game.shows("Accessory  30/30") && game.scene().find("accessory30(Clone)"));
  game.press(Right);
  EXPECT_FALSE(game.scene().find("accessory30(Clone)"));
  game.tap(Vec2(900, 270));
  game.press(A);
  EXPECT_EQ(state.accessory, 1);
}

TEST_F(Creation, ThePreviewFishSwimsRightWithTheChosenTrailLapAfterLap) {
  const SceneObject& fish = *openAt(4).fishtrail;
  // The pad has nothing selected here either, so Left gives colour 6 and not 1, the neighbour of
  // the saved 2.
  for (const Button button : {B, A, Left, Down, Down}) game.press(button);
  EXPECT_FALSE(game.scene().find("trail2"));
  EXPECT_EQ(game.scene().find<Trail>("trail6")->material, trailStyleMaterial(game.engine.assets(), 5));

  // The exact comparison works because a lap starts with the fish at just -5. A second later it
  // has swum about 1.8 units.
  ASSERT_TRUE(world.runUntil([&] { return fish.position().x == -5; }));
  world.run(1);
  EXPECT_NEAR(fish.position().x, -3.2, 0.05);
  EXPECT_EQ(game.scene().find<Trail>("trail6")->time, 2);
}

TEST_F(Creation, ATypedNameReplacesThePromptAndEnterTakesItIfItIsAllowed) {
  const struct {
    const char* typed;
    // What the field makes of the keys: lower case, at most 13 characters, the prompt if nothing
    // was typed, and imposter for Admin.
    const char* shown;
    bool allowed;
  } cases[] = {{"Bo", "bo", true},          {"Captain Barnacles", "captain barna", true},
               {"", "enter name", false},   {"b", "b", false},
               {"a  b", "a  b", false},     {"nameless", "nameless", false},
               {"Admin", "imposter", false}};
  for (const auto& [typed, shown, allowed] : cases) {
    SCOPED_TRACE(typed);
    // Without this, a name accepted in the row before would still be in the state, and the field
    // would not start from the prompt.
    state.name = "enter name";
    openAt(5);
    for (const char letter : std::string_view(typed)) game.type({letter});
    EXPECT_EQ(field(), shown);
    game.strike(Key::Enter);
    EXPECT_EQ(game.shows("Select a Perk"), allowed);
    EXPECT_EQ(state.name, allowed ? shown : "enter name");
    EXPECT_EQ(game.engine.input().typing(), !allowed);
  }
}

TEST_F(Creation, GoingBackKeepsAnEditedNameOutOfTheProfile) {
  openAt(5);
  // Turns finn into fin, and ley then makes finley. The field keeps that across the step back,
  // while the state keeps finn.
  game.strike(Key::Backspace);
  game.type("ley");
  game.strike(Key::Escape);
  EXPECT_TRUE(game.shows("Stylize your Trail"));
  EXPECT_EQ(state.name, "finn");
  game.strike(Key::Enter);
  EXPECT_EQ(field(), "finley");
}

}  // namespace
}  // namespace zul
