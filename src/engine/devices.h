#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zul {

class AudioOutput;
class Sockets;
class Storage;
class Display;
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
  // Without one every web request fails.
  std::shared_ptr<HttpClient> http;
  // Without them no match can be hosted or joined.
  std::shared_ptr<Sockets> sockets;
};

}  // namespace zul
