#pragma once

#include <cstddef>

namespace zul {

// What one frame asked of the graphics card, shadows and GUI included, and what the card held for the game after it.
struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  // Of the textures and of the meshes' buffers.
  std::size_t textureBytes = 0;
  std::size_t meshBytes = 0;
  // Of the textures, those that outlast a change of scene: the game's painted ones and downloads. Pictures from files
  // and tiled patterns go with their scene, and the renderer's own plain white is not counted.
  int keptTextures = 0;
  std::size_t keptTextureBytes = 0;
  // A software driver holds about 2 MB for each.
  int shaderPrograms = 0;
};

}  // namespace zul
