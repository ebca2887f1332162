#pragma once

#include "engine/core/math.h"

namespace zul {

// The colour of open water by the direction one looks in. It multiplies the fog and the camera's background, so white
// fog shows these very colours and black fog stays dark.
struct WaterTint {
  Colour above{1};
  Colour level{1};
  Colour below{1};
  // No fog or background counts as darker than this, so that even black water shows silhouettes.
  Colour darkest{0};
};

// The light and fog of the loaded scene. A scene load resets them.
struct Atmosphere {
  // Around 0.6 is full day; around 0.25 is a night that one can still play in.
  Colour ambientLight{0.6f, 0.6f, 0.6f, 1};
  Colour fogColour{1};
  // Of a thing at distance d, exp(-(d * density)^2) shows. 0 is no fog.
  float fogDensity = 0;
  WaterTint water;
};

// What scripts may set about drawing. It is only data; the display reads it.
struct Graphics : Atmosphere {
  static constexpr int kQualityLevels = 4;

  // 0 low, 1 medium, 2 high, 3 ultra.
  int qualityLevel = 1;
  // Screen refreshes per frame; 0 does not wait.
  int verticalSyncCount = 1;

  void resetAtmosphere() { static_cast<Atmosphere&>(*this) = {}; }
};

}  // namespace zul
