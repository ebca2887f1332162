/*
 * Tests the gate, the startup and loading panels, the menu music, the frame counter, the scaling
 * of screen elements and the presence of picture files. The fixture opens the gate in a test
 * world, where time passes only as a test runs it. A test feeds input through `game`, moves time
 * on through `world`, and then reads the screen text, the scene name or the scripts' own fields.
 * Several tests look just before and just after a moment, to pin down when something happens.
 */
#include "content/scenes/first_screens.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/skins/screen_art.h"
#include "content/skins/skins.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "game/ingame/display_scripts.h"
#include "game/menus/pgl.h"
#include "support/build_folder.h"
#include "support/test_world.h"

namespace zul {
namespace {

// The scenes that follow the first screens are empty here.
struct FirstScreens : testing::Test {
  FirstScreens() {
    for (const char* name : {"-Tutorial", "-Menu", "-List", "-Scene"}) engine.addScene(name, [](Scene&) {});
    game.open(kGateScene);
  }
  SceneObject& make(const std::function<void(SceneObject&)>& build) {
    return game.scene().create(Template{"Sample", build});
  }
  // The event is followed by a frame, so that elements have moved by the time the caller looks at
  // them.
  void resize(Vec2 size) {
    game.feed(ResizeEvent{size});
    world.step();
  }
  // Looked up anew on each call, because the object belongs to the open scene. It may be called
  // only while that scene has a gate.
  PGL& gate() { return *game.scene().find<PGL>("Gate"); }

  // The order matters: `game` is made by `world`, and `engine` is taken from `game`.
  TestWorld world;
  TestGame& game = world.addGame();
  Engine& engine = game.engine;
};

TEST_F(FirstScreens, AWrongAnswerLocksTheGateForTenSecondsAndThenItAsksAnew) {
  const int answer = gate().answer;
  // Only A is wrong. The presses of B below would be right, so they show that the lock refuses
  // even a right answer.
  gate().answers = {answer + 1, answer, answer, answer};
  const std::string question = toText(gate().sum1) + " + " + toText(gate().sum2) + " = ?";
  ASSERT_TRUE(game.shows(question));
  game.feed(PadButtonEvent{Button::A});
  game.feed(PadButtonEvent{Button::B});
  world.run(0.5);
  EXPECT_TRUE(game.shows("Wrong! (10s)"));
  game.feed(PadButtonEvent{Button::B});
  // 9.8 seconds of the ten are now over, and the 0.2 that remain are shown rounded up, as 1. The
  // next half second passes the end of the lock.
  world.run(9.3);
  EXPECT_TRUE(game.shows("Wrong! (1s)"));
  world.run(0.5);
  EXPECT_FALSE(game.shows("Wrong!") || game.shows(question));
  // The answers set above are gone: the new ones must hold the sum of the new question.
  EXPECT_GT(std::ranges::count(gate().answers, gate().sum1 + gate().sum2), 0);
  // Once, for the press of A: the two presses of B during the lock stay silent.
  EXPECT_EQ(engine.audio().timesPlayed("buttonSoundBack"), 1);
  EXPECT_EQ(engine.sceneName(), kGateScene);
}

TEST_F(FirstScreens, OnlyTheKeysThatTheGateShowsAnswerItAndEachItsOwnButton) {
  const auto badge = [&](const char* letter) { return game.control(letter)->style; };
  // With nothing but wrong answers, a key that got through by mistake would leave a reply,
  // whichever button it pressed.
  gate().answers.fill(gate().answer + 1);
  for (int code = 0; code <= static_cast<int>(Key::Down); ++code) {
    if (std::string_view("abxy").find(static_cast<char>(code)) != std::string_view::npos) continue;
    game.strike(Key{code}, {.after = 0});
  }
  world.run(0.5);
  EXPECT_EQ(gate().reply, "") << "a key that the gate does not show answered it";
  EXPECT_EQ(badge("A"), "key");

  const std::array<std::pair<Key, const char*>, 4> letters = {
      {{Key{'a'}, "A"}, {Key{'b'}, "B"}, {Key{'x'}, "X"}, {Key{'y'}, "Y"}}};
  for (size_t button = 0; button < letters.size(); ++button) {
    gate().answers.fill(gate().answer + 1);
    // One button alone is right, so "Correct!" proves that the letter pressed its own button and
    // no other.
    gate().answers[button] = gate().answer;
    EXPECT_EQ(badge(letters[button].second), "key");
    game.strike(letters[button].first);
    EXPECT_EQ(gate().reply, "Correct!") << letters[button].second;
    // Otherwise the next letter could pass on the reply to this one.
    gate().reply.clear();
    world.step();
  }
  game.press(Button::Left);
  EXPECT_EQ(badge("A"), "") << "with a pad, the pad's button";
}

TEST_F(FirstScreens, StartupIgnoresTapsAndLeadsToTheTutorialUntilItIsDone) {
  for (const char* next : {"-Tutorial", "-Menu"}) {
    game.open("-Startup");
    game.tap("Did you know?");
    world.run(2.5);
    EXPECT_TRUE(game.shows("Loading . . ."));
    // Set only after 2.5 seconds, shortly before the scene changes, so the choice between tutorial
    // and menu has to be made at the end of the wait and not at its start.
    game.state().tutorial = next == std::string("-Menu");
    world.run(0.3);
    EXPECT_EQ(engine.sceneName(), next);
  }
  // The menu scene is empty in this fixture, so the object must have come along from the startup
  // scene.
  EXPECT_TRUE(engine.scene().find(kAdvertManagerName));
}

TEST_F(FirstScreens, ElsewhereTheLoadingPanelGoesOnATapOrByItself) {
  // Takes the place of the empty scene that the fixture registered under this name.
  engine.addScene("-Scene", addLoadingPanel);
  game.open("-Scene");
  game.tap("Did you know?");
  EXPECT_FALSE(engine.scene().find("LoadingBook"));

  // The second time nobody taps: the panel is still there after 4 seconds and gone by 4.2.
  game.open("-Scene");
  world.run(4);
  EXPECT_TRUE(game.shows("Loading . . ."));
  world.run(0.2);
  EXPECT_FALSE(game.shows("Loading . . ."));
}

TEST_F(FirstScreens, TheMusicCarriesOnBetweenMenusAndRestsInAMatch) {
  // Scene, volume, and how often the tune has been started so far. From the tutorial to the menu
  // the count stays at 1, as the tune plays on; the match silences it, so the list has to start it
  // again, which makes 2.
  const std::vector<std::tuple<const char*, float, int>> steps = {
      {"-Tutorial", 0.25f, 1}, {"-Menu", 1, 1}, {"-Scene", 0, 1}, {"-List", 0.25f, 2}, {"-Menu", 1, 2}};
  for (const auto& [scene, volume, starts] : steps) {
    game.open(scene);
    const AudioSource& music = *engine.scene().find<AudioSource>("Music");
    EXPECT_EQ(music.volume, volume) << scene;
    EXPECT_EQ(music.isPlaying(), volume > 0) << scene;
    EXPECT_EQ(engine.audio().timesPlayed("menuTune"), starts) << scene;
  }
}

TEST_F(FirstScreens, TheFrameCounterWorksAgainAfterBeingHidden) {
  SceneObject& counter = make([](SceneObject& object) {
    object.add<ScreenText>();
    object.add<FPS>();
  });
  world.run(0.4);
  EXPECT_EQ(counter.get<ScreenText>()->text, "FPS: 60");
  counter.setActive(false);
  world.run(1);
  counter.setActive(true);
  // Frames of 0.04 seconds make 25 a second. A counter that had stopped while hidden would still
  // say 60.
  world.frameTime = 0.04;
  world.run(2);
  EXPECT_EQ(counter.get<ScreenText>()->text, "FPS: 25");
}

TEST_F(FirstScreens, ScaledElementsFollowAResize) {
  using enum guiTextureFontFix::Mode;
  // The results fit a layout of 480 by 320: at 1920 by 1080 widths grow by 4 and heights by 3.375.
  // So 64 becomes 256 or 216, a place of 10 becomes 40 or 33.75, and a font size of 20 becomes
  // 67.5, cut to 67.
  const std::vector<std::tuple<guiTextureFontFix::Mode, Rect, int>> cases = {
      {StretchedSize, {10, 10, 256, 216}, 20},
      {Size, {10, 10, 216, 216}, 20},
      {FontSize, {10, 10, 64, 64}, 67},
      {SizeAndSpreadPlace, {40, 40, 216, 216}, 20},
      {SizeAndPlace, {33.75f, 33.75f, 216, 216}, 20}};
  for (const auto& [mode, rect, fontSize] : cases) {
    ScreenText* text = nullptr;
    make([&, scaling = mode](SceneObject& object) {
      text = &object.add<ScreenText>();
      text->rect = {10, 10, 64, 64};
      text->fontSize = 20;
      object.add<guiTextureFontFix>().justHeight = scaling;
    });
    // Both scales are 2 at this size. It must leave no trace in the final numbers, which are
    // reckoned from the original rectangle and not from the one already scaled.
    resize({960, 640});
    resize({1920, 1080});
    EXPECT_EQ(text->rect, rect);
    EXPECT_EQ(text->fontSize, fontSize);
  }
  EXPECT_EQ(game.control("textPEV")->fontSize, 54);
}

TEST_F(FirstScreens, APictureThatWasHiddenDuringAResizeIsShownInTheRightPlace) {
  ScreenPicture* pinned = nullptr;
  make([&](SceneObject& art) {
    pinned = &addPicture(art, "hud/marker", {50, 10, 40, 40}, Fit::FromRight);
    pinned->object().setActive(false);
  });
  resize({1440, 640});
  pinned->object().setActive(true);
  // At a height of 640 a unit is two pixels. The left edge is 50 units from the right, 1440 - 100
  // = 1340, and the lower edge 10 units from the bottom, 640 - 20 - 80 = 540. No frame has run
  // since the picture was shown again, so the place must be right at once.
  EXPECT_EQ(pinned->screenRect(), (Rect{1340, 540, 80, 80}));
}

TEST_F(FirstScreens, EveryStyleHasItsPictureFile) {
  for (const auto skinOf : {menuSkin, gateSkin, gateAnswerSkin, loadingSkin, bookBackSkin, bookForwardSkin}) {
    const Skin& skin = *skinOf(engine);
    std::vector<Style> styles = skin.customStyles;
    // The built-in styles are fields of their own and not among `customStyles`.
    styles.insert(styles.end(),
                  {skin.label, skin.box, skin.button, skin.verticalScrollbar, skin.verticalScrollbarThumb});
    for (const Style& style : styles) {
      for (const Texture* shown : {style.picture, style.pressedPicture}) {
        // A style may do without either picture.
        if (!shown) continue;
        EXPECT_TRUE(std::filesystem::exists(ZUL_BUILD_FOLDER "/assets/pictures/" + shown->pictureName() + ".png"))
            << shown->pictureName();
      }
    }
  }
}

}  // namespace
}  // namespace zul
