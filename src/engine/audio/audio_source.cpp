/*
 * Turns a source's requests into voices in the engine's audio, remembering only the id of its main
 * voice and where a pause left it. What `playOnce` starts is not remembered, so `stop` and `pause`
 * leave it alone.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/engine.h"

namespace zul {

void AudioSource::play() {
  if (!clip || !running()) return;
  // Read before `stop`, which sets it back to 0.
  const float time = resumeTime_;
  stop();
  voice_ = engine().audio().start(*this, {.clip = clip, .loops = loops, .time = time});
}

void AudioSource::pause() {
  const Voice* voice = engine().audio().find(voice_);
  if (!voice) return;
  const float time = voice->time;
  stop();
  resumeTime_ = time;
}

void AudioSource::stop() {
  engine().audio().stop(voice_);
  resumeTime_ = 0;
}

bool AudioSource::isPlaying() const {
  return engine().audio().find(voice_) != nullptr;
}

void AudioSource::playOnce(const Clip* other, float otherVolume) {
  if (other && running()) engine().audio().start(*this, {.clip = other, .gain = otherVolume});
}

void AudioSource::onEnable() {
  if (playsAtOnce) play();
}

void AudioSource::onDisable() {
  engine().audio().release(*this);
  voice_ = 0;
  resumeTime_ = 0;
}

}  // namespace zul
