/*
 * Packs an object's position and rotation into a few bytes and back. Each call serves both
 * directions, with writing_ deciding whether the value is written or overwritten. Positions snap
 * to a grid and rotations to three small parts, whereas vector passes on unrounded.
 */
#include "engine/net/state_stream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zul {
namespace {

constexpr float kStepsPerUnit = 128;
// The sea is wide and shallow.
constexpr std::array<int, 3> kAxisBits = {17, 14, 17};
// 17 + 14 + 17 bits make 48.
constexpr int kPositionSize = 6;
// Stands for a position beyond the grid, which then follows in full.
constexpr std::uint64_t kOffGrid = 0;

constexpr int kPartBits = 10;
// An odd number of levels, so that zero is one of them.
constexpr int kPartSteps = (1 << (kPartBits - 1)) - 1;
// No part of a unit quaternion but the largest can exceed this.
constexpr float kLargestPart = std::numbers::sqrt2_v<float> / 2;

std::uint64_t packPosition(Vec3 position) {
  std::uint64_t bits = 0;
  for (int axis = 2; axis >= 0; --axis) {
    const auto middle = static_cast<float>(1 << (kAxisBits[axis] - 1));
    const float steps = std::round(position[axis] * kStepsPerUnit);
    // Negated so that NaN goes off the grid too. The strict bound keeps each field at 1 or more,
    // so a packed position never equals kOffGrid. On axis 1, 63 units give 8064 steps and fit,
    // while 64 give 8192 and do not.
    if (!(std::abs(steps) < middle)) return kOffGrid;
    bits = bits << kAxisBits[axis] | static_cast<std::uint64_t>(steps + middle);
  }
  return bits;
}

Vec3 unpackPosition(std::uint64_t bits) {
  Vec3 position;
  for (int axis = 0; axis < 3; ++axis) {
    const int middle = 1 << (kAxisBits[axis] - 1);
    position[axis] = static_cast<float>(static_cast<int>(bits & (2 * middle - 1)) - middle) / kStepsPerUnit;
    bits >>= kAxisBits[axis];
  }
  return position;
}

// The three smallest parts, and which one was left out.
std::uint32_t packRotation(Quat rotation) {
  int largest = 0;
  for (int i = 1; i < 4; ++i) {
    if (std::abs(rotation[i]) > std::abs(rotation[largest])) largest = i;
  }
  // A quaternion and its negative are the same rotation, so the part left out can be made positive
  // and its sign need not travel.
  if (rotation[largest] < 0) rotation = -rotation;
  std::uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) {
    if (i == largest) continue;
    const long steps = std::clamp<long>(std::lround(rotation[i] / kLargestPart * kPartSteps), -kPartSteps, kPartSteps);
    bits = bits << kPartBits | static_cast<std::uint32_t>(steps + kPartSteps);
  }
  // Three parts of ten bits and two bits of index fill the 32.
  return bits << 2 | largest;
}

Quat unpackRotation(std::uint32_t bits) {
  const int largest = static_cast<int>(bits & 3);
  bits >>= 2;
  Quat rotation;
  float rest = 1;
  for (int i = 0; i < 4; ++i) {
    if (i == largest) continue;
    const int steps = static_cast<int>(bits & ((1 << kPartBits) - 1)) - kPartSteps;
    rotation[i] = static_cast<float>(steps) / kPartSteps * kLargestPart;
    rest -= rotation[i] * rotation[i];
    bits >>= kPartBits;
  }
  // Parts off the wire may be too large together: three of 0.707 leave about -0.5, whose root
  // would be NaN.
  rotation[largest] = std::sqrt(std::max(rest, 0.0f));
  return glm::normalize(rotation);
}

}  // namespace

void StateStream::position(Vec3& value) {
  const std::uint64_t bits = writing_ ? packPosition(value) : reader_.fixed(kPositionSize);
  if (writing_) writer_.fixed(bits, kPositionSize);
  // The marker decides in both directions, so the full vector is read just when it was written.
  if (bits == kOffGrid) {
    vector(value);
  } else if (!writing_) {
    value = unpackPosition(bits);
  }
}

void StateStream::rotation(Quat& value) {
  if (writing_) {
    writer_.u32(packRotation(value));
  } else {
    value = unpackRotation(reader_.u32());
  }
}

void StateStream::vector(Vec3& value) {
  if (writing_) {
    writer_.vector(value);
  } else {
    value = reader_.vector();
  }
}

}  // namespace zul
