/*
 * Tests the gui's buttons, scroll views, text fields, styles, text layout and screen pictures.
 * `show` puts a drawing function into the scene as a script, and the gui calls it again in every
 * frame. The function refers to the test's own variables, so a change to them shows in the next
 * frame, and what the controls return is gathered there too. Touches and keys are fed through
 * `game`; the tests then compare clicks, scroll positions, drawn controls and quads.
 */
#include <gmock/gmock.h>

#include "engine/gui/font.h"
#include "engine/gui/screen_element.h"
#include "engine/render/texture.h"
#include "support/build_folder.h"
#include "support/test_world.h"

namespace zul {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

// Into the next frame, without running the world, which would refuse the unknown style that one test draws.
constexpr Keystroke kUnsettled{.after = 0};

// `draw` has to be set before the first frame, since calling an empty function throws.
struct Screen : Script {
  std::function<void(Gui&)> draw;
  void onGui(Gui& gui) override { draw(gui); }
};

// A screen of 960 by 640, so a unit is two pixels.
struct GuiTest : testing::Test {
  void show(std::function<void(Gui&)> draw) {
    engine.scene().build([&] { engine.scene().add("Screen").add<Screen>().draw = std::move(draw); });
    frames();
  }
  // Not through the world, which refuses the unknown style that one test draws on purpose.
  void frames(int count = 4) {
    while (count-- > 0) engine.frame(world.frameTime);
  }
  // Each phase gets a frame of its own, so the gui sees a press begin, move and end one after the
  // other.
  void touch(TouchPhase phase, Vec2 point, int finger = 1) {
    game.touch(finger, phase, point);
    frames(1);
  }
  void drag(Vec2 from, Vec2 to) {
    touch(Began, from);
    touch(Moved, to);
    touch(Ended, to);
  }
  void button(Gui& gui, const Rect& rect, const std::string& name) {
    if (gui.button(rect, name)) clicks.push_back(name);
  }
  const std::vector<Quad>& quads() { return engine.gui().drawList().overlay; }

  // Declared before `game`, which is made with it.
  std::shared_ptr<Font> font = std::make_shared<Font>(std::string(ZUL_BUILD_FOLDER "/assets/") + Font::kFile);
  TestWorld world;
  TestGame& game = world.addGame({.font = font});
  Engine& engine = game.engine;
  Skin skin;
  std::vector<std::string> clicks;
};

TEST_F(GuiTest, OnePressGoesToOneButtonAndOnlyIfItBeginsAndEndsThere) {
  show([&](Gui& gui) {
    button(gui, {0, 0, 100, 100}, "first");
    button(gui, {0, 0, 100, 100}, "twin");
    button(gui, {50, 0, 200, 100}, "wide");
  });
  // This point lies in all three buttons, and only the first one drawn may take the press.
  drag({75, 50}, {80, 50});
  // These two drags begin on the wide button and end off it, and the other way round; the press
  // after them is cancelled. None of the three counts.
  drag({200, 50}, {200, 300});
  drag({200, 300}, {200, 50});
  touch(Began, {200, 50});
  touch(Cancelled, {200, 50});
  EXPECT_THAT(clicks, ElementsAre("first"));

  // Finger 2 is never lifted, so the press that follows is made while it is still down.
  touch(Began, {500, 500}, 2);
  drag({200, 50}, {200, 50});
  EXPECT_THAT(clicks, ElementsAre("first", "wide")) << "another finger is on a stick";
}

TEST_F(GuiTest, AScrollViewMovesByDragWheelAndBarAndADragPressesNothing) {
  // Above the top of the contents; drawing the view brings it back to 0.
  Vec2 scroll{0, -50};
  show([&](Gui& gui) {
    gui.scrollView({100, 100, 300, 200}, scroll, {0, 30, 250, 1000}, [&] {
      button(gui, {0, 130, 250, 100}, "upper");
      button(gui, {0, 230, 250, 100}, "lower");
    });
  });
  EXPECT_EQ(scroll.y, 0);
  // The contents begin at 30, so the lower button starts at 100 + 230 - 30 = 300, just where the
  // view ends. This touch is where the button would be if it were not cut off.
  drag({150, 350}, {150, 350});
  EXPECT_TRUE(clicks.empty()) << "the lower button is out of view";

  // Both ends are on the upper button, but 80 pixels make it a drag and not a press.
  drag({150, 290}, {150, 210});
  EXPECT_EQ(scroll.y, 80);
  // The lower button now starts at 220. Three pixels are little enough to count as a press.
  drag({150, 250}, {150, 253});
  EXPECT_THAT(clicks, ElementsAre("lower"));

  // The pointer's height counts from the bottom: 440 is 200 from the top, inside the view.
  game.feed(PointerEvent{{150, 440}, -1});
  frames();
  EXPECT_EQ(scroll.y, 140);
  // The bar is in the strip to the right of the contents. The drag goes far past its end, and the
  // scroll stops at 1000 - 200 = 800.
  drag({390, 150}, {390, 600});
  EXPECT_EQ(scroll.y, 800);
}

TEST_F(GuiTest, RowsGrowWithTheirTextAndTheNewestCanBeShownAtOnce) {
  std::vector<TextRow> rows(20, {"short"});
  Vec2 scroll;
  show([&](Gui& gui) {
    gui.window({50, 50, 400, 200}, {}, [&] { gui.scrollRows({0, 0, 400, 200}, scroll, rows, skin, 300); });
  });
  rows.push_back({"a notice that is too long for one line", "", true});
  // Far beyond the end: within a single frame it must be cut back so that the newest row ends at
  // the window's lower edge, 50 + 200 = 250.
  scroll.y = 100000;
  frames(1);
  const Rect newest = game.control(rows.back().text)->rect;
  EXPECT_FLOAT_EQ(newest.y + newest.height, 250);
  EXPECT_GT(newest.height, 64);
  EXPECT_GT(newest.x, 100);
  // Without any quads the loop below would pass without checking a thing.
  ASSERT_FALSE(quads().empty());
  for (const Quad& quad : quads()) EXPECT_GE(quad.rect.y, 50) << "clipped to the window";
}

TEST_F(GuiTest, AFocusedFieldTakesTheKeysAndAScriptSeesEnterFirst) {
  std::string text = "hé";
  bool shown = true;
  bool pressed = false;
  show([&](Gui& gui) {
    // While the field has the focus, neither W nor Enter may reach the game as a direction or a
    // button.
    pressed |= engine.input().pressed(Button::A) || engine.input().axis(Axis::Vertical) != 0;
    if (gui.takeEnter()) clicks.push_back(text);
    if (shown) gui.textField("name", {0, 0, 300, 60}, text, 4);
  });
  drag({10, 10}, {10, 10});
  // Takes away the whole é, although it is two bytes long, and leaves "h".
  game.strike(Key::Backspace, kUnsettled);
  game.strike(Key{'w'}, kUnsettled);
  // The field holds four letters, so after "h" only "wöw" still fits. The W key before it adds
  // nothing, as letters come from text events alone.
  game.feed(TextEvent{"wöwww"});
  game.strike(Key::Enter, kUnsettled);
  frames();
  EXPECT_THAT(clicks, ElementsAre("hwöw"));
  EXPECT_FALSE(pressed);
  EXPECT_TRUE(engine.input().typing());

  shown = false;
  // Long enough for a player who was typing to see that the field went.
  frames(130);
  game.strike(Key::Enter, kUnsettled);
  frames();
  EXPECT_TRUE(pressed);
}

TEST_F(GuiTest, StylesAreFoundWhateverTheCaseAndASizeHoldsFromTheNextControl) {
  skin.label.fontSize = 11;
  skin.customStyles = {{.name = "textPEV"}};
  show([&](Gui& gui) {
    gui.setSkin(&skin);
    // The one style changes between two labels of the same frame, and each label must keep the
    // size that held when it was drawn. The unknown style falls back on the plain label's 11.
    for (const int size : {20, 30}) {
      skin.customStyles[0].fontSize = size;
      gui.label({}, "", "TEXTpev");
    }
    gui.label({}, "", "unknown");
  });
  std::vector<std::pair<int, bool>> seen;
  for (const DrawnControl& control : engine.gui().drawn()) seen.emplace_back(control.fontSize, control.styleFound);
  EXPECT_THAT(seen, ElementsAre(std::pair(20, true), std::pair(30, true), std::pair(11, false)));
}

TEST_F(GuiTest, NoTextLeavesItsRectangleOrLosesALetter) {
  const Rect rect{100, 100, 160, 70};
  std::string text;
  // Too large for most of the cases: five lines of this size are far higher than 70, so the text
  // has to shrink.
  skin.label.fontSize = 40;
  show([&](Gui& gui) {
    gui.setSkin(&skin);
    gui.label(rect, text);
  });
  // How many quads each text needs. Spaces and line breaks draw nothing, so the six words make 22,
  // and the 75 W's have no space at which to break.
  const std::vector<std::pair<std::string, size_t>> cases = {{"Hi", 2},
                                                             {"Lighthouse", 10},
                                                             {"a\nb\nc\nd\ne", 5},
                                                             {"one two three four five six", 22},
                                                             {std::string(75, 'W'), 75},
                                                             {"魚\t\xff", 2}};
  for (const auto& [shown, letters] : cases) {
    text = shown;
    frames(1);
    EXPECT_EQ(quads().size(), letters) << text;
    for (const Quad& quad : quads()) {
      // The overlap equals the quad only if the quad lies wholly inside. Letters may stick out by
      // two pixels at the sides and by one above and below.
      EXPECT_EQ(overlap(quad.rect, {98, 99, 164, 72}), quad.rect) << text;
    }
  }
}

TEST_F(GuiTest, TextComesBackAfterManySizesHaveFilledTheAtlas) {
  int size = 200;
  // A box without width means that the atlas had no room for the glyph. Each round takes a size
  // not used before, so the atlas keeps filling.
  while (font->glyph('W', size, 0).box.width > 0) {
    for (char32_t letter = 'A'; letter <= 'z'; ++letter) font->glyph(letter, size, 0);
    // Ends the test if the atlas has not filled up by the time the sizes run out.
    ASSERT_GT(--size, 0);
  }
  show([&](Gui& gui) { gui.label({0, 0, 500, 100}, "Wave"); });
  EXPECT_EQ(quads().size(), 4);
  // So few rows are in use only if the full atlas was emptied and begun again.
  EXPECT_LT(font->atlas().usedRows, 100);
}

TEST_F(GuiTest, ScreenPicturesAreOrderedByDepthAndPlacedFromTheLowerLeft) {
  const Texture front;
  const Texture back;
  engine.scene().build([&] {
    engine.scene().add("Front", {0.5f, 0.25f, 1}).add<ScreenPicture>(&front).rect = {10, 20, 30, 40};
    engine.scene().add("Back").add<ScreenPicture>(&back).colour.a = 0.25f;
    engine.scene().add("Backdrop").add<ScreenPicture>(&back).backdrop = true;
  });
  frames(1);
  ASSERT_EQ(quads().size(), 2);
  // The picture at depth 0 comes first, though it was added second. Its opacity is doubled on the
  // way, from 0.25 to 0.5.
  EXPECT_EQ(quads()[0].colour, Colour(1, 1, 1, 0.5f));
  // The object is at half the width and a quarter of the height: 480 + 10 = 490 across, and 160 +
  // 20 = 180 up from the bottom. Counted from the top, that is 640 - 180 - 40 = 420.
  EXPECT_EQ(quads()[1].rect, (Rect{490, 420, 30, 40}));
  EXPECT_EQ(engine.gui().drawList().backdrop.size(), 1);
  // `hitTest` counts from the bottom, where the picture reaches from 180 to 220.
  EXPECT_TRUE(engine.scene().find<ScreenPicture>("Front")->hitTest({495, 185}));
}

}  // namespace
}  // namespace zul
