#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The raw material of every sound. Times are seconds and pitches are hertz.
namespace zul::synth {

inline constexpr int kSampleRate = 44100;

// Mono samples that begin and end in silence.
using Signal = std::vector<float>;

inline size_t sampleCount(float seconds) {
  return static_cast<size_t>(double{seconds} * kSampleRate);
}

// A smooth rise, a decay, and a fade to nothing at the end.
struct Envelope {
  float length = 0.2f;
  float attack = 0.004f;
  // The level falls by a factor of e this many times a second.
  float decay = 0;
  float release = 0.03f;
};

// One overtone.
struct Partial {
  float ratio = 1;
  float level = 1;
  // On top of the envelope's decay: overtones that die early make a struck or plucked sound.
  float decay = 0;
};

using Timbre = std::vector<Partial>;

// An even slide over the length of a sound.
struct Glide {
  Glide(float steady) : from(steady), to(steady) {}
  Glide(float start, float end) : from(start), to(end) {}

  float from;
  float to;
};

struct Wobble {
  float rate = 0;
  // As a fraction of what wobbles.
  float depth = 0;
};

Signal tone(Glide pitch, const Envelope& envelope, const Timbre& timbre = {{}}, Wobble vibrato = {});
// Noise in a band around `centre`; a sharpness of 1 is a hiss, 10 nearly a whistle.
Signal noise(Glide centre, float sharpness, const Envelope& envelope, std::uint64_t seed = 1);
// A little voice. The two resonances of the mouth make the vowel.
Signal vowel(Glide pitch, Glide lowResonance, Glide highResonance, const Envelope& envelope, Wobble vibrato = {});
// Shakes the level: a rattle, a purr or a growl.
Signal flutter(Signal signal, Wobble tremolo);

}  // namespace zul::synth
