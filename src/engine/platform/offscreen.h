#pragma once

#include "engine/engine.h"
#include "engine/platform/window.h"

namespace zul {

// Makes `devices` show their game in the window: the display, the font and the screen size.
Devices shownIn(const std::shared_ptr<Window>& window, Devices devices = {});

// An engine that draws into memory with the real renderer, for tests and tools.
struct OffscreenGame {
  static constexpr double kFrame = 1.0 / 60;

  explicit OffscreenGame(glm::ivec2 size, const Devices& devices = {});

  // Lets time pass. Drawing is slow, but trails only grow in frames that are drawn.
  void run(double seconds, bool drawn = false);
  // Runs one more frame and returns it. `window->stats()` then says what it took.
  Image shoot();

  std::shared_ptr<Window> window;
  Engine engine;
};

}  // namespace zul
