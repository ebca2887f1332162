#pragma once

#include "engine/render/gl/gpu_resources.h"
#include "engine/render/quad_list.h"

namespace zul {

// Blends lists of quads over what is already drawn.
class QuadPass {
 public:
  void draw(const QuadList& list, const Mat4& toScreen, GpuResources& resources, const QualityLevel& quality,
            GpuTextures::Sizing sizing = GpuTextures::Sizing::Whole);

 private:
  void reserveIndices(size_t quads);

  GlVertexArray array_;
  GlBuffer corners_;
  GlBuffer indices_;
  size_t indexedQuads_ = 0;
};

}  // namespace zul
