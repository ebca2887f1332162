/*
 * Gathers quads in one flat list, alongside runs that count how many neighbours share a source.
 * The overloads end in the one that takes corners, which extends both lists together, so the runs'
 * counts add up to the number of quads.
 */
#include "engine/render/quad_list.h"

namespace zul {

void QuadList::add(Source source, const Corners& corners) {
  // Only the last run is compared, so sources A, B, A make three runs and keep the drawing order.
  if (runs.empty() || runs.back().source != source) runs.push_back({source, 0});
  ++runs.back().quads;
  quads.push_back(corners);
}

void QuadList::add(Source source, Vec3 topLeft, Vec3 across, Vec3 down, const Rect& uv, Colour colour) {
  add(source, {{{topLeft, {uv.x, uv.y}, colour},
                {topLeft + across, {uv.x + uv.width, uv.y}, colour},
                {topLeft + across + down, {uv.x + uv.width, uv.y + uv.height}, colour},
                {topLeft + down, {uv.x, uv.y + uv.height}, colour}}});
}

void QuadList::add(const Quad& quad, Vec3 origin, Vec3 across, Vec3 down, float opacity) {
  const float alpha = std::min(quad.colour.a, 1.0f) * opacity;
  if (alpha <= 0) return;
  add({quad.picture, quad.glyph}, origin + across * quad.rect.x + down * quad.rect.y, across * quad.rect.width,
      down * quad.rect.height, quad.uv, {Vec3(quad.colour) * alpha, alpha});
}

void QuadList::clear() {
  quads.clear();
  runs.clear();
}

}  // namespace zul
