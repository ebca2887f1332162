#pragma once

namespace zul {

// How long to sleep after a frame that took `spent` seconds, so that a display without vertical sync gets the frame
// rate of one with it. A frame that came close to its time is taken as having waited for the display: sleeping then
// could only make it miss the next refresh.
inline double sleepAfterFrame(double spent, int verticalSyncCount, int refreshRate) {
  const double period = static_cast<double>(verticalSyncCount) / refreshRate;
  return spent < period * 0.9 ? period - spent : 0;
}

}  // namespace zul
