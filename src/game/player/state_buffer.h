#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace zul {

class StateStream;

// The last few states received for an object, and where they put it a moment ago.
class StateBuffer {
 public:
  struct State {
    // Network time.
    double timestamp = 0;
    Vec3 pos;
    Vec3 velocity;
    Quat rot;
    Vec3 angularVelocity;
  };
  static constexpr int kShort = 10;
  static constexpr int kLong = 20;
  static constexpr double interpolationBackTime = 0.1;

  explicit StateBuffer(int length) : length_(length) {}

  // Writes the pose, or stores the one that arrived; true when it stored.
  bool serialise(StateStream& stream, Pose pose, double now);
  void store(const State& state);

  // Null before the first state.
  const State* newest() const { return m_TimestampCount > 0 ? &m_BufferedState[0] : nullptr; }
  // The moment that is on show at this network time.
  double shownTime(double now) const { return now - interpolationBackTime - lag_; }
  // Between the two states around that moment, else at the newest. Nothing before the first state.
  std::optional<Pose> poseAt(double now) const;
  // Neighbours that arrived in the wrong order.
  int inconsistentPairs() const;

 private:
  void adaptLag(double now);

  // The newest first.
  std::array<State, kLong> m_BufferedState;
  int m_TimestampCount = 0;
  int length_;
  // How much further back a slow line makes us look. It stays 0 while states arrive within the back time.
  double lag_ = 0;
};

}  // namespace zul
