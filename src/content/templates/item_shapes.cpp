/*
 * Turns the measures of items into colliders. The builders in `shapes` keep the model's measure,
 * `body`, apart from the `solids` that block, and `reachOf` derives a taller volume from the body
 * alone.
 */
#include "content/templates/item_shapes.h"

#include <algorithm>

namespace zul {

Collider::Shape reachOf(const ItemShape& shape) {
  // The centre rises by half of what the height gains, so the underside stays where it was and
  // only the top moves up, by 0.3.
  Collider::Shape reach =
      Collider::box(shape.body.size + kUp * kReachOverTop, shape.body.centre + kUp * (kReachOverTop / 2));
  if (shape.body.form == Collider::Shape::Form::Cylinder) reach.form = Collider::Shape::Form::Cylinder;
  return reach;
}

namespace shapes {

Collider::Shape block(Vec3 size, Vec3 foot) {
  return Collider::box(size, foot + kUp * size.y / 2.0f);
}

Collider::Shape span(Vec3 low, Vec3 high) {
  return Collider::box(high - low, (low + high) / 2.0f);
}

Collider::Shape upright(Vec3 low, Vec3 high) {
  const Vec3 size = high - low;
  return Collider::cylinder(std::max(size.x, size.z) / 2, size.y, (low + high) / 2.0f);
}

ItemShape bare(Collider::Shape body) {
  return {.body = body};
}

ItemShape solid(Vec3 size, std::optional<Vec3> look) {
  return {.body = block(look.value_or(size)), .solids = {block(size)}};
}

ItemShape weapon(std::string_view tag, float bladeLength, Vec3 low, Vec3 high) {
  return {.body = span(low, high), .bladeTag = tag, .bladeLength = bladeLength};
}

ItemShape hollow(Vec3 size, bool roofed, Vec3 low, Vec3 high) {
  const Vec3 floor(size.x, 0.15f, size.z);
  const Vec3 side(kWall, size.y, size.z);
  const Vec3 end(size.x, size.y, kWall);
  // Boards are centred half a thickness inside the outer faces, so the whole is no larger than
  // `size`: a width of 2 puts them at 0.85, with their outer faces at 1.
  const Vec3 out = (size - kWall) / 2.0f;
  return {.body = span(low, high),
          .solids = {block(floor), block(side, {out.x, 0, 0}), block(side, {-out.x, 0, 0}), block(end, {0, 0, out.z}),
                     roofed ? block(floor, {0, size.y - floor.y, 0}) : block(end, {0, 0, -out.z})}};
}

}  // namespace shapes
}  // namespace zul
