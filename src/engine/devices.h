#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace zul {

// Everything that a running game gets from outside. The program hands in the real things, a test its own.
struct Devices {
  std::uint64_t randomSeed = 0;
  std::function<void(std::string_view)> log = [](std::string_view) {};
};

}  // namespace zul
