#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh_levels.h"

namespace zul {

// A mesh on the graphics card.
class GpuMesh {
 public:
  struct Range {
    std::uint32_t first;
    std::uint32_t count;
  };
  // The indices that one material draws, at each level of detail.
  struct Part {
    const GpuMesh* mesh;
    std::array<Range, kLevelCount> levels;
  };

  explicit GpuMesh(const Mesh& recipe);

  void bind() const { glBindVertexArray(array_); }
  // Of the indices in the buffer: GL's type, and bytes each.
  GLenum indexType() const { return indexType_; }
  size_t indexSize() const { return indexType_ == GL_UNSIGNED_SHORT ? 2 : 4; }
  const BoundingSphere& bounds() const { return bounds_; }
  const std::vector<Part>& parts() const { return parts_; }
  // What its buffers take on the card.
  size_t bytes() const { return bytes_; }

 private:
  GlVertexArray array_;
  GlBuffer vertices_;
  GlBuffer indices_;
  GLenum indexType_ = GL_UNSIGNED_INT;
  BoundingSphere bounds_;
  std::vector<Part> parts_;
  size_t bytes_ = 0;
};

}  // namespace zul
