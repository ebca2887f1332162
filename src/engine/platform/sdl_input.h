#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/input/input.h"

union SDL_Event;

namespace zul {

// Where the game's screen lies in its window.
struct ScreenPlacement {
  // In the window's own coordinates, which on a high-density display are coarser than pixels.
  Vec2 windowSize{1};
  Vec2 windowPixels{1};
  // Pixels from the window's upper left corner; less than all of the window when there are bars.
  Rect screen{0, 0, 1, 1};
};

// Feeds a game with SDL's mouse, touch, key, text and game controller events. SDL's video must be running.
class SdlInput {
 public:
  explicit SdlInput(Input& input);
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;
  ~SdlInput();

  // Call once a frame, before its events: it passes on a change of size and shows or hides the on-screen keyboard.
  void beginFrame(const ScreenPlacement& placement);
  // Ignores the events that are not input.
  void handle(const SDL_Event& event);

 private:
  Vec2 toScreen(Vec2 windowPoint) const;
  void handleMouse(const SDL_Event& event);
  void handleFinger(const SDL_Event& event);
  void handlePad(const SDL_Event& event);

  Input& input_;
  ScreenPlacement placement_;
  Vec2 mouse_{0};
  bool typing_ = false;
  // Our numbers for SDL's touch device and finger.
  std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;
  int nextFinger_ = 1;
  // Per controller, whether its left and right triggers are pulled.
  std::map<std::int32_t, std::array<bool, 2>> pads_;
};

}  // namespace zul
