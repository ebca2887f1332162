#pragma once

#include <array>
#include <string_view>

#include "content/sounds/synth/signal.h"

namespace zul::synth {

// Plays one note, held for `length` seconds.
using Instrument = Signal (*)(float pitch, float length);

struct Mix {
  float level = 1;
  // From -1, left, to 1, right.
  float pan = 0;
};

// The stereo canvas that a sound is composed on. In a loop, whatever runs past the end comes in at the beginning,
// so there is no seam.
class Track {
 public:
  Track(float length, bool loops);

  float length() const { return static_cast<float>(channels_[0].size()) / kSampleRate; }

  void add(float time, const Signal& signal, float level = 1, float pan = 0);
  // One word of the score for each `step` seconds: a note ("C4", "F#5", "Bb3"), a chord ("C4+E4"), "-" to hold the
  // last, or "." to rest. A "|" takes no time.
  void play(float time, float step, Instrument instrument, std::string_view score, Mix mix = {});
  // Repeats the pattern to the end, one character a step: "X" is a hard hit, "x" a soft one, any other a rest.
  void drum(float step, const Signal& hit, std::string_view pattern, Mix mix = {});
  // Puts all that is there so far into a room whose echo dies away in `seconds`.
  void reverberate(float amount, float seconds);

  // The interleaved samples, with their loudest tenth of a second at `loudness` decibels unless that would clip.
  // Mono is the left side alone.
  std::vector<std::int16_t> master(float loudness, bool stereo) const;

 private:
  std::array<Signal, 2> channels_;
  bool loops_;
};

}  // namespace zul::synth
