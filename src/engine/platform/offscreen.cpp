/*
 * Runs an Engine against an offscreen Window at a fixed 1/60 second a frame.
 */
#include "engine/platform/offscreen.h"

#include "engine/gui/font.h"

namespace zul {

Devices shownIn(const std::shared_ptr<Window>& window, Devices devices) {
  const Rect screen = window->placement().screen;
  devices.display = window;
  devices.font = std::make_shared<Font>(assetFolder() / Font::kFile);
  devices.screenSize = {screen.width, screen.height};
  return devices;
}

// window is declared before engine, and so exists when shownIn reads its placement.
OffscreenGame::OffscreenGame(glm::ivec2 size, const Devices& devices)
    : window(std::make_shared<Window>(WindowOptions{.size = size, .offscreen = true, .log = devices.log})),
      engine(shownIn(window, devices)) {}

void OffscreenGame::run(double seconds, bool drawn) {
  window->setSkipping(!drawn);
  // Rounds to whole frames: 0.1 seconds makes 6, and less than half a frame makes none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
    engine.frame(kFrame);
    window->present(0);
  }
  window->setSkipping(false);
}

Image OffscreenGame::shoot() {
  engine.frame(kFrame);
  return window->capture();
}

}  // namespace zul
