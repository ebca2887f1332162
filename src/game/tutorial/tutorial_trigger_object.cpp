/*
 * Remembers who touches a pickup and what it can be crafted with, and carries out what the
 * creature does to it. Contacts come first: picking up needs tempOBJ, and crafting needs
 * tempOBJCombine.
 */
#include "game/tutorial/tutorial_trigger_object.h"

#include "game/world/recipes.h"

namespace zul {

void TutorialTriggerObject::onFirstFrame() {
  object().name = itemName(object().name);
  growTimeOrigional = growTime;
}

void TutorialTriggerObject::onContactEnter(SceneObject& other) {
  rememberToucher(object(), other);
  // A touch without a recipe leaves an earlier partner in place.
  if (recipeSlot(object().name, other.name, actionStatus != kFree) == 0) return;
  isCombineMix = 1;
  tempOBJCombine = other;
}

void TutorialTriggerObject::onContactLeave(SceneObject& other) {
  if (leaverOf(object(), other)) tempOBJ = nullptr;
}

void TutorialTriggerObject::action(Action ActionStatus) {
  if (ActionStatus == kEat) beEaten(*this);
  if (ActionStatus == kPickUp) pickUp();
  if (ActionStatus == kDrop) drop();
}

void TutorialTriggerObject::pickUp() {
  if (actionStatus != kFree || !tempOBJ) return;
  object().setParent(tempOBJ.get());
  object().setLocalPose(hold());
  setCarried(true);
  // Has to come before tempOBJ is cleared. TutorialPlayers::pickUp tests pageRead before it calls
  // action(), so a page counts once, even if dropped and taken again.
  if (itemIs(object().name, kUnlocksPage) && tempOBJ->name == kLocalPlayerName) pageRead = true;
  tempOBJ = nullptr;
}

void TutorialTriggerObject::drop() {
  if (actionStatus != kCarried) return;
  // Worked out while the carrier is still the parent.
  const Vec3 resting = setDown(object(), *object().parent());
  object().setParent(nullptr);
  object().setPosition(resting);
  setCarried(false);
}

bool TutorialTriggerObject::hasPartner() const {
  return isCombineMix != 0 && actionStatus == kFree && tempOBJCombine &&
         tempOBJCombine->get<TutorialTriggerObject>()->actionStatus == kFree;
}

void TutorialTriggerObject::combineServer() {
  if (!hasPartner()) return;
  // Needs the partner's pose, so it precedes the destroys. Without a result template, both
  // ingredients still go.
  if (combinedOBJ1) create(combinedOBJ1, tempOBJCombine->pose());
  tempOBJCombine->destroy();
  object().destroy();
}

}  // namespace zul
