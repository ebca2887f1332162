#include "engine/net/network_clock.h"

#include <algorithm>
#include <cmath>

namespace zul {
namespace {

constexpr size_t kSamplesKept = 32;
// Seconds per second.
constexpr double kDriftRate = 0.05;
// Any error beyond this would take too long to drift away.
constexpr double kJumpBeyond = 0.25;

}  // namespace

void NetworkClock::set(double time) {
  samples_.clear();
  offset_ = wantedOffset_ = time - clock_.realNow;
}

void NetworkClock::observe(double time, double roundTrip) {
  samples_.push_back({time + roundTrip / 2 - clock_.realNow, roundTrip});
  if (samples_.size() > kSamplesKept) samples_.pop_front();
  // The quickest round trip had the least room to be lopsided.
  wantedOffset_ = std::ranges::min(samples_, {}, &Sample::roundTrip).offset;
  if (samples_.size() == 1 || std::abs(wantedOffset_ - offset_) > kJumpBeyond) offset_ = wantedOffset_;
}

void NetworkClock::advance() {
  const double most = kDriftRate * clock_.frameTime;
  offset_ += std::clamp(wantedOffset_ - offset_, -most, most);
}

}  // namespace zul
