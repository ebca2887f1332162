#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/platform/sdl_input.h"
#include "engine/render/display.h"
#include "engine/render/frame_stats.h"
#include "engine/render/image.h"

struct SDL_Window;

namespace zul {

class Renderer;

struct WindowOptions {
  const char* title = "";
  glm::ivec2 size{1280, 720};
  // Draws into memory, needs no display, and fills its size whatever the shape. One process cannot mix the two kinds.
  bool offscreen = false;
  std::function<void(std::string_view)> log = [](std::string_view) {};
};

// An SDL window with OpenGL ES 3, which shows one game for all its life.
class Window final : public Display {
 public:
  // Throws `std::runtime_error`, with a line for the player, when there is no display or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  ~Window() override;

  void draw(Engine& engine) override;
  // Shows what was drawn, waiting for that many screen refreshes if the display can.
  void present(int refreshes);
  void setIcon(const Image& icon);
  // Frames are not drawn while it is set, which lets a test or a tool hurry on to the frame it wants to see.
  void setSkipping(bool skipping) { skipping_ = skipping; }

  ScreenPlacement placement() const;
  // In refreshes per second.
  int refreshRate() const;
  // Of the last frame drawn. A window on a display must be read before `present`.
  Image capture() const;
  FrameStats stats() const { return stats_; }

 private:
  void makeCurrent() const;

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::unique_ptr<Renderer> renderer_;
  FrameStats stats_;
  int refreshes_ = -1;
  bool offscreen_;
  bool skipping_ = false;
};

// The folder "assets" beside the running program.
std::filesystem::path assetFolder();

// The window's size for a screen whose free part is `screen`: `wanted`, or where that is larger, the largest of its
// shape that fits, though never below the smallest window that the layouts take.
glm::ivec2 fitToScreen(glm::ivec2 wanted, glm::ivec2 screen);

// The largest part of a window, centred, whose shape is between 3:2 and 21:9. The layouts need no less and no more.
Rect letterbox(Vec2 windowPixels);

}  // namespace zul
