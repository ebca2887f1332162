#pragma once

#include <array>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "game/world/items.h"

namespace zul {

// What a creature carries: two slots, numbered from 1, of which the active one is in hand.
struct Inventory {
  std::array<Ref<SceneObject>, 2> item;
  int itemActive = 1;

  Ref<SceneObject>& inHand() { return item[itemActive - 1]; }
  const Ref<SceneObject>& inHand() const { return item[itemActive - 1]; }
  const Ref<SceneObject>& stowed() const { return item[2 - itemActive]; }
  std::string_view itemName(int slot) const {
    return item[slot - 1] ? std::string_view(item[slot - 1]->name) : "Empty";
  }

  bool full() const { return item[0] && item[1]; }
  int count(std::string_view name) const { return (itemName(1) == name) + (itemName(2) == name); }
  int countWith(Trait trait) const { return itemIs(itemName(1), trait) + itemIs(itemName(2), trait); }
  // The hand is free, and the object is not the one in the other slot.
  bool hasHandFor(const SceneObject& object) const { return !inHand() && stowed().get() != &object; }
};

}  // namespace zul
