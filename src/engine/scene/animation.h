#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace zul {

// Moves one part of an object through keyframes, easing in and out of each.
struct AnimationTrack {
  enum class Channel { Position, EulerAngles, Scale };
  struct Key {
    float time;
    Vec3 value;
  };

  Ref<SceneObject> target;
  Channel channel = Channel::Position;
  // In order of time; at least one.
  std::vector<Key> keys;
};

struct AnimationClip {
  std::string name;
  float length = 1;
  // Otherwise it stops at its end and holds the pose.
  bool loops = true;
  std::vector<AnimationTrack> tracks;
  float speed = 1;
};

// Plays one of its clips at a time. An unknown clip name changes nothing.
class Animation : public Component {
 public:
  // The first is the default clip.
  std::vector<AnimationClip> clips;
  bool playsAtOnce = true;

  void play();
  // Blends from the present pose into the clip. The clip that is already on just carries on, and gives false.
  bool crossFade(std::string_view clip, float duration = 0.3f);
  void setSpeed(std::string_view clip, float speed);

  // Null before anything has played.
  const AnimationClip* current() const { return current_ < 0 ? nullptr : &clips[current_]; }
  // How far the current clip has run, 0..1. Meshes sway in step with this.
  float progress() const { return current() ? time_ / current()->length : 0; }

  void onCreate() override;
  void advance(float frameTime);

 private:
  void begin(int clip, float fade);

  int current_ = -1;
  float time_ = 0;
  float fadeLeft_ = 0;
  bool playing_ = false;
};

}  // namespace zul
