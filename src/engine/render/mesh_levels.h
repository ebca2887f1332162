#pragma once

#include <array>
#include <span>

#include "engine/render/mesh.h"

namespace zul {

// How far each level of detail may stray from the full mesh, as a share of the mesh's radius.
inline constexpr std::array kLevelErrors{0.0f, 0.015f, 0.04f, 0.1f};
inline constexpr size_t kLevelCount = kLevelErrors.size();

// Makes coarser versions of a mesh out of its own vertices, so that they need only indices of their own.
class MeshSimplifier {
 public:
  MeshSimplifier(const std::vector<Vertex>& vertices, float radius);

  // As few triangles as keep to the level's error.
  std::vector<std::uint32_t> simplify(std::span<const std::uint32_t> indices, size_t level) const;

 private:
  std::vector<Vec3> points_;
  // The radius in the simplifier's own measure.
  float relativeRadius_;
};

}  // namespace zul
