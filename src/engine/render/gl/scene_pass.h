#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/effect_quads.h"
#include "engine/render/gl/mesh_queue.h"
#include "engine/render/gl/quad_pass.h"
#include "engine/render/gl/targets.h"
#include "engine/render/lighting.h"

namespace zul {

class MeshRenderer;

// Draws what a camera sees: shadows, solid meshes, the open water behind them, see-through meshes and effects.
class ScenePass {
 public:
  explicit ScenePass(GpuResources& resources) : resources_(resources) {}

  // `target` has a cleared depth buffer. Over a backdrop, the camera's background is left out.
  void draw(Engine& engine, const Camera& camera, const DrawArea& target, bool overBackdrop);
  // Those still in use are soon built again.
  void forgetMeshes() { meshes_.clear(); }
  // What the meshes built so far take on the card.
  size_t meshBytes() const;

 private:
  // How far the meshes of an object and its descendants reach from the eye along the line of sight, and from it.
  struct Reach {
    float farSide = 0;
    float breadth = 0;
  };
  Reach reachOf(const SceneObject& object, const CameraView& view);
  void queueMeshes(Engine& engine, const CameraView& view, const Lighting& lighting);
  void drawShadows(const QualityLevel& quality);
  void drawWater(const std::array<Colour, 3>& colours);

  GpuResources& resources_;
  const Material plain_;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  MeshQueue casters_{MeshQueue::Order::NearFirst};
  MeshQueue solids_{MeshQueue::Order::NearFirst};
  MeshQueue seeThrough_{MeshQueue::Order::FarFirst};
  EffectQuads effects_;
  QuadPass effectPass_;
  std::optional<ShadowMap> shadowMap_;
  GlBuffer uniforms_;
  GlVertexArray noInputs_;
};

}  // namespace zul
