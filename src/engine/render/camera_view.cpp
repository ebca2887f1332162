/*
 * Works out once what a camera can see in a frame, then tests spheres and points against it. The
 * constructor derives the frustum, size limits and fog curve. The sight tests measure from the
 * line between `eye` and `sight`, and a `sightRadius` of 0 turns them off. `reachSightTo` changes
 * what `hidesSight` reads, so it must come first to have an effect.
 */
#include "engine/render/camera_view.h"

#include <numbers>

namespace zul {
namespace {

// At this distance times density, 2% of a thing still shows.
constexpr float kFogDepth = 2;

// How far the line from `eye` to `sight` is, how far along it `point` lies and how far off it.
struct OnTheLine {
  float length = 0;
  float along = 0;
  float across = 0;
};
// `along` is negative behind the eye. From 0,0,0 to 0,0,10, the point 3,0,4 gives 10, 4 and 3. A
// `length` of 0 tells callers there is no line.
OnTheLine onTheLine(Vec3 eye, Vec3 sight, Vec3 point) {
  const Vec3 axis = sight - eye;
  const float length = glm::length(axis);
  if (length <= 0) return {};
  const Vec3 way = axis / length;
  const float along = glm::dot(point - eye, way);
  return {length, along, glm::length(point - eye - way * along)};
}

}  // namespace

Frustum::Frustum(const Mat4& worldToScreen) {
  const Mat4 rows = glm::transpose(worldToScreen);
  for (int i = 0; i < 6; ++i) {
    // A point is on the screen while x, y and z lie within -w..w, hence planes such as w - x and w
    // + x, positive inside. Dividing by the normal's length gives distances in world units,
    // comparable with a radius.
    const Vec4 plane = rows[3] + (i % 2 ? rows[i / 2] : -rows[i / 2]);
    planes_[i] = plane / glm::length(Vec3(plane));
  }
}

bool Frustum::touches(const BoundingSphere& sphere) const {
  return std::ranges::all_of(
      planes_, [&](const Vec4& plane) { return glm::dot(Vec3(plane), sphere.centre) + plane.w > -sphere.radius; });
}

CameraView::CameraView(const Camera& camera, const Graphics& graphics, Vec2 pixels)
    : quality(qualityOf(graphics, camera.showcase)),
      worldToScreen(camera.worldToScreen(pixels.x / pixels.y)),
      frustum(worldToScreen),
      eye(camera.object().position()),
      right(camera.object().rotation() * (camera.mirrored ? -kRight : kRight)),
      up(camera.object().rotation() * kUp),
      forward(camera.object().forward()),
      mirrored(camera.mirrored),
      range(std::numeric_limits<float>::max()) {
  // The view's height at distance 1: 2 units for 90 degrees, where 1080 pixels give 540 per unit.
  const float screenHeight = 2 * std::tan(glm::radians(camera.fieldOfView / 2));
  smallestRadius = quality.smallestThing * screenHeight / 2;
  allowedError = quality.meshError * screenHeight;
  pixelsPerUnit = pixels.y / screenHeight;
  if (camera.keptInSight && camera.sightRadius > 0) {
    sightObject = camera.keptInSight.get();
    sight = sightObject->position();
    sightRadius = camera.sightRadius;
    wholeObject = camera.keptWhole.get();
  }
  if (graphics.fogDensity <= 0) return;
  range = std::min(camera.farClip, kFogDepth / graphics.fogDensity);
  const float exponent = -graphics.fogDensity * graphics.fogDensity * std::numbers::log2e_v<float>;
  // Held below 1 to keep the divisor from 0. The curve is stretched to start at 1: a value of 0.5
  // gives factors 2 and -1, so 1 becomes 1 and 0.5 becomes 0.
  const float atRange = std::min(std::exp2(range * range * exponent), 0.999f);
  fogCurve = {exponent, 1 / (1 - atRange), -atRange / (1 - atRange)};
}

bool CameraView::shows(const BoundingSphere& sphere) const {
  const float distance = glm::distance(sphere.centre, eye);
  return distance - sphere.radius < range && sphere.radius >= distance * smallestRadius && frustum.touches(sphere);
}

// The thinned part is a cone from the eye to the object, of radius `sightRadius` there, and a narrower one of radius
// `sightCore` that goes on to its far side.
bool CameraView::hidesSight(const BoundingSphere& sphere) const {
  const auto [length, along, across] = onTheLine(eye, sight, sphere.centre);
  if (sightRadius <= 0 || length <= 0) return false;
  const auto reaches = [&](float end, float radius) {
    if (radius <= 0 || along - sphere.radius > length * end || along + sphere.radius < 0) return false;
    // The cone is measured at the sphere's farther end, which errs towards yes. With length 10,
    // radius 2 and a sphere of radius 1 at along 4, across 1.5, the test is 0.5 < 1.
    return across - sphere.radius < radius * std::clamp(along + sphere.radius, 0.0f, length * end) / length;
  };
  return reaches(1, sightRadius) || reaches(sightEnd, sightCore);
}

bool CameraView::coversSight(const BoundingSphere& sphere) const {
  const auto [length, along, across] = onTheLine(eye, sight, sphere.centre);
  return sightRadius > 0 && length > 0 && along > 0 && along < length && across < sphere.radius / 2;
}

Vec3 CameraView::sightWay() const {
  const Vec3 axis = sight - eye;
  const float length = glm::length(axis);
  return length > 0 ? axis / length : forward;
}

void CameraView::reachSightTo(float farSide, float breadth) {
  const float length = glm::distance(sight, eye);
  if (sightRadius <= 0 || length <= 0 || farSide <= length) return;
  sightEnd = farSide / length;
  // Keeps the inner cone no wider than the main one.
  sightCore = std::min(breadth, sightRadius);
}

float CameraView::clearness(Vec3 point) const {
  // Past the range the curve falls below 0, hence the floor.
  return std::max(std::exp2(glm::dot(point - eye, point - eye) * fogCurve.x) * fogCurve.y + fogCurve.z, 0.0f);
}

}  // namespace zul
