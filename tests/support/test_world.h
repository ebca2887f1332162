#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/net/memory_network.h"
#include "game/common/settings.h"
#include "game/common/static_v.h"

namespace zul {

class TestWorld;

// Longer than the longest debounce, in seconds.
inline constexpr double kSettlingTime = 0.35;

// How long a key is held down, and how long the world runs once it is up, in seconds. With neither, a stroke is the
// briefest press, in the next frame.
struct Keystroke {
  double held = 0;
  double after = kSettlingTime;
};

// One whole game, as its player meets it: input goes in, and what the GUI shows can be read.
class TestGame {
 public:
  TestGame(TestWorld& world, Ip machine, Devices devices, const Settings& settings);

  StaticV& state() { return engine.shared<StaticV>(); }
  Scene& scene() { return engine.scene(); }
  // Loads a scene and runs the world through its first frames.
  void open(std::string_view sceneName);

  // These take effect in the next frame and do not run the world.
  void feed(InputEvent event);
  void setAxis(Axis axis, float value);
  // `point` is in pixels from the upper left corner, like the GUI's rectangles.
  void touch(int finger, TouchPhase phase, Vec2 point);

  // These run the world until the debounce is over.
  void press(Button button);
  // A key down and up again: by default the briefest press, and then until the debounce is over.
  void strike(Key key, Keystroke stroke = {});
  void tap(Vec2 point);
  // Taps the middle of what `control` finds. Throws when there is nothing.
  void tap(std::string_view styleOrText);
  void type(std::string text);

  // The first control of the last frame with exactly that style or text, or null.
  const DrawnControl* control(std::string_view styleOrText);
  // Whether any control of the last frame has this in its text.
  bool shows(std::string_view text);

  TestWorld& world;
  const Ip ip;
  std::vector<std::string> log;
  Engine engine;
};

// Any number of games in one process, on one virtual clock and one in-memory network.
class TestWorld {
 public:
  explicit TestWorld(std::uint64_t seed = 1) : network(seed), seeds_(seed) {}

  // A game with all its content and no scene loaded yet. It gets a machine and a random seed of its own; the other
  // devices are the caller's to give.
  TestGame& addGame(Devices devices = {});
  // As if its process had ended.
  void removeGame(const TestGame& game);

  void step();
  void run(double seconds);
  // Whether the condition came to hold in time.
  [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds = 10);

  double frameTime = 1.0 / 60;
  // For the games added from now on.
  Settings settings;
  // Runs before every frame, for servers and bots.
  std::function<void()> beforeFrame;
  MemoryNetwork network;
  std::vector<std::unique_ptr<TestGame>> games;

 private:
  Random seeds_;
  Ip nextIp_ = 0x0a000001;
};

}  // namespace zul
