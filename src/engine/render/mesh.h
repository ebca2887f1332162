#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace zul {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  // Alpha is not transparency: it says how much of the material's colour and texture is multiplied in. A skin
  // has 1; an eye has 0 and looks the same under every material.
  Colour colour{1};
  // The vertex is drawn at position + swaySin * sin(phase) + swayCos * cos(phase). That one rule covers a wave
  // running down a tail, a beating fin and a plant in the current, with no bones and one draw per model.
  Vec3 swaySin;
  Vec3 swayCos;
};

// Triangles face the side that cross(b - a, c - a) points to.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  // Where in `indices` the second, third... material of the list takes over. Empty for a single material.
  std::vector<std::uint32_t> materialStarts;
};

// A recipe for geometry. It runs when the mesh is first drawn, so a game without a display never pays for it.
struct Mesh {
  std::function<MeshData()> build;
};

}  // namespace zul
