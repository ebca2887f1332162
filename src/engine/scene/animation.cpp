/*
 * Samples keyframes and blends the results onto scene objects, one clip at a time. `play` and
 * `crossFade` pick a clip through `begin`, which rewinds the clock; `advance` then moves that
 * clock, works out a blend weight and applies each track whose target still exists. A fade stores
 * no starting pose: it works from whatever pose the targets hold in that frame.
 */
#include "engine/scene/animation.h"

#include <algorithm>
#include <cmath>

namespace zul {
namespace {

Vec3 sample(const std::vector<AnimationTrack::Key>& keys, float time) {
  // The first key strictly later than `time`, so the two keys around it never share a time. Keys
  // of 0 at 0 s and 10 at 2 s give 1.5625 at 0.5 s, since smoothstep turns 0.25 into 0.15625.
  // Outside the keys the nearest one holds.
  const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationTrack::Key::time);
  if (next == keys.begin()) return next->value;
  const auto last = std::prev(next);
  if (next == keys.end()) return last->value;
  return lerp(last->value, next->value, glm::smoothstep(last->time, next->time, time));
}

void apply(const AnimationTrack& track, float time, float weight) {
  SceneObject& target = *track.target;
  const Vec3 value = sample(track.keys, time);
  switch (track.channel) {
    case AnimationTrack::Channel::Position:
      target.setLocalPosition(lerp(target.localPosition(), value, weight));
      break;
    case AnimationTrack::Channel::EulerAngles:
      target.setLocalRotation(slerp(target.localRotation(), fromEuler(value), weight));
      break;
    case AnimationTrack::Channel::Scale:
      target.setLocalScale(lerp(target.localScale(), value, weight));
      break;
  }
}

}  // namespace

void Animation::onCreate() {
  if (playsAtOnce) play();
}

void Animation::play() {
  // Without a fade the first weight is 1, so the pose snaps to the clip.
  if (!clips.empty() && !(playing_ && current_ == 0)) begin(0, 0);
}

bool Animation::crossFade(std::string_view clip, float duration) {
  const auto found = std::ranges::find(clips, clip, &AnimationClip::name);
  if (found == clips.end() || &*found == current()) return false;
  begin(static_cast<int>(found - clips.begin()), duration);
  return true;
}

void Animation::setSpeed(std::string_view clip, float speed) {
  const auto found = std::ranges::find(clips, clip, &AnimationClip::name);
  if (found != clips.end()) found->speed = speed;
}

void Animation::begin(int clip, float fade) {
  current_ = clip;
  time_ = 0;
  fadeLeft_ = fade;
  playing_ = true;
}

void Animation::advance(float frameTime) {
  if (!playing_) return;
  const AnimationClip& clip = clips[current_];
  time_ += frameTime * clip.speed;
  // `fmod` keeps the overshoot: a loop of length 1 that reaches 1.25 goes on from 0.25.
  time_ = clip.loops ? std::fmod(time_, clip.length) : std::min(time_, clip.length);

  // Closing this share of the remaining gap every frame arrives exactly when the fade is over.
  const float weight = fadeLeft_ > frameTime ? frameTime / fadeLeft_ : 1;
  // Lowered only after the weight was taken. A fade of 1 s in frames of 0.25 s uses the weights
  // 1/4, 1/3, 1/2 and 1.
  fadeLeft_ = std::max(fadeLeft_ - frameTime, 0.0f);
  for (const AnimationTrack& track : clip.tracks) {
    if (track.target) apply(track, time_, weight);
  }
  // A clip shorter than its fade keeps playing until the weight is 1, or it would stop in a
  // half-blended pose.
  playing_ = clip.loops || time_ < clip.length || weight < 1;
}

}  // namespace zul
