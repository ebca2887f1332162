#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/collider.h"

namespace zul {

// How a pickup takes up space. Its origin is on the ground, under its middle.
struct ItemShape {
  std::string_view name;
  // Where it can be touched, by a creature or by a craft partner. It stands well out from the solids.
  Collider::Shape reach;
  std::vector<Collider::Shape> solids = {};
  // For a weapon: the tag of its business end, and that end's length beyond the grip.
  std::string_view bladeTag = {};
  float bladeLength = 0;
};

// A weapon hovers with its grip here, and points up and forward from it. Its blade begins `kGripLength` along, out of
// the way of whoever takes it.
inline constexpr float kGripHeight = 0.7f;
inline constexpr float kWeaponPitch = -30;
inline constexpr float kGripLength = 1.5f;

// Every pickup there is.
std::vector<ItemShape> itemShapes();

}  // namespace zul
