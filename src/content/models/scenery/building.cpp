/*
 * Outlines, roofs and colliders shared by the buildings, each worked out from a few outer sizes.
 */
#include "content/models/scenery/building.h"

#include <numbers>

namespace zul {

Outline archOutline(float width, float height) {
  Outline edge = {{width / 2, 0}};
  for (int step = 0; step <= 6; ++step) {
    // Seven points, 30 degrees apart, form the half circle. `height` must be at least half the
    // width, or the curve starts below the ground.
    edge.push_back(onCircle(30.0f * static_cast<float>(step)) * (width / 2) + Vec2(0, height - width / 2));
  }
  edge.emplace_back(-width / 2, 0);
  return edge;
}

Shape archway(float width, float height, float pier, float depth) {
  Outline edge = archOutline(width - 2 * pier, height - pier);
  // The path returns around the outside, so opening and wall form one outline without a hole.
  edge.insert(edge.end(), {{-width / 2, 0}, {-width / 2, height}, {width / 2, height}, {width / 2, 0}});
  return extrude(edge, depth);
}

Shape pane(const Outline& outline, Ink ink, Vec3 at) {
  return decal(outline, ink, {}, 5).move(at);
}

Shape gable(Vec3 size) {
  return extrude({{-size.x / 2, 0}, {size.x / 2, 0}, {0, size.y}}, size.z);
}

Shape pyramid(float side, float height) {
  // The radius reaches the corners: half the diagonal of a square is its side over root two.
  return cone(side / std::numbers::sqrt2_v<float>, height, 4).turnY(45).facet();
}

std::vector<Collider::Shape> stilts(float spread, float radius, float height, Vec3 load) {
  return {post(radius, height, {spread, spread}), post(radius, height, {spread, -spread}),
          post(radius, height, {-spread, spread}), post(radius, height, {-spread, -spread}),
          Collider::box(load, kUp * (height + load.y / 2))};
}

}  // namespace zul
