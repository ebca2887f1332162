#pragma once

#include <algorithm>
#include <cstdint>

namespace zul {

// One game's time, in seconds. It never reads the system's clock: whoever runs the frames says how long they took.
struct Clock {
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr double kLongestFrame = 1.0 / 3;

  // Game time, which skips what a long stall took beyond `kLongestFrame`.
  double now = 0;
  // Time with the stalls, for whatever deals with other machines.
  double realNow = 0;
  float frameTime = 0;
  float smoothFrameTime = 1.0f / 60;
  std::uint64_t frame = 0;

  void advance(double elapsed) {
    const double counted = std::min(elapsed, kLongestFrame);
    now += counted;
    realNow += elapsed;
    frameTime = static_cast<float>(counted);
    smoothFrameTime += (frameTime - smoothFrameTime) * 0.2f;
    ++frame;
  }
};

}  // namespace zul
