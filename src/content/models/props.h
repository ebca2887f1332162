#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

// The looks of everything that lies about in the sea. Each function dresses the object that it is given.
namespace zul {

// A pickup by its template's name, one of `itemShapes` or "Tutorial Page", to the measure of its shape. A chest gets an
// `Animation` with the clips "ChestOpen" and "ChestClose".
void addItemModel(SceneObject& object, std::string_view name);
// The red-hot skin of an armed mine; it starts inactive. Its z axis points up, and armed it sits 0.82 above the centre.
void addMineMarkerModel(SceneObject& object);

// "Seaweed", "Cake" and "FishCracker" stand on y = -1.5. "FishFlakes" and "FishPellets" drift down from y = 4.2.
void addFoodModel(SceneObject& object, std::string_view name);
// Stands on edge, centred, about 0.9 across.
void addCoinModel(SceneObject& object, bool gold);
// A predators' lair on the floor, 1.5 below the origin. Predators vanish into it from any side, 3 from its middle.
void addDenModel(SceneObject& object);
void addTombstoneModel(SceneObject& object);

}  // namespace zul
