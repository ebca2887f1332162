#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees. A positive turn about y is to the right,
// about x nose down.
namespace zul {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Red, green, blue and alpha in 0..1, as they appear on the screen.
using Colour = glm::vec4;

inline constexpr float kPi = 3.14159265358979f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

// A colour written as 0xRRGGBB.
inline Colour rgb(unsigned hex, float alpha = 1) {
  return {Vec3((hex >> 16) & 255, (hex >> 8) & 255, hex & 255) / 255.0f, alpha};
}

struct Pose {
  Vec3 position;
  Quat rotation;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  // The near edges are inside, the far edges outside.
  bool contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  bool operator==(const Rect&) const = default;
};

// All interpolation clamps its fraction to 0..1.
float lerp(float from, float to, float fraction);
Vec3 lerp(Vec3 from, Vec3 to, float fraction);
Quat slerp(Quat from, Quat to, float fraction);
// Goes the shorter way round.
float lerpAngle(float from, float to, float fraction);

// Whether two points lie within 1e-5 of each other.
bool same(Vec3 a, Vec3 b);
// Whether the segment from `from` to `to` passes through the triangle before it ends; not where it only runs along it.
bool crosses(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c);

// Halves go to the even neighbour.
int roundToInt(float value);

// A turn about an axis of any length; no turn about a zero axis.
Quat turnAbout(Vec3 axis, float degrees);
// Applied z, then x, then y.
Quat fromEuler(Vec3 degrees);
// Each angle in 0..360.
Vec3 toEuler(Quat rotation);
// In 0..180.
float angleBetween(Quat a, Quat b);
// The upright rotation that faces along `direction`, or `current` when the direction is zero.
Quat lookRotation(Vec3 direction, Quat current = {});

}  // namespace zul
