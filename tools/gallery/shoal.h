#pragma once

#include <deque>

#include "engine/net/memory_network.h"
#include "engine/platform/offscreen.h"
#include "game/ingame/pause_menu.h"

namespace zul {

// A match of four, close together, seen by one of them.
class Shoal {
 public:
  enum class Seat { Host, Guest };

  explicit Shoal(glm::ivec2 screen, Seat seat = Seat::Host);

  static pauseMenu& hub(Engine& engine) { return *engine.scene().find<pauseMenu>(kHubName); }
  static void place(Engine& engine, Vec3 position, float heading);
  void run(double seconds, bool drawn = false);

  MemoryNetwork network;
  std::deque<Engine> others;
  OffscreenGame viewer;
};

}  // namespace zul
