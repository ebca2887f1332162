/*
 * Builds a mesh on the processor and sends it to the graphics card, once, in the constructor.
 * Bounds and coarser levels are worked out from the full vertices before these are packed. The
 * index lists of all parts and levels share one buffer and point into one set of vertices, so a
 * level is just a range of indices. The vertex array remembers the inputs and the index buffer, so
 * drawing needs only `bind` and a range.
 */
#include "engine/render/gl/gpu_mesh.h"

#include <glm/gtc/packing.hpp>

namespace zul {
namespace {

// A vertex as the graphics card keeps it, in 48 bytes rather than 72. Position and texture point stay exact; the
// normal keeps its direction to a tenth of a degree, and the rest three decimal digits.
struct PackedVertex {
  Vec3 position;
  // A unit vector, 10 bits a component.
  std::uint32_t normal;
  // The fields up to here take 12 + 4 + 8 = 24 bytes, so the 64-bit ones follow without padding.
  Vec2 uv;
  // Four half floats each; sways use three.
  std::uint64_t colour;
  std::uint64_t swaySin;
  std::uint64_t swayCos;
};

PackedVertex pack(const Vertex& vertex) {
  const float length = glm::length(vertex.normal);
  // Packing clamps each component to between -1 and 1, which would bend a longer normal. One of no
  // length stays zero instead of becoming NaN.
  const Vec3 normal = length > 0 ? vertex.normal / length : Vec3(0);
  return {vertex.position,
          glm::packSnorm3x10_1x2(Vec4(normal, 0)),
          vertex.uv,
          glm::packHalf4x16(Vec4(vertex.colour)),
          glm::packHalf4x16(Vec4(vertex.swaySin, 0)),
          glm::packHalf4x16(Vec4(vertex.swayCos, 0))};
}

void setPackedInputs() {
  struct Input {
    GLint count;
    GLenum type;
    GLboolean normalized;
    size_t offset;
  };
  const Input inputs[] = {{3, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, position)},
                          {4, GL_INT_2_10_10_10_REV, GL_TRUE, offsetof(PackedVertex, normal)},
                          {2, GL_FLOAT, GL_FALSE, offsetof(PackedVertex, uv)},
                          {4, GL_HALF_FLOAT, GL_FALSE, offsetof(PackedVertex, colour)},
                          {3, GL_HALF_FLOAT, GL_FALSE, offsetof(PackedVertex, swaySin)},
                          {3, GL_HALF_FLOAT, GL_FALSE, offsetof(PackedVertex, swayCos)}};
  // Locations count up from 0 in the order of the table, which the shaders' inputs must match. The
  // six end just before the per-instance inputs that `MeshQueue` sets from 6 on.
  GLuint location = 0;
  for (const Input& input : inputs) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, input.count, input.type, input.normalized, sizeof(PackedVertex),
                          bufferOffset(input.offset));
  }
}

BoundingSphere boundsOf(const std::vector<Vertex>& vertices) {
  Vec3 low = vertices.front().position;
  Vec3 high = low;
  for (const Vertex& vertex : vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  BoundingSphere bounds{(low + high) / 2.0f};
  for (const Vertex& vertex : vertices) {
    // The longest that swaySin * sin(a) + swayCos * cos(a) can get for any angle: lengths of 0.3
    // and 0.4 give at most 0.5.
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
  // Turns the starts into ends, and must come before coarser indices are appended. With 90 indices
  // and a start at 30, the ends are 30 and 90, giving parts of 30 and 60.
  data.materialStarts.push_back(static_cast<std::uint32_t>(data.indices.size()));
  std::uint32_t first = 0;
  for (const std::uint32_t end : data.materialStarts) {
    Part& part = parts_.emplace_back(Part{this, {{{first, end - first}}}});
    for (size_t level = 1; level < kLevelCount; ++level) {
      const Range finer = part.levels[level - 1];
      const auto coarse = simplifier.simplify(std::span(data.indices).subspan(finer.first, finer.count), level);
      // The size before the insertion is where the new level starts. Each level is simplified from
      // the one before it.
      part.levels[level] = {static_cast<std::uint32_t>(data.indices.size()), static_cast<std::uint32_t>(coarse.size())};
      data.indices.insert(data.indices.end(), coarse.begin(), coarse.end());
    }
    first = end;
  }
  // The index buffer's binding belongs to the bound vertex array, so this must precede the fills.
  bind();
  std::vector<PackedVertex> packed;
  packed.reserve(data.vertices.size());
  for (const Vertex& vertex : data.vertices) packed.push_back(pack(vertex));
  fillBuffer(GL_ARRAY_BUFFER, vertices_, packed, GL_STATIC_DRAW);
  bytes_ = packed.size() * sizeof(PackedVertex);
  // Indices count from 0, so 65,536 vertices still fit in 16 bits.
  if (data.vertices.size() <= std::numeric_limits<std::uint16_t>::max() + size_t{1}) {
    indexType_ = GL_UNSIGNED_SHORT;
    const std::vector<std::uint16_t> small(data.indices.begin(), data.indices.end());
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, small, GL_STATIC_DRAW);
  } else {
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, data.indices, GL_STATIC_DRAW);
  }
  // Only now is `indexType_` settled, on which `indexSize` depends.
  bytes_ += data.indices.size() * indexSize();
  setPackedInputs();
}

}  // namespace zul
