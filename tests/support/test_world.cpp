/*
 * Drives whole games for tests on one virtual clock. Input that is fed to a game waits for its
 * next frame, and nothing moves until the world steps: the network's time goes on, the hook runs,
 * then the games run one frame in the order they were added. Helpers that press, strike, tap or
 * type run the world too, so the other games move on with them. A style that the skin lacks ends
 * the step with an exception.
 */
#include "support/test_world.h"

#include <algorithm>
#include <stdexcept>

#include "content/content.h"
#include "engine/core/text.h"

namespace zul {
namespace {

// The callback keeps a reference to `lines`, which must outlive the engine. In TestGame, `log` is
// declared before `engine`, so it is built first and destroyed last.
Devices loggingTo(std::vector<std::string>& lines, Devices devices) {
  devices.log = [&lines](std::string_view line) { lines.emplace_back(line); };
  return devices;
}

// A chat line's style is the colour that its sender named, which can be anything. The lines are the labels of the
// match's one window, and follow it in the list.
bool isChatLine(Engine& engine, const DrawnControl& control) {
  // The walk goes back by address, so `control` must be an element of this very list. From the
  // last of window, label, label it ends at the window; a window itself stops at once and does not
  // count.
  const std::vector<DrawnControl>& drawn = engine.gui().drawn();
  const DrawnControl* before = &control;
  while (before != drawn.data() && before->kind == ControlKind::Label) --before;
  return before != &control && before->kind == ControlKind::Window;
}

// A player would only see a plain control in its place, so no test is left to overlook it.
void rejectUnknownStyles(Engine& engine) {
  for (const DrawnControl& control : engine.gui().drawn()) {
    if (control.styleFound || isChatLine(engine, control)) continue;
    throw std::runtime_error("the skin in " + engine.sceneName() + " has no style \"" + control.style + '"');
  }
}

}  // namespace

TestGame::TestGame(TestWorld& home, Ip machine, Devices devices, const Settings& settings)
    : world(home), ip(machine), engine(loggingTo(log, std::move(devices))) {
  installContent(engine, settings);
}

void TestGame::open(std::string_view sceneName) {
  engine.loadScene(sceneName);
  world.step();
  world.step();
}

void TestGame::feed(InputEvent event) {
  engine.input().feed(std::move(event));
}

void TestGame::setAxis(Axis axis, float value) {
  engine.input().feed(PadAxisEvent{axis, value});
}

void TestGame::touch(int finger, TouchPhase phase, Vec2 point) {
  // Input counts y from the lower edge: on a screen 320 high, a point 20 below the top is fed as
  // 300.
  feed(TouchEvent{finger, phase, {point.x, engine.input().screenSize().y - point.y}});
}

void TestGame::press(Button button) {
  feed(PadButtonEvent{button});
  world.run(kSettlingTime);
}

void TestGame::strike(Key key, Keystroke stroke) {
  feed(KeyEvent{key, true});
  // With `held` at 0 no frame runs here, and the next one gets both the press and the release.
  world.run(stroke.held);
  feed(KeyEvent{key, false});
  world.run(stroke.after);
}

void TestGame::tap(Vec2 point) {
  constexpr int kTappingFinger = 9;
  touch(kTappingFinger, TouchPhase::Began, point);
  touch(kTappingFinger, TouchPhase::Ended, point);
  world.run(kSettlingTime);
}

void TestGame::tap(std::string_view styleOrText) {
  const DrawnControl* found = control(styleOrText);
  if (!found) throw std::runtime_error("nothing on the screen is called \"" + std::string(styleOrText) + '"');
  tap(found->rect.centre());
}

void TestGame::type(std::string text) {
  feed(TextEvent{std::move(text)});
  world.run(kSettlingTime);
}

const DrawnControl* TestGame::control(std::string_view styleOrText) {
  const auto& drawn = engine.gui().drawn();
  const auto found = std::ranges::find_if(
      drawn, [&](const DrawnControl& control) { return control.style == styleOrText || control.text == styleOrText; });
  return found == drawn.end() ? nullptr : &*found;
}

bool TestGame::shows(std::string_view text) {
  return std::ranges::any_of(engine.gui().drawn(),
                             [&](const DrawnControl& control) { return contains(control.text, text); });
}

TestGame& TestWorld::addGame(Devices devices) {
  const Ip ip = nextIp_++;
  // Replaces any seed the caller gave. The seeds come from the world's own, so the order of adding
  // games decides which one gets which.
  devices.randomSeed = seeds_.next();
  if (!devices.sockets) devices.sockets = network.addMachine(ip);
  // The vector holds pointers, so the returned reference stays good when more games are added.
  return *games.emplace_back(std::make_unique<TestGame>(*this, ip, std::move(devices), settings));
}

void TestWorld::removeGame(const TestGame& game) {
  std::erase_if(games, [&](const auto& candidate) { return candidate.get() == &game; });
}

void TestWorld::step() {
  network.advance(frameTime);
  // Comes before the loop over `games`, so the hook may add or remove games without upsetting it.
  if (beforeFrame) beforeFrame();
  for (const auto& game : games) {
    game->engine.frame(frameTime);
    rejectUnknownStyles(game->engine);
  }
}

void TestWorld::run(double seconds) {
  // Rounds to whole frames: 0.35 s at 60 frames a second is 21 steps, and less than half a frame
  // is none.
  for (long frames = std::lround(seconds / frameTime); frames > 0; --frames) step();
}

bool TestWorld::runUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is asked before the first step and again after the last, so 10 s is up to 600
  // steps and 601 checks. It may feed input for the step that follows.
  for (long frames = std::lround(seconds / frameTime); !condition(); --frames) {
    if (frames <= 0) return false;
    step();
  }
  return true;
}

}  // namespace zul
