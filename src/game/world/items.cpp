/*
 * Finds an item's row from an object's name by trimming the name first and matching it exactly, so
 * "Chest(Clone)" finds "Chest".
 */
#include "game/world/items.h"

#include <algorithm>

#include "engine/core/text.h"

namespace zul {

std::string itemName(std::string_view objectName) {
  return objectName.starts_with("Sign ") ? "Sign" : removeAll(objectName, "(Clone)");
}

const ItemRow* itemOf(std::string_view objectName) {
  const std::string name = itemName(objectName);
  const auto* found = std::ranges::find(kItems, name, &ItemRow::name);
  // Points into the constant table, so it outlives the local name.
  return found == kItems.end() ? nullptr : found;
}

bool itemIs(std::string_view objectName, Trait trait) {
  const ItemRow* row = itemOf(objectName);
  return row && row->is(trait);
}

}  // namespace zul
