/*
 * Finds the surface below the parent creature in the late frame and lays the decal on it, or
 * switches the decal off when there is no place for it. The width comes from the feelers that are
 * running, so with none running there is no mark. A straight cast comes first, and the camera's
 * heading matters only to the second one.
 */
#include "game/player/height_mark.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"

namespace zul {
namespace {

bool castsShadows(const Scene& scene) {
  bool shadows = false;
  scene.forEachRunning<Sun>([&](const Sun& sun) { shadows = shadows || sun.shadows; });
  return shadows;
}

}  // namespace

void HeightMark::onLateFrame() {
  // place() writes to the decal, so it must not run without one.
  if (decal) decal->setEnabled(place());
}

bool HeightMark::place() {
  const float width = creatureWidth();
  SceneObject* creature = object().parent();
  if (!creature || width <= 0 || castsShadows(scene())) return false;
  // Neither the creature's own colliders nor what it carries, which hangs below it.
  const Vec3 middle = creature->position();
  const Vec3 bend = middle - kUp * kStraight;
  std::optional<Physics::Surface> surface = engine().physics().surfaceCast(middle, bend, creature);
  // Starts where the first cast ended, and ends 8 units below the middle and, with a heading, 7
  // ahead.
  if (!surface) surface = engine().physics().surfaceCast(bend, bend + lean() * (kDeepest - kStraight), creature);
  if (!surface) return false;
  // A surface 4 units down gives a depth of 0.5, a width of 0.85 of the creature's and an opacity
  // of 0.45.
  const float depth = std::clamp((middle.y - surface->point.y) / kDeepest, 0.0f, 1.0f);
  object().setPose({surface->point + surface->normal * kLift, Quat(kUp, surface->normal)});
  decal->size = Vec2(width * lerp(1, kSmallest, depth));
  decal->opacity = kDarkest * (1 - depth * depth);
  return true;
}

Vec3 HeightMark::lean() const {
  Vec3 heading{0};
  scene().forEachRunning<Camera>([&](const Camera& camera) {
    const Vec3 forward = camera.object().rotation() * kForward;
    heading = Vec3(forward.x, 0, forward.z);
  });
  // A camera looking straight down has no heading, and the mark lies straight below.
  const float length = glm::length(heading);
  return -kUp + (length > 1e-3f ? heading * (kLean / length) : Vec3(0));
}

float HeightMark::creatureWidth() const {
  float widest = 0;
  for (const Ref<Collider>& feeler : feelers) {
    if (feeler && feeler->running()) widest = std::max(widest, feeler->shape().size.x);
  }
  return widest;
}

}  // namespace zul
