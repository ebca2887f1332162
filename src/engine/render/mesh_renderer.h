#pragma once

#include <algorithm>
#include <cmath>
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
  // What the mesh's part `part` is drawn with.
  const Material* materialOf(size_t part) const {
    return materials.empty() ? nullptr : materials[std::min(part, materials.size() - 1)];
  }
};

// Where the part drawn with `material` is in its sway at `now`, as (sin, cos) of its phase: by the clip's run where
// the renderer has one, else by the material's own clock, each place in the current a little ahead of its neighbour.
inline Vec2 swayOf(const MeshRenderer& renderer, const Material* material, double now) {
  double cycles = 0;
  if (renderer.animation) {
    cycles = renderer.animation->progress();
  } else if (material && material->swaySpeed != 0) {
    cycles = now * material->swaySpeed + glm::dot(renderer.object().position(), Vec3(0.11f, 0, 0.07f));
  } else {
    return {};
  }
  return {std::sin(cycles * 2 * kPi), std::cos(cycles * 2 * kPi)};
}

}  // namespace zul
