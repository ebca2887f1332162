/*
 * Mixes signals on a two-channel canvas and renders it to 16-bit samples. Scores and drum patterns
 * both end in `add`, which sums into the channels. `reverberate` processes what is there when it
 * is called, so anything added later stays dry. `master` works on copies and leaves the track as
 * it was. The filters are closures that carry their own state, so each run needs a fresh one.
 */
#include "content/sounds/synth/track.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

namespace zul::synth {
namespace {

constexpr float kHighestPeak = 0.85f;

float pitchOf(std::string_view note) {
  // The position of the letter in the string is its distance from C in semitones, the gaps being
  // the black keys. Taking off 9 makes A4 zero: "Bb3" is 11 - 1 - 12 - 9 = -11, about 233 hertz.
  // The octave must be a single digit.
  const auto letter = static_cast<int>(std::string_view("C D EF G A B").find(note[0]));
  const int semitones = letter + (note[1] == '#') - (note[1] == 'b') + 12 * (note.back() - '4') - 9;
  return 440 * std::exp2(static_cast<float>(semitones) / 12);
}

// Feeds `step` every sample in turn and keeps its answers. A loop is first played once unheard, so that the
// filter enters it in the state in which it leaves it.
template <class Step>
Signal filtered(Signal signal, bool loops, Step step) {
  // Without `std::ref` the unheard round would run on a copy of `step`, and its state would be
  // lost.
  if (loops) std::ranges::for_each(signal, std::ref(step));
  for (float& sample : signal) sample = step(sample);
  return signal;
}

// An echo that repeats every `delay` samples and grows duller each time.
auto echo(size_t delay, float seconds) {
  // After `seconds` the passes through the line have multiplied to 0.001, which is 60 decibels
  // down. A delay of 1061 over 1 second gives about 0.85 for each pass.
  const float feedback = std::pow(0.001f, static_cast<float>(delay) / kSampleRate / seconds);
  return [feedback, line = Signal(delay), at = size_t{0}, dull = 0.0f](float input) mutable {
    const float output = line[at];
    dull += 0.55f * (output - dull);
    line[at] = input + feedback * dull;
    at = (at + 1) % line.size();
    return output;
  };
}

// Smears echoes in time without colouring them.
auto diffuser(size_t delay) {
  return [line = Signal(delay), at = size_t{0}](float input) mutable {
    // The factor must be the same in both lines: only then do all frequencies pass equally loud.
    const float output = line[at] - 0.6f * input;
    line[at] = input + 0.6f * output;
    at = (at + 1) % line.size();
    return output;
  };
}

// Takes out what is too low to hear, and with it any offset.
auto rumbleFilter() {
  return [slow = 0.0f](float input) mutable { return input - (slow += 0.004f * (input - slow)); };
}

float loudestLevel(const Signal& signal, size_t window) {
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    energy += signal[i] * signal[i];
    // The sum slides along with the window. A signal shorter than the window is still divided by
    // the whole window, and so counts as quieter.
    if (i >= window) energy -= signal[i - window] * signal[i - window];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void fadeOut(Signal& signal) {
  const size_t count = signal.size() / 5;
  for (size_t i = 0; i < count; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

}  // namespace

Track::Track(float length, bool loops) : loops_(loops) {
  channels_.fill(Signal(sampleCount(length)));
}

void Track::add(float time, const Signal& signal, float level, float pan) {
  const size_t size = channels_[0].size();
  // A loop wraps as often as the signal needs; otherwise the rest is cut off at the end. `time`
  // must not be negative.
  for (size_t i = 0, at = sampleCount(time); i < signal.size() && (loops_ || at < size); ++i, ++at) {
    channels_[0][at % size] += signal[i] * level * (1 - pan);
    channels_[1][at % size] += signal[i] * level * (1 + pan);
  }
}

void Track::play(float time, float step, Instrument instrument, std::string_view score, Mix mix) {
  std::istringstream text{std::string(score)};
  std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
  // Must come before the loop, because a word's position is its time.
  std::erase(words, "|");
  for (auto word = words.begin(); word != words.end(); ++word) {
    if (*word == "-" || *word == ".") continue;
    // A note lasts until the next word that is not "-": in "C4 - - E4" with a step of 0.3, C4 gets
    // 0.9 seconds.
    const auto end = std::find_if(word + 1, words.end(), [](const std::string& next) { return next != "-"; });
    const float start = time + step * static_cast<float>(word - words.begin());
    std::istringstream chord(*word);
    for (std::string note; std::getline(chord, note, '+');) {
      add(start, instrument(pitchOf(note), step * static_cast<float>(end - word)), mix.level, mix.pan);
    }
  }
}

void Track::drum(float step, const Signal& hit, std::string_view pattern, Mix mix) {
  // Rounded, because the length is cut to whole samples and the quotient can fall just short of a
  // whole number. The pattern must not be empty.
  for (long i = 0; i < std::lround(length() / step); ++i) {
    const char mark = pattern[i % std::ssize(pattern)];
    if (mark != 'X' && mark != 'x') continue;
    add(step * static_cast<float>(i), hit, mix.level * (mark == 'X' ? 1 : 0.45f), mix.pan);
  }
}

void Track::reverberate(float amount, float seconds) {
  // The two sides get different delays, which makes the room wide.
  size_t skew = 0;
  for (Signal& channel : channels_) {
    const Signal smeared = filtered(filtered(channel, loops_, diffuser(241 + skew)), loops_, diffuser(587 - skew));
    for (const size_t delay : {1061, 1259, 1433, 1607, 1823, 2011}) {
      const Signal wet = filtered(smeared, loops_, echo(delay + skew, seconds));
      for (size_t i = 0; i < wet.size(); ++i) channel[i] += amount / 3 * wet[i];
    }
    skew += 38;
  }
}

std::vector<std::int16_t> Track::master(float loudness, bool stereo) const {
  std::vector<Signal> channels(channels_.begin(), channels_.begin() + (stereo ? 2 : 1));
  // One gain serves both channels, the smallest that any limit allows, so the balance between the
  // sides is kept.
  float gain = INFINITY;
  for (Signal& channel : channels) {
    channel = filtered(std::move(channel), loops_, rumbleFilter());
    if (!loops_) fadeOut(channel);
    const auto [lowest, highest] = std::ranges::minmax(channel);
    gain = std::min({gain, kHighestPeak / std::max(-lowest, highest),
                     std::pow(10.0f, loudness / 20) / loudestLevel(channel, sampleCount(0.1f))});
  }

  std::vector<std::int16_t> samples;
  for (size_t i = 0; i < channels[0].size(); ++i) {
    for (const Signal& channel : channels) {
      // Cannot overflow: the gain holds the peak to 0.85 of the range, about 27852.
      samples.push_back(static_cast<std::int16_t>(std::lround(channel[i] * gain * INT16_MAX)));
    }
  }
  return samples;
}

}  // namespace zul::synth
