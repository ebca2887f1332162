/*
 * Runs a world of games with an offscreen window that skips drawing except for the frames that
 * shoot() takes. The window and the world are declared before the game, whose initialiser uses
 * both.
 */
#include "gallery/viewer.h"

#include "engine/platform/offscreen.h"
#include "engine/platform/system.h"

namespace zul {
namespace {

constexpr double kTimeBetweenDrawings = 0.1;

TestGame& addGame(TestWorld& world, const Settings& settings, Devices devices) {
  // The settings must be in the world before the game is added.
  world.settings = settings;
  return world.addGame(std::move(devices));
}

}  // namespace

Viewer::Viewer(glm::ivec2 screen, const Settings& settings, Devices devices)
    : window(std::make_shared<Window>(WindowOptions{.size = screen, .offscreen = true, .log = logLine})),
      game(addGame(world, settings, shownIn(window, std::move(devices)))) {
  window->setSkipping(true);
}

void Viewer::film(double seconds) {
  for (long drawings = std::lround(seconds / kTimeBetweenDrawings); drawings > 0; --drawings) {
    // One frame short, because shoot() steps the world once more.
    world.run(kTimeBetweenDrawings - world.frameTime);
    shoot();
  }
}

Image Viewer::shoot() {
  window->setSkipping(false);
  world.step();
  window->setSkipping(true);
  return window->capture();
}

}  // namespace zul
