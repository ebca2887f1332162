/*
 * Blending, rotation and intersection helpers. Blends clamp their fraction to 0..1, so they never
 * overshoot. Euler angles are in degrees, with x as pitch, y as heading and z as roll; `fromEuler`
 * and `toEuler` share that order and must change together.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace zul {
namespace {

constexpr float kTolerance = 1e-5f;

float clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

// Rounding noise just below zero must read as 0, not as 360.
float fullCircle(float radians) {
  const float degrees = glm::degrees(radians);
  return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

float lerp(float from, float to, float fraction) {
  return from + (to - from) * clamp01(fraction);
}

Vec3 lerp(Vec3 from, Vec3 to, float fraction) {
  return from + (to - from) * clamp01(fraction);
}

Quat slerp(Quat from, Quat to, float fraction) {
  return glm::normalize(glm::slerp(from, to, clamp01(fraction)));
}

// Takes the shorter way round: from 350 to 10 the remainder is 20, so halfway is 360. The result
// is not wrapped.
float lerpAngle(float from, float to, float fraction) {
  return from + std::remainder(to - from, 360.0f) * clamp01(fraction);
}

bool same(Vec3 a, Vec3 b) {
  return glm::dot(a - b, a - b) < kTolerance * kTolerance;
}

// Solves for the point where the segment meets the triangle's plane, as weights `u` and `v` along
// two sides and `along` on the segment. Either face counts, and so do the triangle's edges, but
// not the segment's own ends. A segment parallel to the plane never crosses.
bool crosses(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 way = to - from;
  const Vec3 side1 = b - a;
  const Vec3 side2 = c - a;
  const Vec3 across = glm::cross(way, side2);
  const float det = glm::dot(side1, across);
  if (std::abs(det) < 1e-12f) return false;
  const Vec3 offset = from - a;
  const float u = glm::dot(offset, across) / det;
  if (u < 0 || u > 1) return false;
  const Vec3 up = glm::cross(offset, side1);
  const float v = glm::dot(way, up) / det;
  const float along = glm::dot(side2, up) / det;
  return v >= 0 && u + v <= 1 && along > 0 && along < 1;
}

// Under the default rounding mode, halves go to the even neighbour: 2.5 gives 2.
int roundToInt(float value) {
  return static_cast<int>(std::lrint(value));
}

Quat turnAbout(Vec3 axis, float degrees) {
  return same(axis, {}) ? Quat{} : glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat fromEuler(Vec3 degrees) {
  // The rightmost turn applies first: roll, then pitch, then heading.
  return turnAbout(kUp, degrees.y) * turnAbout(kRight, degrees.x) * turnAbout(kForward, degrees.z);
}

Vec3 toEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  const float pitch = fullCircle(std::atan2(-axes[2].y, level));
  // Looking straight up or down, heading and roll are one turn; it is reported as heading.
  if (level < 1e-4f) return {pitch, fullCircle(std::atan2(-axes[0].z, axes[0].x)), 0};
  return {pitch, fullCircle(std::atan2(axes[2].x, axes[2].z)), fullCircle(std::atan2(axes[0].y, axes[1].y))};
}

float angleBetween(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; dropping the sign of `w` gives the
  // shorter turn, 0 to 180.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat lookRotation(Vec3 direction, Quat current) {
  if (same(direction, {})) return current;
  const float heading = std::atan2(direction.x, direction.z);
  // Positive pitch looks down, hence the minus. The result has no roll.
  const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  return glm::angleAxis(heading, kUp) * glm::angleAxis(pitch, kRight);
}

}  // namespace zul
