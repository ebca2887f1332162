#include "engine/render/gl/gpu_mesh.h"

namespace zul {
namespace {

BoundingSphere boundsOf(const std::vector<Vertex>& vertices) {
  Vec3 low = vertices.front().position;
  Vec3 high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  BoundingSphere bounds{(low + high) / 2.0f};
  for (const Vertex& vertex : vertices) {
    const float sway = std::sqrt(glm::dot(vertex.swaySin, vertex.swaySin) + glm::dot(vertex.swayCos, vertex.swayCos));
    bounds.radius = std::max(bounds.radius, glm::distance(vertex.position, bounds.centre) + sway);
  }
  return bounds;
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& recipe) {
  MeshData data = recipe.build();
  if (data.indices.empty()) return;
  bounds_ = boundsOf(data.vertices);
  const MeshSimplifier simplifier(data.vertices, bounds_.radius);
  data.materialStarts.push_back(static_cast<std::uint32_t>(data.indices.size()));
  std::uint32_t first = 0;
  for (const std::uint32_t end : data.materialStarts) {
    Part& part = parts_.emplace_back(Part{this, {{{first, end - first}}}});
    for (size_t level = 1; level < kLevelCount; ++level) {
      const Range finer = part.levels[level - 1];
      const auto coarse = simplifier.simplify(std::span(data.indices).subspan(finer.first, finer.count), level);
      part.levels[level] = {static_cast<std::uint32_t>(data.indices.size()), static_cast<std::uint32_t>(coarse.size())};
      data.indices.insert(data.indices.end(), coarse.begin(), coarse.end());
    }
    first = end;
  }
  bind();
  fillBuffer(GL_ARRAY_BUFFER, vertices_, data.vertices, GL_STATIC_DRAW);
  fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, data.indices, GL_STATIC_DRAW);
  setInputs<Vertex>(0, {3, 3, 2, 4, 3, 3});
}

}  // namespace zul
