#pragma once

#include <deque>

#include "engine/core/clock.h"

namespace zul {

// The host's time as this peer best knows it.
class NetworkClock {
 public:
  explicit NetworkClock(const Clock& clock) : clock_(clock) {}

  double now() const { return clock_.realNow + offset_; }

  void set(double time);
  // The host's clock read `time` half of this round trip ago.
  void observe(double time, double roundTrip);
  // Once a frame: drifts towards the best observation, too gently to be seen in anything that moves.
  void advance();

 private:
  struct Sample {
    double offset;
    double roundTrip;
  };

  const Clock& clock_;
  std::deque<Sample> samples_;
  double offset_ = 0;
  double wantedOffset_ = 0;
};

}  // namespace zul
