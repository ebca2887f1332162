#pragma once

#include <vector>

#include "engine/core/math.h"

namespace zul {

class Texture;

// An upright rectangle to be blended over the screen, already clipped.
struct Quad {
  // Pixels from the upper left corner.
  Rect rect;
  // The part of the picture, in 0..1 from its upper left corner.
  Rect uv{0, 0, 1, 1};
  // Multiplies the picture, and may exceed 1 to brighten it. The alpha is straight.
  Colour colour{1};
  // Null for plain colour and for glyphs.
  const Texture* picture = nullptr;
  // `uv` is in the font's atlas, whose one channel multiplies the alpha.
  bool glyph = false;
};

// Everything flat in one frame, each list from back to front.
struct DrawList {
  // Behind the 3D scene.
  std::vector<Quad> backdrop;
  std::vector<Quad> overlay;
};

}  // namespace zul
