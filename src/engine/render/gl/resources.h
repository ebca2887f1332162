#pragma once

#include "engine/render/frame_stats.h"
#include "engine/render/gl/textures.h"

namespace zul {

// What all the passes of a frame share.
struct Resources {
  Shaders shaders;
  Textures textures;
  FrameStats stats;

  void countDraw(int triangles) {
    ++stats.drawCalls;
    stats.triangles += triangles;
  }
};

}  // namespace zul
