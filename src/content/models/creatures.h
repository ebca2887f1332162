#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail.h"
#include "engine/scene/template.h"
#include "game/common/counts.h"

// Everything that swims, and what it can wear. Adding any of it is cheap: nothing is modelled or painted until drawn.
namespace zul {

inline constexpr int kCreatureSkins = 3;
inline constexpr int kTrailChoices = 6;

// A creature in a scene. It faces +z and already swims.
struct CreatureModel {
  struct Part {
    MeshRenderer* renderer = nullptr;
    // The renderer's whole material list for skin 1, 2 and 3.
    std::array<std::vector<const Material*>, kCreatureSkins> skins;
  };

  // Carries the `Animation` with the clip "swim". Move, turn and scale it freely.
  SceneObject* object = nullptr;
  // The body comes first. The gold fish has three parts, the squid four and all others one.
  std::vector<Part> parts;
  // By accessory index; null at 0. An accessory fits at local position 0, no local rotation and local scale 1.
  std::vector<SceneObject*> anchors;

  // 1..3; a new model wears skin 1.
  void wearSkin(int skin) const;
};

// Adds the active child "character<number>" (`kModelPrefix`), for 1..17; about 1.6 long.
CreatureModel addCreature(SceneObject& parent, int number);
// What the model of creature 1..17 fills as it swims, its rocking and the waves along its body included, in the space
// of the parent that `addCreature` was given: where a player sees it touch things. A box for each of three slices of
// its length, front first, so that a long tail behind wide fins fills no more than it should.
struct CreatureExtent {
  Vec3 low;
  Vec3 high;
};
inline constexpr int kExtentSlices = 3;
std::array<CreatureExtent, kExtentSlices> creatureExtent(int number);
// "piranha", "clownfish" and so on.
std::string_view creatureName(int number);

enum class Predator { Angler, Serpent, Piranha };
// Adds the child "mesh", about 4 long (the piranha 2.5), without anchors. Its skin is its renderer's first material.
CreatureModel addPredator(SceneObject& parent, Predator kind);

// Adds a straw fish on a post. The fish is at the parent's origin and the foot of the post 1.5 below it.
SceneObject& addPracticeDummy(SceneObject& parent);

// Installs the templates "accessory1" to "accessory30".
void addAccessoryTemplates(Engine& engine);
// By accessory index; null at 0.
std::vector<const Template*> accessoryTemplates(Engine& engine);
// Adds accessory 1..30 to a creature that is being built, and returns it.
SceneObject& addAccessory(const CreatureModel& wearer, int index);

// Both for 1..6.
Colour trailTint(int colour);
const Material* trailStyleMaterial(Assets& assets, int style);
// Adds the active child "trail<colour>" just behind the parent's origin, in style 1. Colour 0 is plain white.
Trail& addTrail(SceneObject& parent, int colour);

// By colour code, each named after its colour: "white", "yellow" and so on.
std::vector<const Material*> labelMaterials(Assets& assets);

}  // namespace zul
