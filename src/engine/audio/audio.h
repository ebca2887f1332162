#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"

namespace zul {

class AudioSource;
class Scene;

// Everything that one game is playing. It keeps the time itself, so scripts see the same with or without an output.
class Audio {
 public:
  // How often the clip of that name has been started, within earshot or not.
  int timesPlayed(std::string_view clip) const;

  // Tells the output, if there is one, what can be heard now. `elapsed` is the real time since the last call.
  void update(const Scene& scene, float elapsed, AudioOutput* output);

 private:
  friend class AudioSource;

  struct Playing {
    // Its gain is the voice's own, before the source's volume and the distance.
    Voice voice;
    // Null once the source has stopped running; the values below then stay as they last were.
    const AudioSource* source = nullptr;
    float sourceVolume = 1;
    std::optional<Vec3> position;
    float range = 0;
    // Started in this frame, so none of the frame's time counts for it.
    bool fresh = true;

    void followSource();
  };

  std::uint64_t start(const AudioSource& source, Voice voice);
  const Voice* find(std::uint64_t id) const;
  void stop(std::uint64_t id);
  void release(const AudioSource& source);
  void collectAudible(const Scene& scene);

  std::vector<Playing> playing_;
  std::vector<Voice> audible_;
  std::map<std::string, int, std::less<>> timesPlayed_;
  std::uint64_t lastId_ = 0;
};

}  // namespace zul
