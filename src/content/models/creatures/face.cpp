/*
 * Places eyes, lids and a mouth on a creature's head. Eye positions are worked out from the
 * ellipsoid in Head, while the mouth is traced on the given mesh: smile turns mouth coordinates
 * into two angles, and surfacePoint sends a ray that way from inside the shape to find the skin.
 * Eyes, lids and mouth are built for one side and then mirrored.
 */
#include <algorithm>
#include <cmath>

#include "content/models/creatures/anatomy.h"

namespace zul {
namespace {

constexpr unsigned kLashes = 0x241A33;

// Turns before moving, so the piece must still be centred on the origin; the other order would
// swing it round the creature's middle.
Shape asRightEye(Shape piece, const Head& head) {
  return piece.turnY(head.gaze).move(head.eye());
}

// How far along the ray it meets the triangle's plane within the triangle, or 0.
float distanceTo(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
  constexpr float kSlack = 1e-4f;
  const Vec3 sideways = glm::cross(direction, c - a);
  const float volume = glm::dot(b - a, sideways);
  // A volume of 0 means that the ray runs parallel to the triangle; the share of -1 then fails the
  // next test, before `third` would divide by 0.
  const float second = volume == 0 ? -1 : glm::dot(origin - a, sideways) / volume;
  if (second < -kSlack || second > 1 + kSlack) return 0;
  const Vec3 upwards = glm::cross(origin - a, b - a);
  const float third = glm::dot(direction, upwards) / volume;
  return third < -kSlack || second + third > 1 + kSlack ? 0 : glm::dot(c - a, upwards) / volume;
}

}  // namespace

Vec3 Head::eye() const {
  const Vec2 offset(kEyeSpread * eyeRadius, eyeHeight);
  const Vec2 share = offset / Vec2(radii);
  // The clamp covers an eye set outside the head's outline, where the root would be of a negative
  // number.
  const float surface = radii.z * std::sqrt(std::max(1 - glm::dot(share, share), 0.0f));
  return centre + Vec3(offset, surface - 0.5f * eyeRadius);
}

Vec3 Head::front(float rise) const {
  const Vec2 round = onCircle(rise);
  return centre + Vec3(0, round.y, round.x) * radii;
}

Shape eyelids(const Head& head, float frown) {
  Shape lid{covered(Patch::Lid, lathe({{1.1f, 0.09f}, {0.95f, 0.55f}, {0.55f, 0.95f}, {0, 1.1f}}, 14)),
            lathe({{0.97f, -0.03f}, {1.1f, 0.09f}}, 14).paint(kLashes)};
  lid.scale(head.eyeRadius).turnX(lerp(-66, -32, frown)).turnZ(lerp(-6, 24, frown));
  return asRightEye(lid, head).mirror();
}

Shape eyes(const Head& head, Ink iris, float frown) {
  return {asRightEye(eye(head.eyeRadius, iris, 0xFFFFFFU, 20), head).mirror(), eyelids(head, frown)};
}

Vec3 surfacePoint(const Shape& shape, Vec3 inside, float right, float down) {
  const Vec3 direction = fromEuler({down, right, 0}) * kForward;
  const MeshData& mesh = shape.mesh;
  float furthest = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
    // Hits behind the start are negative and lose to 0. If nothing is hit, the result is `inside`
    // itself.
    furthest = std::max(furthest, distanceTo(inside, direction, corner(0), corner(1), corner(2)));
  }
  return inside + direction * furthest;
}

Vec2 Mouth::angles(float across, float down) const {
  // The clamp keeps pow from a negative base. With drop 12, halfWidth 13, opening 15 and smile 2,
  // the middle spans 12 to 27 degrees down and the corner closes at 10.
  const float gap = opening * std::pow(std::max(1 - across * across, 0.0f), 0.6f);
  return {across * halfWidth, drop - smile * across * across + gap * down};
}

Shape smile(const Shape& face, Vec3 inside, const Mouth& mouth) {
  // Higher layers cover lower ones.
  const auto at = [&](float across, float down, int layer) {
    const Vec2 angles = mouth.angles(across, down);
    const Vec3 point = surfacePoint(face, inside, angles.x, angles.y);
    return inside + (point - inside) * (1.014f + 0.008f * layer);
  };
  Shape half = sheet(3, 7, [&](float u, float v) { return at(onCircle(90 * v).y, u, 0); }).paint(kThroat);
  half.add(sheet(1, 4, [&](float u, float v) {
             const Vec2 round = onCircle(90 * v);
             return at(0.55f * round.y, 0.86f + round.x * lerp(-0.38f, 0.1f, u), 1);
           }).paint(kCoral));
  for (int tooth = 0; tooth < mouth.teeth; ++tooth) {
    // At u = 0 a tooth spans its full share of the width, and at u = 1 both sides meet at 0.5,
    // which makes a point.
    half.add(sheet(1, 1, [&](float u, float v) {
               return at(0.92f * (tooth + lerp(v, 0.5f, u)) / mouth.teeth, 0.45f * u, 2);
             }).paint(0xFFFFFFU));
  }
  return half.mirror();
}

}  // namespace zul
