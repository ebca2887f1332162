#pragma once

#include "engine/platform/offscreen.h"
#include "engine/render/camera.h"

namespace zul {

// Where a portrait is taken from.
struct Viewpoint {
  // Degrees round the subject: 0 looks it in the face, 90 at its right side, 180 at its back.
  float yaw = 50;
  // Degrees above it.
  float pitch = 15;
  // Above 1 is closer than what just fits.
  float zoom = 1;
};

// An empty engine that draws into memory at high quality. For templates and scenes, `installContent` into it.
struct Studio : OffscreenGame {
  explicit Studio(glm::ivec2 size);

  // Replaces the last stage with open water, a sun, a camera and what `build` puts on the object it is given.
  SceneObject& stage(const std::function<void(SceneObject&)>& build);
  // Moves the stage's camera to where the meshes on and below `subject` fill the picture.
  void frame(const SceneObject& subject, const Viewpoint& viewpoint);
  void look(Vec3 from, Vec3 at);

  Ref<Camera> camera;
};

}  // namespace zul
