#pragma once

#include "app/built_in_settings.h"
#include "engine/engine.h"
#include "engine/platform/window.h"

namespace zul {

// The machine's profile, speakers and network. Call it once the window is open, or their complaints would bury the
// one about the display.
Devices realDevices(const Settings& settings = builtInSettings());

// Zul on the machine's real devices, from its first screen on.
class Program {
 public:
  // Throws `std::runtime_error`, with a line for the player, when it cannot start.
  explicit Program(const Settings& settings = builtInSettings(), WindowOptions options = {});

  // Runs frames in real time until the window is closed.
  void run();
  // Takes SDL's events, runs one frame and shows it. False once the window has been closed.
  bool frame(double elapsed);

  Engine& engine() { return engine_; }
  Window& window() { return *window_; }

 private:
  std::shared_ptr<Window> window_;
  Engine engine_;
  SdlInput input_;
};

}  // namespace zul
