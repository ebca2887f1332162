#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/animation.h"

namespace zul {

// Draws a mesh at its object's pose while it is running. Keep the mesh in `Assets`.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(const Mesh* shape, const Material* material) : mesh(shape), materials{material} {}

  const Mesh* mesh = nullptr;
  // One for each part of the mesh. The last serves any further parts, and null is plain white.
  std::vector<const Material*> materials;
  // One run of its current clip is one sway cycle.
  Ref<Animation> animation;
  // Switch it off for floors, the water and anything else that only ever lies under a shadow.
  bool castsShadow = true;

  // Replaces the first material and keeps the others.
  void setMaterial(const Material* material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = material;
  }
  const Material* material() const { return materials.empty() ? nullptr : materials.front(); }
};

}  // namespace zul
