#include "game/player/state_buffer.h"

#include <algorithm>

#include "engine/net/state_stream.h"

namespace zul {
namespace {

// A longer gap between two states means that the object rested.
constexpr double kLongestGap = 0.25;
constexpr double kShortestGap = 0.0001;
constexpr double kLargestLag = 1;
// The share of needless lag that each punctual state takes away.
constexpr double kLagRecovery = 0.02;

}  // namespace

bool StateBuffer::serialise(StateStream& stream, Pose pose, double now) {
  stream.position(pose.position);
  stream.rotation(pose.rotation);
  if (!stream.received()) return false;
  if (newest() && stream.time() - newest()->timestamp > kLongestGap) {
    // It set off just now, and did not crawl here all through its rest.
    State settingOff = *newest();
    settingOff.timestamp = stream.time() - kStateInterval;
    store(settingOff);
  }
  if (newest() && !stream.atRest()) adaptLag(now);
  store({.timestamp = stream.time(), .pos = pose.position, .rot = pose.rotation});
  return true;
}

// When the states had run out, the object has been waiting at the newest. It goes on from there and does not leap.
void StateBuffer::adaptLag(double now) {
  const double overrun = shownTime(now) - newest()->timestamp;
  lag_ = std::clamp(lag_ + (overrun > 0 ? overrun : overrun * kLagRecovery), 0.0, kLargestLag);
}

void StateBuffer::store(const State& state) {
  m_TimestampCount = std::min(m_TimestampCount + 1, length_);
  std::shift_right(m_BufferedState.begin(), m_BufferedState.begin() + m_TimestampCount, 1);
  m_BufferedState[0] = state;
}

std::optional<Pose> StateBuffer::poseAt(double now) const {
  if (!newest()) return std::nullopt;
  const double time = shownTime(now);
  int i = 0;
  while (i < m_TimestampCount - 1 && m_BufferedState[i].timestamp > time) ++i;
  const State& earlier = m_BufferedState[i];
  const State& later = m_BufferedState[std::max(i - 1, 0)];
  const double gap = later.timestamp - earlier.timestamp;
  if (gap <= kShortestGap) return Pose{earlier.pos, earlier.rot};
  const auto fraction = static_cast<float>((time - earlier.timestamp) / gap);
  return Pose{lerp(earlier.pos, later.pos, fraction), slerp(earlier.rot, later.rot, fraction)};
}

int StateBuffer::inconsistentPairs() const {
  int pairs = 0;
  for (int i = 0; i + 1 < m_TimestampCount; ++i) {
    pairs += m_BufferedState[i].timestamp < m_BufferedState[i + 1].timestamp;
  }
  return pairs;
}

}  // namespace zul
