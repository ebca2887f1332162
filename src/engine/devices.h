#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace zul {

class AudioOutput;
class Sockets;
class Storage;
class Display;
class Font;
class HttpClient;

// Everything that a running game gets from outside. The program hands in the real things, a test its own.
struct Devices {
  std::uint64_t randomSeed = 0;
  std::function<void(std::string_view)> log = [](std::string_view) {};
  std::string model = "Desktop";
  // Without it the profile lasts as long as the game.
  std::shared_ptr<Storage> storage;
  // Without them the game is silent.
  std::shared_ptr<AudioOutput> speakers;
  // Without one nothing is drawn.
  std::shared_ptr<Display> display;
  // Without one the GUI works but draws nothing.
  std::shared_ptr<Font> font;
  // In pixels, until the input says otherwise.
  Vec2 screenSize{960, 640};
  std::function<void(std::string_view)> openLink = [](std::string_view) {};
  std::function<std::string()> localTime = [] { return "2000-01-01 12:00:00"; };
  // Without one every web request fails.
  std::shared_ptr<HttpClient> http;
  // Without them no match can be hosted or joined.
  std::shared_ptr<Sockets> sockets;
};

}  // namespace zul
