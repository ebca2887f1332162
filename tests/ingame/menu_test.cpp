/*
 * Plays the in-game menu, help panel, idle check and defeat screen through simulated pad, key and
 * touch input on networked games. Results are read from the controls drawn, from live engine
 * objects and from what a fresh load finds in the profile. Host and guest each hold their own
 * state, so a test often acts on one and looks at the other. A restart or map change builds new
 * hubs, so both games must reenter before anything is looked up again.
 */
#include "engine/core/text.h"
#include "engine/gui/font.h"
#include "engine/gui/screen_element.h"
#include "engine/net/network.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "game/ingame/smooth_follow_vor.h"
#include "game/world/tide_control.h"
#include "ingame/interface_fixture.h"

namespace zul {
namespace {

using enum Button;
using MenuTest = InterfaceTest;

TEST_F(MenuTest, TabsAndThePadReachEveryPageAndTheMenuRemembersTheLast) {
  const std::pair<const char*, const char*> pages[] = {{"Setup", "Object Count"},
                                                       {"Log", "Captains Log"},
                                                       {"Graphics", "Shadows: no"},
                                                       {"Controls", "Camera : Far Out"},
                                                       {"Stats", "Perk: None\nMap: Marine"}};
  // Compares pointers, not characters, so a caller has to pass an entry of pages itself. With
  // nullptr no entry matches, and every page must be hidden.
  const auto expectOnly = [&](const char* shown) {
    for (const auto& [tab, text] : pages) EXPECT_EQ(guest.shows(text), text == shown) << text;
  };
  guest.tap("optionsFalse");
  EXPECT_FALSE(guest.control("symbolFin") || guest.control("chat_button"));
  expectOnly(nullptr);
  for (const auto& [tab, text] : pages) {
    guest.press(Down);
    expectOnly(text);
  }
  for (const auto& [tab, text] : pages) {
    guest.tap(tab);
    expectOnly(text);
  }
  // Tapping the tabs ended on Stats. Down goes past it, the first Up returns to it and the second
  // reaches Controls, which is the page Escape must bring back after Menu has closed the menu.
  press(guest, {Down, Up, Up, Menu});
  expectOnly(nullptr);
  EXPECT_TRUE(guest.control("symbolFin"));
  guest.strike(Key::Escape);
  expectOnly(pages[3].second);
}

TEST_F(MenuTest, SettingsApplyAtOnceAndAreStoredOnClosing) {
  pauseMenu& hub = hubOf(guest);
  // A reference into the live camera, so every check below reads the current value. It holds only
  // while this hub exists.
  const float& farClip = hub.cameraObj->get<Camera>()->farClip;
  tap(guest, {"optionsFalse", "Graphics"});
  // The pad leaves Ultra but does not come back to it: Right gives 80, 110, 140 and then 80 again,
  // Left the reverse. The Left round ends on 140, which is the quality expected in the profile at
  // the end.
  for (const auto& [button, fromUltra, next, last] : {std::tuple(Right, 80, 110, 140), {Left, 140, 110, 80}}) {
    guest.tap("Ultra");
    EXPECT_EQ(farClip, 180);
    for (const int expected : {fromUltra, next, last, fromUltra}) {
      guest.press(button);
      EXPECT_EQ(farClip, expected);
    }
  }
  guest.tap("Shadows: no");
  guest.press(X);
  // The two flags count in opposite directions: shadows are stored as 1 when on, caustics as 1
  // when off, as the last check of this test expects.
  EXPECT_TRUE(hub.lightObj->get<Sun>()->shadows && !hub.caustics->active() && guest.shows("Caustics: no"));

  guest.tap("Controls");
  for (const float distance : {1.8f, 8.0f, 5.0f, 1.8f}) {
    guest.press(A);
    EXPECT_EQ(hub.smoothFollowVor->distance, distance);
  }
  // The tap turns the vertical inversion on and Y turns it off again, while X turns on the
  // horizontal one. Hence invertx 1 and inverty 0 at the end.
  guest.tap("Invert Y : no");
  press(guest, {Y, X});
  // The change is already live here, but the profile must still hold the old value until the menu
  // closes.
  EXPECT_EQ(reloaded(guest).invertx, 0);
  guest.tap("optionsTrue");
  const StaticV stored = reloaded(guest);
  EXPECT_THAT((std::array{stored.quality, stored.shadows, stored.caustics, stored.cameraDistance, stored.invertx,
                          stored.inverty}),
              testing::ElementsAre(kHighQuality, 1, 1, 1, 1, 0));
}

TEST_F(MenuTest, TheStatsPageCountsFramesFromZero) {
  guest.press(Menu);
  // Fed as a bare event with the steps made by hand, so that the test decides which frame is the
  // page's first. That frame has nothing counted yet and shows 0.
  guest.feed(PadButtonEvent{Up});
  world.step();
  EXPECT_TRUE(guest.shows("Frames Per Second: 0\n"));
  world.step();
  EXPECT_TRUE(guest.shows("Frames Per Second: 30\n"));
  world.frameTime = 1.0 / 20;
  world.run(6.5);
  EXPECT_TRUE(guest.shows("Frames Per Second: 20\n"));
}

TEST_F(MenuTest, LeavingDropsWhatIsHeldAndAHostTakesEveryoneAlong) {
  TestGame& third = joinMatch(host);
  const SceneObject& pearl = spawn(host, "Pearl", {0, kFloor, 0});
  pickUp(guest, pearl);
  tap(guest, {"optionsFalse", "exit"});
  EXPECT_TRUE(reachesList(guest));
  // Checked on the third game, which neither spawned nor held the pearl, so the release must have
  // travelled over the network.
  EXPECT_EQ(itemOn(third, pearl).actionStatus, TriggerObject::kFree);
  press(host, {Menu, B});
  EXPECT_TRUE(reachesList(host) && reachesList(third));
}

TEST_F(MenuTest, TheHostSpawnsUpToTheCapsWhichARestartLifts) {
  press(host, {Menu, Down});
  // Nine rounds overrun both caps: the ninth enemy and the fourth to ninth objects must be
  // refused. The enemy counter tells how many were spawned, not how many live, so it reads 8/8
  // while seven remain.
  for (int presses = 0; presses < 9; ++presses) press(host, {A, X});
  EXPECT_TRUE(host.control("Spawn Enemies: 8/8") && host.control("Spawn Objects: 3/3"));
  EXPECT_EQ(hubOf(guest).enemyParent->children().size(), 7U) << "the first was cleared away";

  press(guest, {Menu, Down, A, X, Y});
  EXPECT_TRUE(guest.shows("Only game host"));
  EXPECT_GT(hubOf(host).objCount, 0);
  EXPECT_TRUE(guest.control("Object Count: " + toText(hubOf(host).objCount)));

  // The reference empties when its hub is destroyed, which shows that the restart really replaced
  // the hub instead of resetting it.
  const Ref<pauseMenu> oldHub = hubOf(guest);
  host.tap("Restart Map");
  reenter();
  EXPECT_FALSE(oldHub);
  EXPECT_TRUE(guest.control("symbolFin") && creatureOn(guest, host));
  tap(host, {"optionsFalse", "Setup", "Spawn Objects: 0/3"});
  EXPECT_TRUE(host.control("Spawn Objects: 1/3"));
}

TEST_F(MenuTest, TheHostChangesTheMapByTouchAndTheFirstTwoByPad) {
  tap(host, {"optionsFalse", "Setup", "Maps", "Graveyard"});
  reenter();
  tap(guest, {"optionsFalse", "Setup", "Maps"});
  EXPECT_TRUE(guest.control("Map: Graveyard"));
  // The new map starts with the menu closed, so each pad sequence has to open it and go to Setup
  // again. The guest merely reads the map, which must reach it from the host.
  press(host, {Menu, Down, Left, A});
  reenter();
  EXPECT_EQ(guest.state().MapType, "Atlantis");
  press(host, {Menu, Down, Right, Right, A, Right, A});
  reenter();
  EXPECT_EQ(guest.state().MapType, "Marine");
}

TEST_F(MenuTest, TheKickListSparesTheOperatorAndReachesBeyondTheScreen) {
  // They need not play to be listed.
  std::vector<TestGame*> crowd;
  for (int count = 0; count < 16; ++count) {
    // Bob is player 1 already, so the crowd becomes players 2 to 17 in the order of connecting.
    // The rows and addresses below rely on that.
    crowd.push_back(&world.addGame());
    crowd.back()->engine.network().connect({host.ip, 25005});
    world.step();
  }
  host.state().bossIP = ipText(crowd[0]->ip);
  host.engine.shared<Settings>().masterServer = ipText(crowd[1]->ip);
  // The separator after the number keeps player 1 from matching 17. A row that is not drawn gives
  // an empty rectangle.
  const auto row = [&](int player) {
    for (const DrawnControl& control : host.engine.gui().drawn()) {
      if (control.text.starts_with("Kick Player: " + toText(player) + "  -  Ping: ")) return control.rect;
    }
    return Rect{};
  };
  tap(host, {"optionsFalse", "Setup", "Players"});
  tap(guest, {"optionsFalse", "Setup", "Players"});
  EXPECT_TRUE(guest.shows("Your Ping : "));
  EXPECT_FALSE(host.shows("Player: 2 ") || host.shows("Player: 3 "));
  // Players 2 and 3 are left out, yet row 4 stands three heights below row 1: a hidden player's
  // place stays empty rather than being closed up.
  EXPECT_EQ(row(4).y, row(1).y + 3 * row(1).height);

  host.tap(row(1).centre());
  EXPECT_TRUE(reachesList(guest));
  // Row 17 lies below the screen until the list is scrolled. It keeps its number although player 1
  // has just gone, and the two kicks leave 15 of the 17 connections.
  host.feed(PointerEvent{{600, 300}, -10});
  world.step();
  host.tap(row(17).centre());
  EXPECT_EQ(crowd.back()->engine.network().state(), PeerState::Disconnected);
  EXPECT_EQ(host.engine.network().connections().size(), 15U);
}

TEST_F(MenuTest, TheIdleCheckKicksWhoeverHasNotMovedSinceTheLast) {
  for (const float x : {10.0f, 20.0f}) {
    // Each check compares with the place seen by the one before. Bob is moved ahead of the first
    // two and left alone before the third, which must remove him.
    placeCreature(guest, {x, 5, 0});
    world.run(1);
    hubOf(host).afkCheck();
  }
  world.run(1);
  ASSERT_TRUE(guest.engine.network().isClient());
  hubOf(host).afkCheck();
  EXPECT_TRUE(reachesList(guest));
  EXPECT_THAT(history(host).back(), testing::EndsWith(" for being afk -"));
}

TEST_F(MenuTest, TheHelpPanelSwitchesTopicsAndTheCompassLiftsTheCamera) {
  // An empty result means that the panel is closed; twelve characters are enough to tell the
  // topics apart.
  const auto topic = [&] {
    const DrawnControl* text = guest.control("textPEV");
    return text ? firstCharacters(text->text, 12) : "";
  };
  // Select does nothing without a compass. The same trigger opens and closes its topic, while the
  // other one switches over directly.
  const std::pair<Button, const char*> steps[] = {{Select, ""},         {R2, "It is safest"}, {R2, ""},
                                                  {R2, "It is safest"}, {L2, "This is your"}, {A, ""}};
  for (const auto& [button, shown] : steps) {
    guest.press(button);
    EXPECT_EQ(topic(), shown);
    EXPECT_EQ(guest.control("symbolFin") != nullptr, topic().empty());
  }

  guest.state().hasCompass = 1;
  placeCreature(guest, {12.5f, 5, -3.5f});
  // The halves pin down the rounding: cutting off the fraction would show -3 for -3.5, and
  // rounding halves away from zero would show 13 for 12.5.
  EXPECT_TRUE(guest.control("N: 12\nE: -4"));
  for (const auto& [y, shown] : {std::pair(40, "This is your"), {120, "It is safest"}, {200, "If you can r"}}) {
    guest.tap(Vec2(30, y));
    EXPECT_EQ(topic(), shown);
  }
  EXPECT_EQ(hubOf(guest).smoothFollowVor->height, 35);
  world.run(0.1);
  EXPECT_LT(guest.engine.graphics().fogDensity, 0.02f) << "the floor should show from up there";
  guest.tap("GUIPixel");
  guest.press(Select);
  world.run(4);
  EXPECT_EQ(hubOf(guest).smoothFollowVor->height, 3);
  press(guest, {Menu, Menu});
  EXPECT_EQ(topic(), "");
}

TEST_F(MenuTest, ADefeatTakesItsCostOnceAndARespawnBringsTheSameCreatureBack) {
  const SceneObject& rope = spawn(host, "Rope", {0, kFloor, 0});
  pickUp(guest, rope);
  StaticV& state = guest.state();
  state.rank = 120;
  state.expNeeded = 1200;
  state.expCurrent = 1000;
  state.hasCompass = state.pagesFound = state.highTidesSurvived = 2;
  // Opens the chat first, so that the defeat has something to close.
  guest.press(Left);
  defeat(guest);
  // Pressed straight after the defeat, these must neither respawn nor leave; the panel accepts a
  // choice only later. The loss fits five percent rounded down: 1000 less the hit is 999, which
  // gives 49 and leaves 950.
  press(guest, {A, B, Menu});
  // The hit itself cost one point.
  EXPECT_TRUE(guest.control("Lost Exp: 49\nHigh tides survived: 2\n\nItems Lost:\nCompass\nCraft Pages\nRope"));
  EXPECT_FALSE(guest.control("restart") || guest.control("close_button") || chatOf(guest).chatWindow->enabled());
  // The loss is in the profile before the player chooses anything, so leaving now would not avoid
  // it.
  EXPECT_EQ(reloaded(guest).expCurrent, 950);
  EXPECT_TRUE(host.control("Bob was defeated"));
  // Refers to the camera's own field, so the check after the respawn sees it filled with the
  // creature again.
  const Ref<SceneObject>& keptInSight = hubOf(guest).cameraObj->get<Camera>()->keptInSight;
  EXPECT_FALSE(keptInSight) << "the tombstone should stay whole";
  EXPECT_EQ(creatureOn(host, guest)->object().tag, kUntagged);
  EXPECT_EQ(itemOn(host, rope).actionStatus, TriggerObject::kFree);

  // A copy, as the same creature moves away from here when it respawns.
  const Vec3 grave = creatureOf(guest).object().position();
  world.run(2);
  guest.tap("restart");
  EXPECT_NEAR(state.healthAmount, 50, 1);
  EXPECT_NEAR(state.energyAmount, 50, 1);
  const StaticV stored = reloaded(guest);
  EXPECT_THAT((std::array{stored.expCurrent, stored.hasCompass, stored.pagesFound, stored.highTidesSurvived}),
              testing::ElementsAre(950, 0, 0, 0));
  world.run(1);
  const SceneObject& seen = creatureOn(host, guest)->object();
  EXPECT_EQ(seen.tag, kPlayerTag);
  EXPECT_NEAR(seen.position().y, 2, 0.1f);
  EXPECT_GT(glm::distance(seen.position(), grave), 1);
  EXPECT_EQ(keptInSight.get(), &creatureOf(guest).object());
  EXPECT_TRUE(guest.control("symbolFin") && guest.control("optionsFalse"));

  defeat(guest);
  EXPECT_TRUE(guest.control("Lost Exp: 47\nHigh tides survived: 0\n\nItems Lost:"));
  world.run(3);
  guest.press(B);
  EXPECT_TRUE(reachesList(guest));
  // Leaving while defeated must store half health, or the next game would begin with a defeated
  // creature.
  EXPECT_EQ(reloaded(guest).healthAmount, 50);
  EXPECT_TRUE(host.engine.network().connections().empty());
}

TEST_F(MenuTest, EveryPageFitsTheScreenInReadableText) {
  constexpr float kSmallestReadable = 8.0f / kDesignHeight;
  Font font(assetFolder() / Font::kFile);
  const auto check = [&](TestGame& game) {
    // All three screens are 1080 high and differ in width alone, from 3:2 to 20:9, so the narrow
    // one is the hardest for text.
    for (const Vec2& screen : {Vec2(1620, 1080), Vec2(1920, 1080), Vec2(2400, 1080)}) {
      game.feed(ResizeEvent{screen});
      world.step();
      // Without this an empty screen would pass, as the loop would check nothing.
      EXPECT_FALSE(game.engine.gui().drawn().empty());
      for (const DrawnControl& control : game.engine.gui().drawn()) {
        SCOPED_TRACE(control.style + " \"" + control.text + "\" at " + toText(screen.x));
        EXPECT_TRUE(control.styleFound);
        if (control.text.empty()) continue;
        const Style* style = hubOf(game).skin->find(control.style);
        // Padding is given in design units and taken from both sides, hence the scaling and the
        // factor of two.
        const Vec2 padding = style ? 2 * screen.y / kDesignHeight * style->padding : Vec2(0);
        const Vec2 room = Vec2(control.rect.width, control.rect.height) - padding;
        EXPECT_GE(TextLayout::fitted(&font, control.text, control.fontSize, room).size(), kSmallestReadable * screen.y);
      }
    }
  };
  for (TestGame* game : {&host, &guest}) {
    game->state().hasCompass = 1;
    game->state().quest[1] = {"Use the rp chat command (roleplay).", QuestState::Done};
    for (const Button button : {R2, L2, Select, A, Left, A, B, Menu, Down, Right, Right, Up, Up, Up, Up}) {
      game->press(button);
      check(*game);
    }
    // With all eight pages found, the book has every recipe to fit.
    game->state().pagesFound = 8;
    for (int spread = 0; spread < 4; ++spread) {
      game->press(R1);
      check(*game);
    }
    defeat(*game);
    check(*game);
  }
}

}  // namespace
}  // namespace zul
