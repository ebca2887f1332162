#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"

namespace zul {

// How a pickup takes up space. Its origin is on the ground, under its middle.
struct ItemShape {
  std::string_view name;
  // Where the model is: what a craft partner, a coin or a blade touches. A mine's is its contact sphere.
  Collider::Shape body;
  std::vector<Collider::Shape> solids = {};
  // For a weapon: the tag of its business end, and that end's length beyond the grip.
  std::string_view bladeTag = {};
  float bladeLength = 0;
};

// A creature's model stands out from its controller's ball by up to this much to the side, and by less above and
// below. Grown by as much, the body is where a creature can take the item from: wherever the player sees the two
// touch.
inline constexpr Vec3 kCreatureAllowance{0.55f, 0.4f, 0.55f};
// The body grown by `kCreatureAllowance`, as a box.
Collider::Shape reachOf(const ItemShape& shape);

// A weapon hovers with its grip here, and points up and forward from it. Its blade begins `kGripLength` along, out of
// the way of whoever takes it.
inline constexpr float kGripHeight = 0.7f;
inline constexpr float kWeaponPitch = -30;
inline constexpr float kGripLength = 1.5f;

// Every pickup there is.
std::vector<ItemShape> itemShapes();
// Where a food that stays put is seen; none for one that drifts.
std::optional<ItemShape> foodShape(std::string_view name);

}  // namespace zul
