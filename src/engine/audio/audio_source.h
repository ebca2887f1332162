#pragma once

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace zul {

// Marks the object from which positional sounds are heard: the camera. With none, they are heard as if close by.
class AudioListener : public Component {};

// Plays clips from an object. It only plays while it is running and costs nothing while it is quiet. When it stops
// running, its loops and long clips end, but short clips ring out: a click is heard across a scene load.
class AudioSource : public Component {
 public:
  const Clip* clip = nullptr;
  // 0..1; also scales what `playOnce` plays.
  float volume = 1;
  bool loops = false;
  // Plays whenever the source starts running.
  bool playsAtOnce = false;
  // A positional sound comes from the object's direction and fades with distance, to nothing at `range`.
  bool positional = false;
  float range = 45;

  // Carries on after `pause`; otherwise starts `clip` from its beginning.
  void play();
  void pause();
  void stop();
  // Whether `clip` is playing; what `playOnce` plays does not count.
  bool isPlaying() const;
  // Plays another clip on top of whatever is playing. Null plays nothing.
  void playOnce(const Clip* other, float otherVolume = 1);

  void onEnable() override;
  void onDisable() override;

 private:
  std::uint64_t voice_ = 0;
  float resumeTime_ = 0;
};

}  // namespace zul
