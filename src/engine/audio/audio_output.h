#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/core/math.h"

namespace zul {

// A sound. Its samples are in "<name>.wav" in the output's folder, so a silent game never loads them.
struct Clip {
  std::string name;
  // Seconds.
  float length = 0;
  // Its end joins its beginning.
  bool seamless = false;
};

// One playing of a clip, as the listener hears it.
struct Voice {
  // Never used twice.
  std::uint64_t id = 0;
  const Clip* clip = nullptr;
  bool loops = false;
  // Seconds into the clip.
  float time = 0;
  // Includes the fall-off with distance.
  float gain = 1;
  // From the listener, along the listener's axes; zero for a sound that is everywhere.
  Vec3 offset;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Called once a frame with all that can be heard, loudest first. A voice that is no longer listed falls silent.
  virtual void play(std::span<const Voice> voices) = 0;
  // The clips that it holds in memory now, whole or a piece at a time.
  virtual size_t heldClips() const { return 0; }
};

// The machine's sound device, opened in the background. Where there is none, it stays silent.
std::shared_ptr<AudioOutput> openSpeakers(std::filesystem::path clipFolder);

}  // namespace zul
