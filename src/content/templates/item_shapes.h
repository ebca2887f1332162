#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"
#include "game/world/items.h"

namespace zul {

// How a pickup takes up space. Its origin is on the ground, under its middle.
struct ItemShape {
  // The template's name, from the item's row in the content.
  std::string_view name;
  ItemId item = ItemId::Wood;
  // Where the model is: what a craft partner, a coin or a blade touches. A mine's is its contact sphere.
  Collider::Shape body;
  std::vector<Collider::Shape> solids = {};
  // For a weapon: the tag of its business end, and that end's length beyond the grip.
  std::string_view bladeTag = {};
  float bladeLength = 0;
};

// The body as a box, or as a cylinder where the body is one: where a creature's feeler, the room that its model takes
// up, or its sight must come for the creature to take the item. It stands `kReachOverTop` higher than the body: a
// creature that skims just over the top of a sign or a window looks as if it touches it.
Collider::Shape reachOf(const ItemShape& shape);
inline constexpr float kReachOverTop = 0.3f;

// A weapon hovers with its grip here, and points up and forward from it. Its blade begins `kGripLength` along, out of
// the way of whoever takes it.
inline constexpr float kGripHeight = 0.7f;
inline constexpr float kWeaponPitch = -30;
inline constexpr float kGripLength = 1.5f;

// Every pickup there is, one for each model of an item that a match places: each of the eight signs, and neither food
// nor what only the tutorial has. They come from the items' rows in the content, beside their models.
std::vector<ItemShape> itemShapes();
// The shape of an item that has one model; none for a food that drifts, which sinks through a column that is reach
// enough. A food's is around its middle, which stands 1.5 above the floor.
std::optional<ItemShape> shapeOf(ItemId item);

// What the items' rows in the content build their shapes from.
namespace shapes {

// The thickness of a board.
inline constexpr float kWall = 0.3f;

// A box that stands on `foot`.
Collider::Shape block(Vec3 size, Vec3 foot = {});
// A box from its lowest to its highest corner.
Collider::Shape span(Vec3 low, Vec3 high);
// An upright cylinder from its lowest to its highest point, as wide as the wider of its sides: the measure of a round
// find, whose box would stand out at the corners where nothing is seen.
Collider::Shape upright(Vec3 low, Vec3 high);
// Nothing solid, only the model's measure: a find, a sign or a food.
ItemShape bare(Collider::Shape body);
// A solid box. `look` is the model's measure, where it stands out a little from the solid.
ItemShape solid(Vec3 size, std::optional<Vec3> look = {});
// The model reaches from `low` to `high`.
ItemShape weapon(std::string_view tag, float bladeLength, Vec3 low, Vec3 high);
// A box with a floor, two sides and a back, and either a roof or a front. The model reaches from `low` to `high`.
ItemShape hollow(Vec3 size, bool roofed, Vec3 low, Vec3 high);

}  // namespace shapes

}  // namespace zul
