#pragma once

#include "engine/core/math.h"

// Masks and noise for painting. A mask is 0..1 and is what Ink::with takes as its cover.
namespace zul {

// Eases from 0 at `from` to 1 at `to`, which may be the smaller of the two.
inline float ramp(float value, float from, float to) {
  const float t = (value - from) / (to - from);
  return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t);
}
// 1 where the value is less than the limit, with an edge that is `soft` wide on either side.
inline float under(float value, float limit, float soft = 0.006f) {
  return ramp(value, limit + soft, limit - soft);
}
// 1 within `halfWidth` of `centre`.
inline float band(float value, float centre, float halfWidth, float soft = 0.006f) {
  return under(value < centre ? centre - value : value - centre, halfWidth, soft);
}
// A band round every multiple of `period`, covering `share` of it.
float stripes(float value, float period, float share = 0.5f, float soft = 0.006f);

// A fixed random number in 0..1 for each cell of a grid.
float hashed(int x, int y = 0, int z = 0);
// Smooth noise in 0..1, with features about one unit across.
float noise(Vec3 point);
// Noise of several scales over a texture's 0..1, which tiles; the coarsest has `cells` features across.
float tilingNoise(Vec2 uv, int cells, int octaves = 3);

// Where a point lies among seeds scattered one to a unit cell: spots, pebbles, scales, cracks.
struct CellHit {
  // The distance to the nearest seed.
  float distance;
  // Falls to 0 on the border between two seeds' cells.
  float border;
  // The seed's own random number in 0..1.
  float shade;
};
CellHit nearestCell(Vec3 point);
// The same over a texture's 0..1, tiling, with `cells` across.
CellHit tilingCell(Vec2 uv, int cells);

}  // namespace zul
