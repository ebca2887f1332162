/*
 * Tests the tutorial's log book through input and what the GUI then shows: opening, paging and
 * closing it, the page that joins it once picked up, and its flashing button. The fixture opens
 * the tutorial scene anew for each test.
 */
#include "tutorial/tutorial_fixture.h"

namespace zul {
namespace {

TEST_F(Tutorial, TheLogBookOpensPagesAndClosesByTouchPadAndKeys) {
  using Press = std::function<void()>;
  const Vec2 icon = game.control("log")->rect.centre();
  const Vec2 screen = game.engine.input().screenSize();
  const auto tap = [&](Vec2 point) -> Press { return [=, this] { game.tap(point); }; };
  const auto pad = [&](Button button) -> Press { return [=, this] { game.press(button); }; };
  const auto key = [&](Key pressed) -> Press {
    // Held for 0.4 s, the key outlasts the debounce, so a single frame after its release is
    // enough.
    return [=, this] { game.strike(pressed, {.held = 0.4, .after = world.frameTime}); };
  };
  const std::tuple<Press, Press, Press> ways[] = {
      {tap(icon), tap(screen * Vec2(430 / 480.0f, 245 / 320.0f)), tap(icon)},
      {pad(Button::Down), pad(Button::Right), pad(Button::Down)},
      {key(Key::Tab), key(Key::Right), key(Key::Tab)},
      {key(Key::Tab), key(Key::Right), key(Key::Escape)},
  };
  // Each way leaves the book closed, as the next one needs it.
  for (const auto& [open, forward, close] : ways) {
    open();
    EXPECT_TRUE(game.shows("Welcome to ye old"));
    EXPECT_FALSE(game.shows("Touch and drag"));
    forward();
    EXPECT_TRUE(game.control("3 / 9"));
    close();
    EXPECT_FALSE(game.shows(" / 9"));
    EXPECT_TRUE(game.control("Invert X: 0"));
  }
}

TEST_F(Tutorial, ThePageThatWasPickedUpShowsInTheLogBook) {
  for (const int task : {kPages, kLogBook}) {
    playUntil(task);
    game.press(Button::Down);
    EXPECT_EQ(game.shows("Long wood"), task == kLogBook);
    world.run(3);
    game.press(Button::A);
    EXPECT_EQ(pupil().taskNo, task) << "the arrow is away behind the book";
    // Closes the book again, as playUntil needs the arrow to go on.
    game.press(Button::Down);
  }
}

TEST_F(Tutorial, TheLogBooksButtonFlashesAndAnswersWhileDark) {
  const Vec2 icon = game.control("log")->rect.centre();
  world.run(2.1);
  for (const bool lit : {true, false, true, false}) {
    world.run(0.7);
    EXPECT_EQ(game.control("log") != nullptr, lit);
  }
  // The last look found the button dark, so a tap by name would throw. The place was noted while
  // it was drawn.
  game.tap(icon);
  EXPECT_FALSE(state.showGUI);
}

}  // namespace
}  // namespace zul
