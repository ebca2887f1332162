#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"
#include "engine/render/trail.h"
#include "engine/scene/scene.h"

namespace zul {

// The parts that a player's creature is dressed from, in a match and in the menu's preview. Choices count from 1, and
// one that does not exist changes nothing, unless a member says otherwise.
class CreatureLook {
 public:
  static constexpr int kSkins = 3;
  static constexpr int kTrails = 6;

  struct Model {
    // Carries the animation "swim".
    Ref<SceneObject> object;
    std::function<void(int skin)> wearSkin;
    // By accessory number.
    std::vector<SceneObject*> anchors;
    // The boxes that the model fills as it swims, in the space of `modelParent`, one for each feeler.
    std::vector<Collider::Shape> feel;
  };

  // Set by the template. A model is only added when it is first needed, as a creature hardly ever needs a second.
  Ref<SceneObject> modelParent;
  std::function<Model(SceneObject& parent, int number)> addModel;
  // One for each colour, each on an inactive object of its own.
  std::array<Ref<Trail>, kTrails> trail;
  // One for each style.
  std::array<const Material*, kTrails> trailM{};
  Ref<TextMesh> textMesh;
  // On `modelParent`, if it is to touch things where it is seen: they take the shape of the selected model, and are
  // switched off while no model is selected.
  std::vector<Ref<Collider>> feelers;

  // The model's object, inactive until it is selected. An unknown number gives creature 1.
  SceneObject& character(int number) { return *model(number).object; }

  void characterSelect(int number);
  void skinSelect(int skin);
  void trailColour(int colour);
  void trailStyle(int style);
  // Takes the place of any earlier accessory.
  void accessorySelect(int number, int accessory, const std::vector<const Template*>& accessoriesArray);
  // Shows or hides the creature, and lets it touch things or not.
  void characterShow(int number, bool shown);
  // Hides the selected creatures and takes the accessory off.
  void hide();

 private:
  const Model& model(int number);
  void feel(bool touches);

  std::map<int, Model> models_;
  int skin_ = 1;
  Ref<SceneObject> accessoryObj;
};

}  // namespace zul
