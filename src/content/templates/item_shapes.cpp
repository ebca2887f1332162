#include "content/templates/item_shapes.h"

#include "game/common/names.h"

namespace zul {
namespace {

constexpr float kMargin = 0.5f;
constexpr float kWall = 0.3f;

// A box that stands on `foot`.
Collider::Shape block(Vec3 size, Vec3 foot = {}) {
  return Collider::box(size, foot + kUp * size.y / 2.0f);
}

Collider::Shape around(Vec3 size) {
  return block(size + 2 * kMargin, -kUp * kMargin);
}

ItemShape trinket(std::string_view name) {
  return {name, Collider::sphere(1.1f, {0, 0.8f, 0})};
}

ItemShape solid(std::string_view name, Vec3 size) {
  return {name, around(size), {block(size)}};
}

ItemShape weapon(std::string_view name, std::string_view tag, float bladeLength) {
  return {name, Collider::sphere(1, {0, kGripHeight, -0.2f}), {}, tag, bladeLength};
}

// A box with a floor, two sides and a back, and either a roof or a front.
ItemShape hollow(std::string_view name, Vec3 size, bool roofed) {
  const Vec3 floor(size.x, 0.15f, size.z);
  const Vec3 side(kWall, size.y, size.z);
  const Vec3 end(size.x, size.y, kWall);
  const Vec3 out = (size - kWall) / 2.0f;
  return {name,
          around(size),
          {block(floor), block(side, {out.x, 0, 0}), block(side, {-out.x, 0, 0}), block(end, {0, 0, out.z}),
           roofed ? block(floor, {0, size.y - floor.y, 0}) : block(end, {0, 0, -out.z})}};
}

}  // namespace

std::vector<ItemShape> itemShapes() {
  std::vector<ItemShape> shapes = {
      solid("Wood", {3, 3, kWall}),
      solid("Window", {3, 3, kWall}),
      solid("Fence", {3, 2.2f, kWall}),
      solid("Wood Long", {6, 3, kWall}),
      solid("Window Long", {6, 3, kWall}),
      solid("Fence Long", {6, 2.2f, kWall}),
      {"Corner", around({6, 3, 6}), {block({6, 3, kWall}, {0, 0, 2.85f}), block({kWall, 3, 6}, {-2.85f, 0, 0})}},
      {"Patio", around({6, 2.2f, 6}), {block({6, kWall, 6}), block({6, 2.2f, kWall}, {0, 0, 2.85f})}},
      {"Draw Bridge",
       around({4.8f, 5.2f, 8}),
       {block({4, kWall, 8}), block({1, 4.6f, 1.2f}, {1.9f, 0, 3.4f}), block({1, 4.6f, 1.2f}, {-1.9f, 0, 3.4f}),
        block({4.8f, 1.3f, 1.2f}, {0, 3.9f, 3.4f})}},
      {"Chair", around({1.4f, 2.4f, 1.4f}), {block({1.4f, 1.1f, 1.4f}), block({1.4f, 2.4f, 0.2f}, {0, 0, 0.6f})}},
      solid("Table", {2.8f, 1.5f, 1.8f}),
      {"Patio Table",
       around({3.6f, 4, 3.6f}),
       {Collider::cylinder(1.3f, 1.4f, {0, 0.7f, 0}), Collider::cylinder(1.8f, 0.6f, {0, 3.5f, 0})}},
      {"Bed", around({2.6f, 2, 4}), {block({2.6f, 1, 4}), block({2.6f, 2, 0.2f}, {0, 0, 1.9f})}},
      {"Rug", around({3, 0.4f, 4})},
      hollow("Chest", {3.6f, 1.9f, 2.8f}, false),
      hollow("Fish Trap", {4.4f, 3.8f, 5.5f}, true),
      {"Anchor", around({2.2f, 3, 0.6f})},
      {"Mine", Collider::sphere(0.8f, {0, 0.7f, 0})},
      weapon("Atlantis Sword", kSwordTag, 1.9f),
      weapon("Trident", kSwordTag, 2.5f),
      weapon("Bone Wand", kMagicTag, 1),
  };
  for (const char* name : {"Metal", "Bone", "Emerald", "Pearl", "Rope", "Coral Pink", "Coral Orange", "Coral Red",
                           "Powder Bowl", "Compass", "BoomBox", "Craft Page", "Shield Round", "Shield Heater"}) {
    shapes.push_back(trinket(name));
  }
  for (const char* name :
       {"Sign Beach", "Sign Beer", "Sign Fish", "Sign Slip", "Sign Smoke", "Sign Sparta", "Sign Sun", "Sign Swim"}) {
    shapes.push_back({name, around({1.8f, 2.8f, kWall})});
  }
  return shapes;
}

}  // namespace zul
