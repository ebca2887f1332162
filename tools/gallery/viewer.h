#pragma once

#include "engine/platform/window.h"
#include "support/test_world.h"

namespace zul {

// A whole game that can be photographed, in a world of its own to which other games may be added.
class Viewer {
 public:
  explicit Viewer(glm::ivec2 screen, const Settings& settings = {}, Devices devices = {});

  // Lets time pass and draws now and then. Drawing is slow, but trails only grow in frames that are drawn.
  void film(double seconds);
  // Runs one more frame and returns it. `window->stats()` then says what it took.
  Image shoot();

  std::shared_ptr<Window> window;
  TestWorld world;
  TestGame& game;
};

}  // namespace zul
