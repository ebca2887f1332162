#pragma once

#include "engine/physics/collider.h"
#include "game/player/creature_look.h"
#include "game/player/creature_sounds.h"

namespace zul {

// The radius of a player's ball.
inline constexpr float kCreatureRadius = 0.55f;

// The room that creature 1..17 is seen to take up, in a box for each of its feelers.
std::vector<Collider::Shape> feelOf(int number);
// Feelers that take up that room, on a creature that is being built.
std::vector<Ref<Collider>> addFeelers(SceneObject& creature, int number);

// "Player" and the practice dummy "Dummy".
void addPlayerTemplates(Engine& engine);

// What the tutorial's creature and the menu's preview have in common with a match's.

// The trails under the child "effectTrails" and the label "nameText", all hidden until they are selected or switched
// on.
CreatureLook addCreatureLook(SceneObject& creature);
CreatureSounds addCreatureSounds(SceneObject& creature);
// The inactive child "heightMark", a soft mark on the ground below the creature, as wide as the model that the feelers
// take the shape of.
SceneObject& addHeightMark(SceneObject& creature, std::vector<Ref<Collider>> feelers);
// The inactive child "sight", by which one's own creature touches the pickups that the player sees it touch.
SceneObject& addSight(SceneObject& creature, std::vector<Ref<Collider>> feelers);
// Keeps it from rolling and from looping over.
void addRotationLimits(SceneObject& creature);
// For a creature's `rotationSpeed`: a positive pitch is nose down, but stick up is to swim up.
inline Vec2 stickUpSwimsUp(Vec2 rotationSpeed) {
  return {rotationSpeed.x, -rotationSpeed.y};
}

}  // namespace zul
