#include "content/templates/item_shapes.h"

#include <algorithm>
#include <optional>

#include "game/common/names.h"

namespace zul {
namespace {

constexpr float kWall = 0.3f;

// A box that stands on `foot`.
Collider::Shape block(Vec3 size, Vec3 foot = {}) {
  return Collider::box(size, foot + kUp * size.y / 2.0f);
}

// A box from its lowest to its highest corner.
Collider::Shape span(Vec3 low, Vec3 high) {
  return Collider::box(high - low, (low + high) / 2.0f);
}

// The small finds lie in boxes of their own measure.
struct Trinket {
  const char* name;
  Vec3 low;
  Vec3 high;
};
constexpr Trinket kTrinkets[] = {
    {"Metal", {-0.8f, 0.2f, -0.75f}, {0.8f, 1.4f, 0.75f}},
    {"Bone", {-0.95f, 0, -0.3f}, {0.95f, 1.7f, 0.3f}},
    {"Emerald", {-0.75f, 0.2f, -0.75f}, {0.75f, 1.6f, 0.75f}},
    {"Pearl", {-0.9f, 0.1f, -0.65f}, {0.9f, 1.4f, 0.8f}},
    {"Rope", {-0.9f, 0.1f, -0.45f}, {0.9f, 1.6f, 0.5f}},
    {"Coral Pink", {-0.8f, 0, -0.8f}, {0.8f, 1.85f, 0.8f}},
    {"Coral Orange", {-0.8f, 0, -0.8f}, {0.6f, 1.7f, 0.8f}},
    {"Coral Red", {-0.65f, 0, -0.9f}, {0.95f, 1.9f, 0.75f}},
    {"Powder Bowl", {-0.85f, 0.1f, -0.85f}, {0.85f, 1.75f, 0.85f}},
    {"Compass", {-0.8f, 0.1f, -0.35f}, {0.8f, 2, 0.35f}},
    {"BoomBox", {-0.95f, 0.15f, -0.4f}, {0.95f, 1.6f, 0.4f}},
    {"Craft Page", {-0.95f, 0, -0.35f}, {0.95f, 1.9f, 0.35f}},
    {"Shield Round", {-0.9f, 0, -0.25f}, {0.9f, 1.9f, 0.25f}},
    {"Shield Heater", {-0.8f, 0, -0.25f}, {0.8f, 1.95f, 0.25f}},
};

// `seen` is the model's measure, where it stands out a little from the solid.
ItemShape solid(std::string_view name, Vec3 size, std::optional<Vec3> seen = {}) {
  return {name, block(seen.value_or(size)), {block(size)}};
}

ItemShape weapon(std::string_view name, std::string_view tag, float bladeLength, Vec3 low, Vec3 high) {
  return {name, span(low, high), {}, tag, bladeLength};
}

// A box with a floor, two sides and a back, and either a roof or a front. The model reaches from `low` to `high`.
ItemShape hollow(std::string_view name, Vec3 size, bool roofed, Vec3 low, Vec3 high) {
  const Vec3 floor(size.x, 0.15f, size.z);
  const Vec3 side(kWall, size.y, size.z);
  const Vec3 end(size.x, size.y, kWall);
  const Vec3 out = (size - kWall) / 2.0f;
  return {name,
          span(low, high),
          {block(floor), block(side, {out.x, 0, 0}), block(side, {-out.x, 0, 0}), block(end, {0, 0, out.z}),
           roofed ? block(floor, {0, size.y - floor.y, 0}) : block(end, {0, 0, -out.z})}};
}

}  // namespace

Collider::Shape reachOf(const ItemShape& shape) {
  return Collider::box(shape.body.size + 2.0f * kCreatureAllowance, shape.body.centre);
}

std::vector<ItemShape> itemShapes() {
  std::vector<ItemShape> shapes = {
      solid("Wood", {3, 3, kWall}),
      solid("Window", {3, 3, kWall}, Vec3(3.1f, 3, 0.45f)),
      solid("Fence", {3, 2.2f, kWall}),
      solid("Wood Long", {6, 3, kWall}),
      solid("Window Long", {6, 3, kWall}, Vec3(6.1f, 3, 0.45f)),
      solid("Fence Long", {6, 2.2f, kWall}),
      {"Corner",
       block({6.2f, 3.2f, 6.2f}),
       {block({6, 3, kWall}, {0, 0, 2.85f}), block({kWall, 3, 6}, {-2.85f, 0, 0})}},
      {"Patio", block({6, 2.2f, 6}), {block({6, kWall, 6}), block({6, 2.2f, kWall}, {0, 0, 2.85f})}},
      {"Draw Bridge",
       block({4.8f, 5.2f, 8}),
       {block({4, kWall, 8}), block({1, 4.6f, 1.2f}, {1.9f, 0, 3.4f}), block({1, 4.6f, 1.2f}, {-1.9f, 0, 3.4f}),
        block({4.8f, 1.3f, 1.2f}, {0, 3.9f, 3.4f})}},
      {"Chair", block({1.4f, 2.4f, 1.4f}), {block({1.4f, 1.1f, 1.4f}), block({1.4f, 2.4f, 0.2f}, {0, 0, 0.6f})}},
      solid("Table", {2.8f, 1.5f, 1.8f}, Vec3(2.8f, 1.55f, 1.9f)),
      {"Patio Table",
       block({3.6f, 4.1f, 3.6f}),
       {Collider::cylinder(1.3f, 1.4f, {0, 0.7f, 0}), Collider::cylinder(1.8f, 0.6f, {0, 3.5f, 0})}},
      {"Bed", block({2.7f, 2.1f, 4.15f}), {block({2.6f, 1, 4}), block({2.6f, 2, 0.2f}, {0, 0, 1.9f})}},
      {"Rug", block({3, 0.2f, 4})},
      hollow("Chest", {3.6f, 1.9f, 2.8f}, false, {-1.85f, 0, -1.6f}, {1.85f, 1.9f, 1.5f}),
      hollow("Fish Trap", {4.4f, 3.8f, 5.5f}, true, {-2.25f, 0, -2.8f}, {2.25f, 4.35f, 2.8f}),
      {"Anchor", block({2.3f, 3.1f, 0.6f})},
      {"Mine", Collider::sphere(0.8f, {0, 0.7f, 0})},
      weapon("Atlantis Sword", kSwordTag, 1.9f, {-0.8f, 0.2f, -0.65f}, {0.8f, 2.4f, 3}),
      weapon("Trident", kSwordTag, 2.5f, {-0.9f, 0.15f, -0.8f}, {0.9f, 2.75f, 3.5f}),
      weapon("Bone Wand", kMagicTag, 1, {-0.55f, 0.3f, -0.5f}, {0.55f, 2.25f, 2.35f}),
  };
  for (const Trinket& trinket : kTrinkets) shapes.push_back({trinket.name, span(trinket.low, trinket.high)});
  // By the shape of the board: square, diamond or round.
  const Vec3 square(1.9f, 2.85f, kWall);
  const Vec3 diamond(2.3f, 3.05f, kWall);
  const Vec3 round(2.05f, 2.95f, kWall);
  for (const auto& [name, board] : {std::pair{"Sign Beach", square},
                                    {"Sign Beer", square},
                                    {"Sign Fish", diamond},
                                    {"Sign Slip", diamond},
                                    {"Sign Smoke", round},
                                    {"Sign Sparta", square},
                                    {"Sign Sun", round},
                                    {"Sign Swim", round}}) {
    shapes.push_back({name, block(board)});
  }
  return shapes;
}

std::optional<ItemShape> foodShape(std::string_view name) {
  // Around the middle of the food, which stands 1.5 above the floor. Drifting food has none: it sinks through a
  // column that is reach enough.
  const ItemShape foods[] = {
      {"Seaweed", span({-1.3f, -1.55f, -0.9f}, {1.3f, 1.8f, 1.5f})},
      {"Cake", span({-1.4f, -1.5f, -1.4f}, {1.4f, 1.35f, 1.4f})},
      {"FishCracker", span({-1.1f, -1.5f, -1.1f}, {1.25f, 1.1f, 1.2f})},
  };
  const auto* found = std::ranges::find(foods, name, &ItemShape::name);
  if (found == std::end(foods)) return std::nullopt;
  return *found;
}

}  // namespace zul
