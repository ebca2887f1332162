#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh.h"
#include "engine/render/camera_view.h"

namespace zul {

// A mesh on the graphics card.
class GpuMesh {
 public:
  // The indices that one material draws.
  struct Part {
    const GpuMesh* mesh;
    std::uint32_t first;
    std::uint32_t count;
  };

  explicit GpuMesh(const Mesh& recipe);

  void bind() const { glBindVertexArray(array_); }
  const BoundingSphere& bounds() const { return bounds_; }
  const std::vector<Part>& parts() const { return parts_; }

 private:
  GlVertexArray array_;
  GlBuffer vertices_;
  GlBuffer indices_;
  BoundingSphere bounds_;
  std::vector<Part> parts_;
};

}  // namespace zul
