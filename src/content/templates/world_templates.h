#pragma once

#include "content/models/creatures.h"
#include "content/templates/item_shapes.h"
#include "game/world/enemy_body.h"
#include "game/world/item_state.h"

namespace zul {

// Every pickup and food under its own name, the coins "CoinS" and "CoinG", and the predators "Angler" and "Serpent".
void addWorldTemplates(Engine& engine);

// What the tutorial's objects have in common with a match's. `item` and `body` are the object's script.
void buildPickup(SceneObject& object, ItemState& item, const ItemShape& shape);
void buildFood(SceneObject& object, ItemState& item, ItemId food);
void buildCoin(SceneObject& object, bool gold);
void buildEnemyBody(SceneObject& object, EnemyBody& body, Predator kind);

}  // namespace zul
