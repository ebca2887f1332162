#pragma once

#include <array>
#include <vector>

#include "engine/gui/draw_list.h"

namespace zul {

// Unlit textured quads in drawing order: the GUI, trails, particles and labels. Neighbours with the same source
// become one draw call.
struct QuadList {
  struct Corner {
    Vec3 position;
    Vec2 uv;
    // With alpha multiplied in, so an alpha of 0 adds light without covering anything.
    Colour colour;
  };
  // In order round the quad.
  using Corners = std::array<Corner, 4>;
  // A texture, the font's atlas, or with neither plain white.
  struct Source {
    const Texture* texture = nullptr;
    bool glyphs = false;

    bool operator==(const Source&) const = default;
  };
  struct Run {
    Source source;
    int quads;
  };

  std::vector<Corners> quads;
  std::vector<Run> runs;

  void add(Source source, const Corners& corners);
  void add(Source source, Vec3 topLeft, Vec3 across, Vec3 down, const Rect& uv, Colour colour);
  // Lays a flat quad into the plane in which a pixel measures `across` by `down`.
  void add(const Quad& quad, Vec3 origin, Vec3 across, Vec3 down, float opacity);
  void clear();
};

}  // namespace zul
