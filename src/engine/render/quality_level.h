#pragma once

#include <algorithm>
#include <array>

#include "engine/render/graphics.h"

namespace zul {

// What one quality level buys. The GUI is drawn at full size at every level.
struct QualityLevel {
  // The scene's share of the screen's width and height.
  float scale;
  // Per pixel, for smooth edges; 0 is off.
  int samples;
  // Textures blend between their reduced copies instead of jumping from one to the next.
  bool blendsSizes;
  // How far textures stay sharp when seen at a slant; 1 is off.
  float anisotropy;
  int shadowMapSize;
  // Shadow map samples per pixel, each a filtered compare: 1, 4 or 16, the filters that mesh.frag offers.
  int shadowTaps;
  // Half the side of the square that gets shadows, in world units.
  float shadowReach;
  float particleShare;
  // Things that look smaller than this share of the screen's height are left out.
  float smallestThing;
  // How far a simplified mesh may stray, in the same measure.
  float meshError;
};

inline constexpr std::array<QualityLevel, Graphics::kQualityLevels> kQualities{{
    {0.6f, 0, false, 1, 512, 1, 16, 0.4f, 0.016f, 0.003f},
    {1, 0, false, 1, 1024, 1, 22, 0.7f, 0.011f, 0.0017f},
    {1, 4, true, 1, 2048, 4, 32, 1, 0.006f, 0.0007f},
    {1, 4, true, 4, 4096, 16, 48, 1.5f, 0, 0},
}};

inline const QualityLevel& qualityOf(const Graphics& graphics, bool showcase = false) {
  const int level = showcase && graphics.qualityLevel == 1 ? 2 : graphics.qualityLevel;
  return kQualities[std::clamp(level, 0, Graphics::kQualityLevels - 1)];
}

}  // namespace zul
