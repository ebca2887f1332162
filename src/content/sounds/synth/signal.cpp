/*
 * Builds sounds as plain sample buffers that pass from step to step by value, so no state outlives
 * a call. A source is either a sum of sines or random noise; noise and vowels then go through a
 * band filter whose centre may slide, and are scaled to a fixed power. The envelope comes last,
 * since levelling or filtering after it would disturb the silent ends. `tone` skips the levelling,
 * so its loudness follows from its partials.
 */
#include "content/sounds/synth/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace zul::synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSampleRate;
// Overtones above this are left out: they would be shrill.
constexpr float kHighestPitch = 9000;

float timeOf(size_t sample) {
  return static_cast<float>(sample) * kSampleTime;
}

float ease(float fraction) {
  return fraction >= 1 ? 1 : fraction * fraction * (3 - 2 * fraction);
}

// Slides by equal ratios in equal times, as the ear hears pitch: from 200 to 800 it passes 400
// halfway. Both ends must be above zero.
float pitchAt(Glide glide, size_t sample, size_t count) {
  if (glide.from == glide.to) return glide.from;
  return glide.from * std::pow(glide.to / glide.from, timeOf(sample) / timeOf(count));
}

float swing(Wobble wobble, size_t sample) {
  return wobble.depth == 0 ? 1 : 1 + wobble.depth * std::sin(kTurn * wobble.rate * timeOf(sample));
}

Signal shaped(Signal signal, const Envelope& envelope) {
  for (size_t i = 0; i < signal.size(); ++i) {
    // The release is counted back from the last sample, so the first and the last sample are both
    // multiplied by zero. Attack and release must be above zero, or the division at the ends has
    // no value.
    signal[i] *= ease(timeOf(i) / envelope.attack) * std::exp(-envelope.decay * timeOf(i)) *
                 ease(timeOf(signal.size() - 1 - i) / envelope.release);
  }
  return signal;
}

// A state-variable filter, which stays stable while its centre moves.
Signal bandPassed(Signal signal, Glide centre, float sharpness) {
  float low = 0;
  float band = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    // The centre must stay below half the sample rate, where the tangent runs off to infinity.
    const float gain = std::tan(kTurn / 2 * pitchAt(centre, i, signal.size()) * kSampleTime);
    const float passed = (band + gain * (signal[i] - low)) / (1 + gain * (gain + 1 / sharpness));
    low += 2 * gain * passed;
    band = 2 * passed - band;
    signal[i] = passed;
  }
  return signal;
}

// Scales to the power of a full sine wave, so that the levels in a recipe compare.
Signal levelled(Signal signal) {
  double energy = 0;
  for (const float sample : signal) energy += sample * sample;
  // A full sine has a mean square of 0.5. A signal with a mean square of 0.125 gets a gain of 2.
  // The signal must not be silent.
  const auto gain = static_cast<float>(std::sqrt(0.5 * static_cast<double>(signal.size()) / energy));
  for (float& sample : signal) sample *= gain;
  return signal;
}

Signal oscillate(Glide pitch, size_t count, const Timbre& timbre, Wobble vibrato) {
  Signal signal(count);
  for (const Partial& partial : timbre) {
    // Judged by the higher end of the glide, so that an overtone is left out entirely and never
    // breaks off midway. With a top pitch of 400, ratio 22 (8800) sounds and 23 (9200) does not.
    if (partial.ratio * std::max(pitch.from, pitch.to) > kHighestPitch) continue;
    const float fade = std::exp(-partial.decay * kSampleTime);
    float level = partial.level;
    float phase = 0;
    for (size_t i = 0; i < count && level > 1e-4f; ++i, level *= fade) {
      signal[i] += level * std::sin(kTurn * phase);
      // The phase is summed in turns, not computed from the time, so a changing pitch bends the
      // wave without a jump.
      phase += partial.ratio * pitchAt(pitch, i, count) * swing(vibrato, i) * kSampleTime;
      if (phase >= 1) phase -= 1;
    }
  }
  return signal;
}

}  // namespace

Signal tone(Glide pitch, const Envelope& envelope, const Timbre& timbre, Wobble vibrato) {
  return shaped(oscillate(pitch, sampleCount(envelope.length), timbre, vibrato), envelope);
}

Signal noise(Glide centre, float sharpness, const Envelope& envelope, std::uint64_t seed) {
  Random random(seed);
  Signal signal(sampleCount(envelope.length));
  for (float& sample : signal) sample = random.real(-1, 1);
  // One pass alone lets too much hiss through.
  for (int pass = 0; pass < 2; ++pass) signal = bandPassed(std::move(signal), centre, sharpness);
  return shaped(levelled(std::move(signal)), envelope);
}

Signal vowel(Glide pitch, Glide lowResonance, Glide highResonance, const Envelope& envelope, Wobble vibrato) {
  Timbre buzz;
  for (int harmonic = 1; harmonic <= 24; ++harmonic) {
    buzz.push_back({static_cast<float>(harmonic), 1 / static_cast<float>(harmonic)});
  }
  const Signal throat = oscillate(pitch, sampleCount(envelope.length), buzz, vibrato);
  const Signal high = bandPassed(throat, highResonance, 6);
  Signal mouth = bandPassed(throat, lowResonance, 4);
  for (size_t i = 0; i < mouth.size(); ++i) mouth[i] += 0.6f * high[i];
  return shaped(levelled(std::move(mouth)), envelope);
}

Signal flutter(Signal signal, Wobble tremolo) {
  for (size_t i = 0; i < signal.size(); ++i) signal[i] *= swing(tremolo, i);
  return signal;
}

}  // namespace zul::synth
