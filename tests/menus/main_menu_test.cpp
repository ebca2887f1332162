/*
 * Checks the main menu and the bonus page as a player meets them: where touch and pad lead, what
 * the menu tidies up on opening, and whether the 3D art keeps to the buttons it belongs to. The
 * state is set up before a scene opens, because the page is built from it. Touches are given as
 * corners in design units of 480 by 320, which middleOf turns into pixels, while the pad starts
 * with nothing selected and goes round at the ends.
 */
#include <gtest/gtest.h>

#include "content/models/creatures.h"
#include "content/templates/level_loader.h"
#include "engine/render/camera.h"
#include "game/menus/bonus.h"
#include "game/menus/customisation.h"
#include "game/menus/menu_buttons.h"
#include "menu_steps.h"

namespace zul {
namespace {

using enum Button;

TEST(MainMenu, PlayLeadsToWhateverIsStillDue) {
  const struct {
    const char* what;
    void (*change)(StaticV&);
    const char* byTouch;
    // The pad is less strict than touch: it lets through a name such as nameless, and an offline
    // player whose version has not been checked.
    const char* byPad;
  } cases[] = {
      {"nothing due", [](StaticV&) {}, "-List", "-List"},
      {"no perk", [](StaticV& state) { state.perk = kNoPerk; }, "-Create", "-Create"},
      {"no trail", [](StaticV& state) { state.trailStyle = 0; }, "-Create", "-Create"},
      {"no name", [](StaticV& state) { state.name = "enter name"; }, "-Create", "-Create"},
      {"part of the prompt", [](StaticV& state) { state.name = "nameless"; }, "-Create", "-List"},
      {"terms unread", [](StaticV& state) { state.readTerms = false; }, "-NewsVersion", "-NewsVersion"},
      {"old version", [](StaticV& state) { state.remoteVersion = 9; }, "-NewsVersion", "-NewsVersion"},
      {"offline, unchecked", [](StaticV& state) { state.remoteVersion = 0, state.playOffline = true; }, "-NewsVersion",
       "-List"},
  };
  for (const auto& [what, change, byTouch, byPad] : cases) {
    SCOPED_TRACE(what);
    TestWorld world;
    TestGame& game = world.addGame();
    finishCreature(game.state());
    game.state().readTerms = true;
    // With the terms read and the versions equal nothing is due, so the row's change is the single
    // reason for a detour.
    game.state().remoteVersion = StaticV::thisVersion;
    change(game.state());

    game.open("-Menu");
    tapPlay(game);
    EXPECT_EQ(game.engine.sceneName(), byTouch);
    game.open("-Menu");
    // With nothing selected, A follows the stricter rule of a touch on Play.
    game.press(A);
    EXPECT_EQ(game.engine.sceneName(), byTouch) << "nothing selected";
    game.open("-Menu");
    // Goes from no selection to the first button, which is Play.
    game.press(Right);
    game.press(A);
    EXPECT_EQ(game.engine.sceneName(), byPad);
  }
}

TEST(MainMenu, TouchAndPadReachTheOtherPages) {
  const struct {
    const char* scene;
    Vec2 corner;
    // Play, creation, scores and bonus form a ring that can be entered from either end: Left,
    // Right, Right visits 4, 1, 2, then Left, Left visits 4, 3, and Right, Left visits 1, 4.
    std::vector<Button> presses;
  } cases[] = {{"-Create", {120, 155}, {Left, Right, Right, A}},
               {"-Scores", {240, 120}, {Left, Left, A}},
               {"-Bonus", {360, 170}, {Right, Left, A}}};
  TestWorld world;
  TestGame& game = world.addGame();
  for (const auto& [scene, corner, presses] : cases) {
    game.open("-Menu");
    game.tap(middleOf(game, corner.x, corner.y, 100));
    EXPECT_EQ(game.engine.sceneName(), scene);
    game.open("-Menu");
    for (const Button button : presses) game.press(button);
    EXPECT_EQ(game.engine.sceneName(), scene);
  }
}

TEST(MainMenu, TidiesUpAfterAMatchAndHealsForGood) {
  TestWorld world;
  const auto storage = std::make_shared<MemoryStorage>();
  TestGame& game = world.addGame({.storage = storage});
  game.open("-Menu");
  EXPECT_FALSE(game.control("heal"));
  EXPECT_FALSE(game.scene().find("Saved Creature"));

  finishCreature(game.state());
  game.state().name = "Admin";
  game.state().healthAmount = 86.5f;
  // An energy of 0 is shown as 1, and the health of 86.5 as 86.
  game.state().energyAmount = 0;
  // Stands for what a match leaves behind: an object kept across scenes survives the opening of
  // the menu unless the menu removes it.
  game.scene().create(*game.engine.templates().named(kLevelLoaderTemplate)).keepAcrossScenes();
  game.open("-Menu");
  EXPECT_FALSE(game.scene().find(kLevelLoaderName));
  EXPECT_EQ(game.state().name, "imposter");
  EXPECT_TRUE(game.control("86/110") && game.control("1/100"));

  // Taken after the menu has opened, so that the difference found below comes from healing and not
  // from the corrected name.
  const StoredValues before = storage->load();
  game.tap("heal");
  EXPECT_TRUE(game.control("110/110") && game.control("100/100"));
  EXPECT_NE(storage->load(), before);
}

TEST(MainMenu, ShowsTheSavedCreatureAndSceneryThatKeepsSwimming) {
  TestWorld world;
  TestGame& game = world.addGame();
  finishCreature(game.state());
  game.state().rank = 7;
  game.open("-Menu");
  world.run(0.1);
  const SceneObject& saved = *game.scene().find("Saved Creature");
  EXPECT_EQ(saved.findChild("character2")->findChild("body")->get<MeshRenderer>()->material()->name, "clownfish3");
  EXPECT_TRUE(saved.findChild("accessory3(Clone)")->active());
  EXPECT_EQ(game.scene().find<Trail>("trail2")->material, trailStyleMaterial(game.engine.assets(), 4));
  EXPECT_EQ(game.scene().find<TextMesh>("nameText")->text, "finn - rank: 7");

  const std::vector<Ref<SceneObject>>& scenery = game.scene().find<menuButtons>("Menu")->aiFish;
  ASSERT_FALSE(scenery.empty());
  // Switches on any fish that is off, so that each one's path is measured.
  for (const Ref<SceneObject>& fish : scenery) fish->setActive(true);
  // At 20 frames a second each move is long, which is the harder case for a fish that steers
  // towards a point.
  world.frameTime = 1.0 / 20;
  world.run(30);
  // The low end starts at 100 and the high end at -100, so the first sample replaces both.
  std::vector<Vec2> ranges(scenery.size(), {100, -100});
  for (int second = 0; second < 120; ++second, world.run(1)) {
    for (size_t i = 0; i < scenery.size(); ++i) {
      const float x = scenery[i]->position().x;
      ranges[i] = {std::min(ranges[i].x, x), std::max(ranges[i].y, x)};
    }
  }
  for (const Vec2& range : ranges) EXPECT_GT(range.y - range.x, 10) << "one circles a point";
}

void expectUnderTheirButtons(TestGame& game, const Choices& choices) {
  // These are 1.5, about 1.78 and about 2.22 times as wide as high. The shape matters because the
  // corners spread with the width while a button stays square, so the art has to move sideways to
  // follow.
  for (const Vec2& screen : {Vec2(960, 640), Vec2(1280, 720), Vec2(2400, 1080)}) {
    game.feed(ResizeEvent{screen});
    game.world.run(1);
    const Mat4 lens = game.scene().find<Camera>("Camera")->worldToScreen(screen.x / screen.y);
    const auto onScreen = [&](Vec3 point) {
      const Vec4 seen = lens * Vec4(point, 1);
      // Goes from clip space to pixels, with y turned to point down: a point in the middle of the
      // view has 0, 0 and lands on 480, 320 of a 960 by 640 screen.
      return (Vec2(seen.x, -seen.y) / seen.w + 1.0f) * screen / 2.0f;
    };
    // An empty list would pass the loop below without a single check.
    ASSERT_FALSE(choices.items.empty());
    for (const Choices::Item& item : choices.items) {
      const Vec2 middle = onScreen(item.art->position());
      EXPECT_LT(glm::distance(middle, middleOf(game, item.x, item.y, choices.size)), 1) << screen.x;
      // Half a unit to the right in the art's own space, doubled, gives the width in pixels of one
      // unit of art.
      const float width = 2 * (onScreen(item.art->matrix() * Vec4(0.5f, 0, 0, 1)).x - middle.x);
      // A button of size 100 is 200 pixels wide on a screen 640 high. The tolerance also has to
      // take in the chosen item, which is drawn larger than the others.
      EXPECT_NEAR(width / (choices.size * screen.y / 320), 1, 0.13) << screen.x;
    }
  }
}

TEST(MenuArt, StandsUnderItsButtonsOnEveryScreenAndTheChosenOneGrows) {
  TestWorld world;
  TestGame& game = world.addGame();
  finishCreature(game.state());
  game.open("-Menu");
  expectUnderTheirButtons(game, game.scene().find<menuButtons>("Menu")->sArray);
  game.open("-Bonus");
  expectUnderTheirButtons(game, game.scene().find<Bonus>("Bonus")->sArray);
  game.open("-Create");
  const Choices& grid = game.scene().find<Customisation>("Customisation")->sArray;
  expectUnderTheirButtons(game, grid);
  // finishCreature picks creature 2, which is the grid's second cell.
  EXPECT_GT(grid.items[1].art->scale().x, 1.1f * grid.items[0].art->scale().x);
}

TEST(BonusPage, EachBubbleLeadsWhereItSays) {
  TestWorld world;
  world.settings = {.gamesLink = "games", .guestbookLink = "book", .socialLink = "social", .videoLink = "video"};
  // Has to follow the assignment above, which replaces the settings as a whole.
  world.settings.contactAddress = "me@example.org";
  std::vector<std::string> opened;
  TestGame& game = world.addGame({.openLink = [&](std::string_view link) { opened.emplace_back(link); }});
  game.open("-Bonus");
  game.press(A);
  EXPECT_FALSE(game.control("buttonRight"));

  // Anticlockwise from the top left, these open the games, social, video and guestbook links, the
  // order in which they are compared below.
  for (const Vec2& corner : {Vec2(5, 5), Vec2(5, 110), Vec2(110, 110), Vec2(110, 5)}) {
    game.tap(middleOf(game, corner.x, corner.y, 100));
    game.tap("buttonRight");
  }
  EXPECT_TRUE(game.shows("or\nme@example.org"));

  // The pad starts from no bubble, whatever was touched. The help page does not answer to Back.
  for (const Button button : {Right, Right, Right, A, B}) game.press(button);
  EXPECT_TRUE(game.shows("ports 25000 to 25020"));
  EXPECT_FALSE(game.scene().find("bonusOBJ"));
  game.press(A);
  EXPECT_TRUE(game.shows("Connectivity") && game.scene().find("bonusOBJ"));

  for (const Button button : {Left, Left, Left, A}) game.press(button);
  EXPECT_EQ(game.engine.sceneName(), "-Tutorial");
  // The list is compared as a whole, which also shows that the help page and the tutorial opened
  // no link.
  EXPECT_EQ(opened, (std::vector<std::string>{"games", "social", "video", "book"}));

  game.open("-Bonus");
  game.press(B);
  EXPECT_EQ(game.engine.sceneName(), "-Menu");
}

}  // namespace
}  // namespace zul
