#include "engine/render/mesh_levels.h"

#include <meshoptimizer.h>

namespace zul {
namespace {

// A change from black to white counts as a step of this share of the radius.
constexpr float kColourWeight = 0.08f;

}  // namespace

MeshSimplifier::MeshSimplifier(const std::vector<Vertex>& vertices, float radius) {
  // The simplifier only sees places. Folding sway and colour into them keeps a flat blade bendy and a stripe sharp.
  for (const Vertex& vertex : vertices) {
    points_.push_back(vertex.position + (vertex.swaySin + vertex.swayCos) / 2.0f +
                      Vec3(vertex.colour) * (radius * kColourWeight));
  }
  relativeRadius_ = radius / meshopt_simplifyScale(&points_.front().x, points_.size(), sizeof(Vec3));
}

std::vector<std::uint32_t> MeshSimplifier::simplify(std::span<const std::uint32_t> indices, size_t level) const {
  std::vector<std::uint32_t> coarse(indices.size());
  coarse.resize(meshopt_simplify(coarse.data(), indices.data(), indices.size(), &points_.front().x, points_.size(),
                                 sizeof(Vec3), 0, kLevelErrors[level] * relativeRadius_, 0, nullptr));
  return coarse;
}

}  // namespace zul
