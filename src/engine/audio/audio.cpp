/*
 * Keeps the list of sounds in play, moves their time forward, and hands an output the audible
 * ones, loudest first. Sources add entries through `start` and refer to them afterwards by id. An
 * update ages and drops voices even without an output; only with one does it read the sources'
 * volume and place and work out gains.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

namespace zul {
namespace {

// Seconds: clips up to this long outlast their source.
constexpr float kLongestRingOut = 1.5f;
// The camera trails the player's creature by about this much, and the creature's own sounds are heard in full.
constexpr float kFullVolumeDistance = 7;

// Full up to `kFullVolumeDistance`, then squared: with a range of 45, a distance of 26 gives 19 /
// 38 = 0.5, so 0.25. The floor of 1 keeps a short range from dividing by zero.
float fallOff(float distance, float range) {
  const float nearness = lerp(0.0f, 1.0f, (range - distance) / std::max(range - kFullVolumeDistance, 1.0f));
  return nearness * nearness;
}

}  // namespace

void Audio::Playing::followSource() {
  if (!source) return;
  sourceVolume = source->volume;
  position = source->positional ? std::optional(source->object().position()) : std::nullopt;
  range = source->range;
}

int Audio::timesPlayed(std::string_view clip) const {
  const auto found = timesPlayed_.find(clip);
  return found == timesPlayed_.end() ? 0 : found->second;
}

void Audio::update(const Scene& scene, float elapsed, AudioOutput* output) {
  for (Playing& playing : playing_) {
    Voice& voice = playing.voice;
    if (!std::exchange(playing.fresh, false)) voice.time += elapsed;
    if (voice.loops) voice.time = std::fmod(voice.time, voice.clip->length);
  }
  // Looping voices were just wrapped below their length, so this ends only those that do not loop.
  std::erase_if(playing_, [](const Playing& playing) { return playing.voice.time >= playing.voice.clip->length; });
  if (!output) return;
  collectAudible(scene);
  output->play(audible_);
}

void Audio::collectAudible(const Scene& scene) {
  std::optional<Pose> ear;
  scene.forEachRunning<AudioListener>([&](const AudioListener& listener) { ear = listener.object().pose(); });

  audible_.clear();
  for (Playing& playing : playing_) {
    playing.followSource();
    Voice voice = playing.voice;
    voice.gain *= playing.sourceVolume;
    if (ear && playing.position) {
      voice.offset = glm::conjugate(ear->rotation) * (*playing.position - ear->position);
      voice.gain *= fallOff(glm::length(voice.offset), playing.range);
    }
    // A voice out of earshot stays in `playing_` and keeps its time, so it can fade back in
    // midway.
    if (voice.gain > 0) audible_.push_back(voice);
  }
  std::ranges::sort(audible_, std::greater(), &Voice::gain);
}

std::uint64_t Audio::start(const AudioSource& source, Voice voice) {
  ++timesPlayed_[voice.clip->name];
  voice.id = ++lastId_;
  playing_.push_back({.voice = voice, .source = &source});
  return voice.id;
}

// The pointer leads into `playing_`, so the next start, stop or update can invalidate it.
const Voice* Audio::find(std::uint64_t id) const {
  const auto found = std::ranges::find(playing_, id, [](const Playing& playing) { return playing.voice.id; });
  return found == playing_.end() ? nullptr : &found->voice;
}

void Audio::stop(std::uint64_t id) {
  std::erase_if(playing_, [&](const Playing& playing) { return playing.voice.id == id; });
}

void Audio::release(const AudioSource& source) {
  std::erase_if(playing_, [&](const Playing& playing) {
    return playing.source == &source && (playing.voice.loops || playing.voice.clip->length > kLongestRingOut);
  });
  for (Playing& playing : playing_) {
    if (playing.source != &source) continue;
    // Takes a last copy of volume and place, which must happen before the pointer is cleared.
    playing.followSource();
    playing.source = nullptr;
  }
}

}  // namespace zul
