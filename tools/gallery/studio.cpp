/*
 * Stages a subject in a fresh scene and works out where a camera must stand to fit it. stage()
 * comes first, since it creates the camera that frame() and look() move and replaces it with each
 * new stage. frame() gathers the vertices of the subject, turns them into the camera's axes and
 * finds the smallest distance that holds them all.
 */
#include "gallery/studio.h"

#include "engine/platform/system.h"
#include "engine/render/lights.h"
#include "engine/render/mesh_renderer.h"

namespace zul {
namespace {

constexpr float kPortraitView = 30;
// The share of the picture that a subject may fill.
constexpr float kFill = 0.84f;

// Gathers vertices in world space, going down through the children. A renderer that is not running
// or has no mesh adds nothing, but its children are still visited.
void collectPoints(const SceneObject& object, std::vector<Vec3>& points) {
  const auto* renderer = object.get<MeshRenderer>();
  if (renderer && renderer->running() && renderer->mesh) {
    const Mat4 matrix = object.matrix();
    for (const Vertex& vertex : renderer->mesh->build().vertices) {
      points.emplace_back(matrix * Vec4(vertex.position, 1));
    }
  }
  for (const SceneObject* child : object.children()) collectPoints(*child, points);
}

}  // namespace

Studio::Studio(glm::ivec2 size) : OffscreenGame(size, {.log = logLine}) {
  engine.graphics().qualityLevel = 2;
}

SceneObject& Studio::stage(const std::function<void(SceneObject&)>& build) {
  Scene& scene = engine.scene();
  scene.unload();
  engine.graphics().resetAtmosphere();
  engine.graphics().water = {rgb(0x7FE3E8), rgb(0x1FB5D6), rgb(0x0F6FA8), rgb(0x101C30)};
  SceneObject* subject = nullptr;
  scene.build([&] {
    camera = scene.add("Camera", {0, 0, -5}).add<Camera>();
    camera->background = Colour(1);
    scene.add("Sun").add<Sun>().object().setRotation(fromEuler({55, 190, 0}));
    subject = &scene.add("Subject");
    build(*subject);
  });
  return *subject;
}

void Studio::frame(const SceneObject& subject, const Viewpoint& viewpoint) {
  std::vector<Vec3> points;
  collectPoints(subject, points);
  // With no mesh to measure, a cube two units wide round the world's origin stands in.
  if (points.empty()) points = {Vec3(-1), Vec3(1)};
  const Quat facing = fromEuler({viewpoint.pitch, 180 + viewpoint.yaw, 0});
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  for (Vec3& point : points) {
    // The conjugate undoes the camera's rotation, so x and y now lie across the picture and z runs
    // away from the camera.
    point = glm::conjugate(facing) * point;
    low = glm::min(low, point);
    high = glm::max(high, point);
  }

  const Vec3 centre = (low + high) / 2.0f;
  const Vec2 size = engine.devices().screenSize;
  // How far from the axis a point may lie per unit of depth. For 300 by 270 that is about 0.25
  // across and 0.225 up.
  const Vec2 slope = size / size.y * std::tan(glm::radians(kPortraitView / 2)) * kFill;
  float distance = 0;
  for (const Vec3& point : points) {
    const Vec2 needed = glm::abs(Vec2(point - centre)) / slope;
    // Nearer points need more room. One that is 1 above the centre and 0.5 in front of it needs 1
    // / 0.225 + 0.5, about 4.9.
    distance = std::max(distance, std::max(needed.x, needed.y) - (point.z - centre.z));
  }
  distance /= viewpoint.zoom;
  camera->fieldOfView = kPortraitView;
  // The clip planes scale with the distance, so small and large subjects both fit between them.
  camera->nearClip = distance / 10;
  camera->farClip = distance * 10;
  camera->object().setPose({facing * (centre - kForward * distance), facing});
}

void Studio::look(Vec3 from, Vec3 at) {
  camera->object().setPosition(from);
  camera->object().lookAt(at);
}

}  // namespace zul
