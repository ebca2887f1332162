#pragma once

namespace zul {

// What one frame asked of the graphics card, shadows and GUI included.
struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace zul
