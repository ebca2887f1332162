#pragma once

#include "engine/render/frame_stats.h"
#include "engine/render/gl/gpu_textures.h"

namespace zul {

// What all the passes of a frame share.
struct GpuResources {
  Shaders shaders;
  GpuTextures textures;
  FrameStats stats;
  // Only a game with a font makes glyph quads.
  const Font* font = nullptr;

  void countDraw(int triangles) {
    ++stats.drawCalls;
    stats.triangles += triangles;
  }
};

}  // namespace zul
