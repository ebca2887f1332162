/*
 * Draws repeatable patterns from an integer hash of grid cells, with no stored state. The noises
 * blend the hashes at cell corners, while the cell searches use one hash both to place a seed and
 * to shade it. A period wraps the cell numbers before they are hashed, which is what makes the
 * tiling versions meet at a texture's edges.
 */
#include "content/models/kit/pattern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zul {
namespace {

int cellOf(float value) {
  return static_cast<int>(std::floor(value));
}

// A period of 0 never repeats.
int wrapped(int cell, int period) {
  // The added period brings negative remainders back into range: cell -1 with period 4 gives -1,
  // then 3.
  return period ? (cell % period + period) % period : cell;
}

float layerNoise(float x, float y, int layer, int period) {
  const int column = cellOf(x);
  const int row = cellOf(y);
  const auto along = [&](int line) {
    const auto at = [&](int place) { return hashed(wrapped(place, period), wrapped(line, period), layer); };
    return lerp(at(column), at(column + 1), ramp(x - column, 0, 1));
  };
  return lerp(along(row), along(row + 1), ramp(y - row, 0, 1));
}

// Searches `depth` layers of cells to either side; with none, the seeds lie in the plane z = 0.
CellHit searchCells(Vec3 point, int depth, int period) {
  const int column = cellOf(point.x), row = cellOf(point.y), layer = cellOf(point.z);
  float nearest = 9, second = 9, shade = 0;
  for (int z = layer - depth; z <= layer + depth; ++z) {
    for (int y = row - 1; y <= row + 1; ++y) {
      for (int x = column - 1; x <= column + 1; ++x) {
        const float seed = hashed(wrapped(x, period), wrapped(y, period), z);
        // Each axis reads a different six of the seed's 24 bits, so the offsets are independent,
        // and they stay between 0.15 and 0.84 of the cell.
        const auto offset = [seed](int digits) { return 0.15f + 0.7f * (static_cast<int>(seed * digits) % 64) / 64; };
        const float dx = x + offset(1 << 12) - point.x;
        const float dy = y + offset(1 << 18) - point.y;
        const float dz = depth ? z + offset(1 << 24) - point.z : 0;
        const float squared = dx * dx + dy * dy + dz * dz;
        if (squared >= second) continue;
        // Has to run before nearest changes: with 0.2 and 0.5 held, a new 0.1 leaves 0.1 and 0.2.
        second = std::max(squared, nearest);
        if (squared < nearest) shade = seed;
        nearest = std::min(squared, nearest);
      }
    }
  }
  return {std::sqrt(nearest), std::sqrt(second) - std::sqrt(nearest), shade};
}

}  // namespace

float stripes(float value, float period, float share, float soft) {
  return band(value, std::round(value / period) * period, period * share / 2, soft);
}

float hashed(int x, int y, int z) {
  std::uint32_t bits = x * 0x8da6b343U + y * 0xd8163841U + z * 0xcb1ab31fU + 0x9e3779b9U;
  bits = (bits ^ (bits >> 16)) * 0x7feb352dU;
  bits = (bits ^ (bits >> 15)) * 0x846ca68bU;
  // A float holds 24 bits exactly, so the result can be 0 but never reaches 1.
  return static_cast<float>(bits >> 8) / (1 << 24);
}

float noise(Vec3 point) {
  const int layer = cellOf(point.z);
  return lerp(layerNoise(point.x, point.y, layer, 0), layerNoise(point.x, point.y, layer + 1, 0),
              ramp(point.z - layer, 0, 1));
}

// Each octave doubles a whole number of cells, so all of them repeat over uv 0..1. Dividing by the
// summed weights, 1.75 for three octaves, keeps the result in 0..1. Needs at least one octave.
float tilingNoise(Vec2 uv, int cells, int octaves) {
  float sum = 0;
  float weights = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    const int period = cells << octave;
    const float weight = 1.0f / (1 << octave);
    sum += weight * layerNoise(uv.x * period, uv.y * period, octave, period);
    weights += weight;
  }
  return sum / weights;
}

CellHit nearestCell(Vec3 point) {
  return searchCells(point, 1, 0);
}

CellHit tilingCell(Vec2 uv, int cells) {
  return searchCells({uv * static_cast<float>(cells), 0}, 0, cells);
}

}  // namespace zul
