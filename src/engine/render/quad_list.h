#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace zul {

class Texture;

// Unlit textured quads in drawing order: the GUI, trails, particles and labels. Neighbours with the same texture
// become one draw call.
struct QuadList {
  struct Corner {
    Vec3 position;
    Vec2 uv;
    // With alpha multiplied in, so an alpha of 0 adds light without covering anything.
    Colour colour;
  };
  // Clockwise from the top left.
  using Quad = std::array<Corner, 4>;
  struct Run {
    // Null is plain white.
    const Texture* texture;
    int quads;
  };

  std::vector<Quad> quads;
  std::vector<Run> runs;

  void add(const Texture* texture, const Quad& quad) {
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, 0});
    ++runs.back().quads;
    quads.push_back(quad);
  }

  void add(const Texture* texture, Vec3 topLeft, Vec3 across, Vec3 down, const Rect& uv, Colour colour) {
    add(texture, {{{topLeft, {uv.x, uv.y}, colour},
                   {topLeft + across, {uv.x + uv.width, uv.y}, colour},
                   {topLeft + across + down, {uv.x + uv.width, uv.y + uv.height}, colour},
                   {topLeft + down, {uv.x, uv.y + uv.height}, colour}}});
  }

  void clear() {
    quads.clear();
    runs.clear();
  }
};

inline Colour premultiplied(Colour colour) {
  return {Vec3(colour) * colour.a, colour.a};
}

}  // namespace zul
