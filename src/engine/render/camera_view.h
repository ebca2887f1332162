#pragma once

#include <array>

#include "engine/render/camera.h"
#include "engine/render/quality_level.h"

namespace zul {

struct BoundingSphere {
  Vec3 centre;
  float radius = 0;
};

// The part of the world that a matrix brings onto the screen.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToScreen);

  bool touches(const BoundingSphere& sphere) const;

 private:
  std::array<Vec4, 6> planes_;
};

// What one camera can see in one frame.
struct CameraView {
  CameraView(const Camera& camera, const Graphics& graphics, Vec2 pixels);

  // False for what is off the screen, lost in the fog or too small to matter.
  bool shows(const BoundingSphere& sphere) const;
  // How much of a thing at that place shows through the fog, 0..1.
  float clearness(Vec3 point) const;
  // Whether the sphere may stand in front of what the camera keeps in sight.
  bool hidesSight(const BoundingSphere& sphere) const;
  // Whether the sphere stands across the line from the eye to the middle of what the camera keeps in sight, nearer
  // the eye: the line passes within half its radius of its centre.
  bool coversSight(const BoundingSphere& sphere) const;
  // From the eye towards what the camera keeps in sight, of length 1.
  Vec3 sightWay() const;
  // Thins out on past the middle of what the camera keeps in sight, up to `farSide` from the eye along the line of
  // sight, within `breadth` of it: what crosses the far part of a long thing then thins out as well as what stands
  // before its middle, and what only stands beside it stays whole.
  void reachSightTo(float farSide, float breadth);

  const QualityLevel& quality;
  Mat4 worldToScreen;
  Frustum frustum;
  Vec3 eye;
  // The screen's axes in the world.
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  bool mirrored;
  // Nothing shows beyond this distance.
  float range;
  // Clearness at distance d is exp2(d * d * x) * y + z, which comes to 0 at `range`, so that nothing pops in.
  Vec3 fogCurve{0, 1, 0};
  // The radius, at distance 1, of the smallest thing that is drawn.
  float smallestRadius;
  // How far, at distance 1, a simplified mesh may stray.
  float allowedError;
  // How many pixels one unit covers at distance 1.
  float pixelsPerUnit;
  // What the camera keeps in sight, and how far round it things thin out there; a radius of 0 when nothing.
  const SceneObject* sightObject = nullptr;
  Vec3 sight{0};
  float sightRadius = 0;
  // Past its middle things thin out up to this share of the way to it, and this far round, in units at its distance.
  float sightEnd = 1;
  float sightCore = 0;
  // Never thins out, nor anything below it, but where it covers what the camera keeps in sight; null when nothing.
  const SceneObject* wholeObject = nullptr;
};

}  // namespace zul
