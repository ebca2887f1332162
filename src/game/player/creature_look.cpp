/*
 * Builds creature models on first use, keeps them, and shows the chosen one with its skin, trail
 * and accessory. The selecting methods only add to what is shown, so a caller who changes creature
 * calls hide first. Numbers out of range are ignored, except a creature's, which falls back to 1.
 */
#include "game/player/creature_look.h"

#include "game/player/appearance.h"

namespace zul {

const CreatureLook::Model& CreatureLook::model(int number) {
  Model& found = models_[creatureNumber(number)];
  if (found.object) return found;
  modelParent->scene().build([&] {
    found = addModel(*modelParent, creatureNumber(number));
    // A new model starts hidden, so asking for its anchors does not show it. It also puts on the
    // remembered skin, which may have been chosen before it was built.
    found.object->setActive(false);
    found.wearSkin(skin_);
  });
  return found;
}

void CreatureLook::characterSelect(int number) {
  const Model& chosen = model(number);
  chosen.object->setActive(true);
  // Stops at the shorter list, so surplus feelers keep their size.
  for (size_t slice = 0; slice < feelers.size() && slice < chosen.feel.size(); ++slice) {
    feelers[slice]->resize(chosen.feel[slice].size, chosen.feel[slice].centre);
  }
  feel(true);
}

void CreatureLook::characterShow(int number, bool shown) {
  character(number).setActive(shown);
  feel(shown);
}

void CreatureLook::feel(bool touches) {
  for (const Ref<Collider>& feeler : feelers) feeler->setEnabled(touches);
}

void CreatureLook::skinSelect(int skin) {
  if (skin < 1 || skin > kSkins) return;
  skin_ = skin;
  for (const auto& [number, built] : models_) built.wearSkin(skin);
}

void CreatureLook::trailColour(int colour) {
  if (colour >= 1 && colour <= kTrails) trail[colour - 1]->object().setActive(true);
}

void CreatureLook::trailStyle(int style) {
  if (style < 1 || style > kTrails) return;
  for (const Ref<Trail>& ribbon : trail) ribbon->material = trailM[style - 1];
}

void CreatureLook::accessorySelect(int number, int accessory, const std::vector<const Template*>& accessoriesArray) {
  // This returns before the old accessory is destroyed, so 0 leaves it on; hide is what takes it
  // off.
  if (accessory <= 0 || accessory >= std::ssize(accessoriesArray)) return;
  if (accessoryObj) accessoryObj->destroy();
  SceneObject* anchor = model(number).anchors.at(accessory);
  accessoryObj = modelParent->scene().create(*accessoriesArray[accessory]);
  accessoryObj->setParent(anchor);
  // Set after the parent, so that the pose and scale are relative to the anchor.
  accessoryObj->setLocalPose({});
  accessoryObj->setLocalScale(Vec3(1));
}

void CreatureLook::hide() {
  for (const auto& [number, built] : models_) built.object->setActive(false);
  feel(false);
  if (accessoryObj) accessoryObj->destroy();
}

}  // namespace zul
