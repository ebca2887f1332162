#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "engine/platform/system.h"
#include "game/common/key_map.h"

namespace zul {
namespace {

using testing::ElementsAre;

struct InputTest : testing::Test {
  InputTest() { input.setKeyBindings(gameKeys()); }

  void frame(const std::vector<InputEvent>& events = {}, double elapsed = 0.02) {
    for (const InputEvent& event : events) input.feed(event);
    input.beginFrame(now += elapsed);
  }

  Input input{{960, 640}};
  double now = 0;
};

TEST_F(InputTest, TapsBetweenTwoFramesAreSeenToBeginAndEnd) {
  for (int tap = 0; tap < 2; ++tap) {
    input.feed(TouchEvent{3, TouchPhase::Began, {10, 10}});
    input.feed(TouchEvent{3, TouchPhase::Ended, {12, 10}});
  }
  std::vector<std::pair<TouchPhase, int>> seen;
  for (int i = 0; i < 6; ++i) {
    frame();
    for (const Touch& touch : input.touches()) seen.emplace_back(touch.phase, touch.tapCount);
  }
  using enum TouchPhase;
  EXPECT_THAT(seen, ElementsAre(std::pair(Began, 1), std::pair(Ended, 1), std::pair(Began, 2), std::pair(Ended, 2)));

  frame({TouchEvent{3, Began, {10, 10}}}, 1);
  EXPECT_EQ(input.touches().at(0).tapCount, 1);
}

TEST_F(InputTest, TheBriefestKeyPressCountsOnceAndRepeatsDoNot) {
  frame({KeyEvent{Key::Enter}, KeyEvent{Key::Enter, false}, KeyEvent{Key{'w'}}, KeyEvent{Key{'w'}, false}});
  EXPECT_TRUE(input.pressed(Button::A));
  EXPECT_EQ(input.axis(Axis::Vertical), 1);
  frame({KeyEvent{Key::Left}});
  EXPECT_FALSE(input.pressed(Button::A));
  EXPECT_EQ(input.axis(Axis::Vertical), 0);
  frame({KeyEvent{Key::Left}});
  EXPECT_FALSE(input.pressed(Button::Left));
}

TEST_F(InputTest, KeysStruckIntoAFieldThatWentActOnNothingUntilReleased) {
  const auto keyDown = [](char key) { return KeyEvent{Key{key}}; };
  const auto keyUp = [](char key) { return KeyEvent{Key{key}, false}; };
  const auto strokeOf = [&](char key) { return std::vector<InputEvent>{keyDown(key), keyUp(key)}; };
  // Seconds after the field went, and whether `A` is then pressed when it went by itself and when the player's own
  // Escape or tap closed it: keys struck as the player goes on typing, with a pause to think; the rest of the line
  // typed blind after a long thought; and a lone press once the player has looked up, which acts a moment late.
  const std::vector<std::tuple<double, std::vector<InputEvent>, bool, bool>> strokes = {
      {0.3, strokeOf('e'), false, true},
      {1.8, strokeOf('e'), false, true},
      {3.3, {KeyEvent{Key::Enter}}, false, true},
      {3.4, {KeyEvent{Key::Enter, false}}, false, false},
      {20.0, strokeOf('e'), false, true},
      {20.12, strokeOf('a'), false, true},
      {20.24, strokeOf('t'), false, false},
      {20.36, {KeyEvent{Key::Enter}}, false, true},
      {20.5, {KeyEvent{Key::Enter, false}}, false, false},
      {25.0, strokeOf('e'), false, true},
      {25.45, {}, true, false},
      {25.6, {KeyEvent{Key::Enter}}, true, true},
  };
  // The frames before the field went: none, or the player's Escape, or a tap elsewhere.
  const std::vector<std::vector<std::vector<InputEvent>>> closings = {
      {},
      {{KeyEvent{Key::Escape}, KeyEvent{Key::Escape, false}}},
      {{TouchEvent{1, TouchPhase::Began, {10, 10}}}, {TouchEvent{1, TouchPhase::Ended, {10, 10}}}},
  };
  for (const auto& closing : closings) {
    input.setTyping(true);
    frame({keyDown('w'), TextEvent{"w"}});
    for (const auto& events : closing) frame(events);
    input.setTyping(false);
    const double closed = now;
    for (const auto& [time, events, whenItWent, whenClosed] : strokes) {
      frame(events, closed + time - now);
      EXPECT_EQ(input.pressed(Button::A), closing.empty() ? whenItWent : whenClosed) << time;
      EXPECT_EQ(input.axis(Axis::Vertical), 0) << "'w' was down when the field went";
    }
    frame({keyUp('w'), KeyEvent{Key::Enter, false}});
    frame({keyDown('w')});
    EXPECT_EQ(input.axis(Axis::Vertical), 1);
    frame({keyUp('w')});
  }

  // Held alone after a long pause, a key steers once it has been held a moment, and for as long as it is held.
  input.setTyping(true);
  frame({keyDown('x'), TextEvent{"x"}});
  input.setTyping(false);
  frame({keyDown('w')}, 10);
  EXPECT_EQ(input.axis(Axis::Vertical), 0);
  frame({}, 0.5);
  EXPECT_EQ(input.axis(Axis::Vertical), 1);
  frame();
  EXPECT_EQ(input.axis(Axis::Vertical), 1);
}

TEST_F(InputTest, LosingTheWindowLetsGoOfEverything) {
  frame({KeyEvent{Key{'w'}}, PadAxisEvent{Axis::RightH, 1}, TouchEvent{0, TouchPhase::Began, {}}});
  frame({FocusLostEvent{}});
  EXPECT_EQ(input.touches().at(0).phase, TouchPhase::Cancelled);
  frame();
  EXPECT_EQ(input.axis(Axis::Vertical), 0);
  EXPECT_EQ(input.axis(Axis::RightH), 0);
}

TEST_F(InputTest, ARestingStickReadsZeroAndAFullOneReadsOne) {
  frame({PadAxisEvent{Axis::RightH, 0.1f}, PadAxisEvent{Axis::RightV, -1}});
  EXPECT_EQ(input.axis(Axis::RightH), 0);
  EXPECT_FLOAT_EQ(input.axis(Axis::RightV), -1);
}

TEST(KeyMap, InAMatchNoKeyBothSteersAndPressesAndOnlyBLeavesFromAPage) {
  const KeyBindings keys = gameKeys();
  for (int code = 0; code <= static_cast<int>(Key::Down); ++code) {
    const Key key{code};
    for (const KeyMode mode : {KeyMode::Swimming, KeyMode::Page}) {
      for (const Axis axis : {Axis::Horizontal, Axis::Vertical, Axis::RightH, Axis::RightV}) {
        EXPECT_TRUE(pushOfKey(keys, key, axis, static_cast<int>(mode)) == 0 ||
                    buttonsOfKey(keys, key, static_cast<int>(mode)).empty())
            << code;
      }
    }
    EXPECT_EQ(std::ranges::count(buttonsOfKey(keys, key, static_cast<int>(KeyMode::Page)), Button::B), code == 'b')
        << code;
  }
}

TEST(Links, OnlyWebAddressesGoToTheBrowser) {
  EXPECT_TRUE(isWebLink("https://example.org/a?b=c"));
  for (const char* link : {"", "file:///etc/passwd", "--help", "javascript:http://", "http://a b", "http://a\nb"}) {
    EXPECT_FALSE(isWebLink(link)) << link;
  }
}

}  // namespace
}  // namespace zul
