#include <algorithm>
#include <tuple>

#include "engine/render/camera.h"
#include "game/player/action_buttons.h"
#include "game/tutorial/tutorial_players.h"
#include "game/tutorial/tutorial_trigger_object.h"

namespace zul {
namespace {

TutorialTriggerObject& scriptOf(const Ref<SceneObject>& item) {
  return *item->get<TutorialTriggerObject>();
}

}  // namespace

void TutorialPlayers::onContactEnter(SceneObject& other) {
  if (other.tag == kSilverCoinTag) {
    staticV().expCurrent += 1;
    accomplished(kSword);
  }
  touchItem(other);
}

void TutorialPlayers::onSeenEnter(SceneObject& item) {
  touchItem(item);
}

void TutorialPlayers::touchItem(SceneObject& item) {
  if (item.tag == kFoodTag || item.tag == kPickupTag) {
    // Touched now, it is offered for as long as the contact lasts.
    letGoReach.forget(item);
    std::erase_if(touching, [&](const Ref<SceneObject>& touched) { return touched.get() == &item; });
    touching.emplace_back(item);
  }
  offer(item);
}

void TutorialPlayers::onContactLeave(SceneObject& other) {
  if (!touchesFind(object().findChild(kSightName), other)) leaveItem(other);
}

void TutorialPlayers::onSeenLeave(SceneObject& item) {
  if (!touchesFind(&object(), item)) leaveItem(item);
}

void TutorialPlayers::leaveItem(SceneObject& other) {
  if (other.tag != kFoodTag && other.tag != kPickupTag) return;
  std::erase_if(touching, [&](const Ref<SceneObject>& item) { return !item || item.get() == &other; });
  guiEat = false;
  canPickup = false;
  clearOffer();
  offerWhatIsStillTouched();
}

// Leaving one thing is no reason to stop offering a neighbour that the creature still touches: each is offered again
// in the order it was touched, as though the one left had never been.
void TutorialPlayers::offerWhatIsStillTouched() {
  const auto stillTouched = [&](const SceneObject& item) {
    const auto* script = item.get<TutorialTriggerObject>();
    return item.active() && script &&
           (item.tag == kFoodTag || (script->actionStatus == ItemState::kFree && script->tempOBJ.get() == &object())) &&
           stillTouches(object(), item, letGoReach);
  };
  for (const Ref<SceneObject>& item : touching) {
    if (item && stillTouched(*item)) offer(*item);
  }
}

void TutorialPlayers::offer(SceneObject& other) {
  if (other.tag == kFoodTag && !inventory.inHand()) {
    guiEat = true;
    tempOBJ = other;
    tempScript = scriptOf(other);
  } else if (other.tag == kPickupTag && !inventory.full()) {
    tempOBJ = other;
    if (!inventory.hasHandFor(other)) return;
    tempScript = scriptOf(other);
    if (tempScript->actionStatus == ItemState::kFree) canPickup = true;
  }
}

void TutorialPlayers::clearOffer() {
  tempOBJ = nullptr;
  tempScript = nullptr;
}

// Props that are put away end their contacts without a word.
bool TutorialPlayers::hasOffer() const {
  return tempOBJ && tempScript && tempOBJ->active();
}

bool TutorialPlayers::isMineToTake() const {
  return tempScript->actionStatus == ItemState::kFree && tempScript->tempOBJ.get() == &object();
}

// What lies behind a wall can be within reach, but is not offered.
bool TutorialPlayers::offersCraft() const {
  return hasOffer() && inventory.hasHandFor(*tempOBJ) && tempScript->hasPartner() &&
         tempScript->isInSightOf(*tempOBJ, object().position());
}

bool TutorialPlayers::offersPickUp() const {
  return hasOffer() && canPickup && inventory.hasHandFor(*tempOBJ) && (inventory.itemActive == 1 || isMineToTake()) &&
         tempScript->isInSightOf(*tempOBJ, object().position());
}

bool TutorialPlayers::offersEat() const {
  return hasOffer() && guiEat && tempScript->canEat && tempScript->isInSightOf(*tempOBJ, object().position());
}

SceneObject* TutorialPlayers::offeredPickup() const {
  return offersPickUp() || offersCraft() ? tempOBJ.get() : nullptr;
}

// As in a match, what the player would take stays whole, even where it stands between the camera and the creature.
void TutorialPlayers::onLateFrame() {
  offerShown = std::exchange(offerNamed, offeredPickup());
  if (camera) camera->keptWhole = offerNamed;
}

// As in a match, a contact that begins in the frame of a press changes the offer before the player can have seen it;
// the press takes what was shown while it is still there for the taking.
void TutorialPlayers::offerWhatWasShown(bool (TutorialPlayers::*offers)() const) {
  const Ref<SceneObject> shown = offerShown;
  if (!shown || shown == tempOBJ || !shown->active()) return;
  // In a cluster the sight goes on to what the creature now comes over, and what was shown is still drawn touching.
  const bool touched =
      std::ranges::find(touching, shown) != touching.end() && stillTouches(object(), *shown, letGoReach);
  if (!touched && !inSightOf(object(), *shown)) return;
  auto* script = shown->get<TutorialTriggerObject>();
  if (!script || script->actionStatus != ItemState::kFree || script->tempOBJ.get() != &object()) return;
  const auto now = std::tuple(tempOBJ, tempScript, canPickup);
  tempOBJ = shown;
  tempScript = script;
  canPickup = true;
  if (!(this->*offers)()) std::tie(tempOBJ, tempScript, canPickup) = now;
}

void TutorialPlayers::drawActions(Gui& gui) {
  const auto pressed = [&](Action action) { return debounced(actionButton(*this, gui, action)); };
  if (offersCraft() && pressed(Action::Craft)) {
    offerWhatWasShown(&TutorialPlayers::offersCraft);
    craft();
  }
  if (inventory.inHand() && pressed(Action::Drop)) drop();
  if (offersPickUp() && pressed(Action::PickUp)) {
    offerWhatWasShown(&TutorialPlayers::offersPickUp);
    pickUp();
  }
  if (taskNo != kSwimming) {
    if (const int slot = inventoryButtons(*this, gui, inventory); debounced(slot != 0)) switchSlot(slot);
  }
  if (offersEat() && pressed(Action::Eat)) eat();
}

void TutorialPlayers::craft() {
  sounds.craft();
  // Before the craft, which destroys the object.
  if (tempOBJ->name == itemRow(ItemId::Metal).name) accomplished(kCrafting);
  tempScript->combineServer();
  clearOffer();
  energyAmount -= actionCost;
}

void TutorialPlayers::drop() {
  energyAmount -= actionCost;
  clearOffer();
  sounds.drop();
  const Ref<SceneObject> item = inventory.inHand();
  scriptOf(item).action(TutorialTriggerObject::kDrop);
  inventory.inHand() = nullptr;
  letGoReach.begin<TutorialTriggerObject>(object(), item, touching);
  // The hand is empty now, and is offered what the creature still touches, or else what it has just let go.
  guiEat = false;
  canPickup = false;
  offerWhatIsStillTouched();
}

void TutorialPlayers::checkLetGoReach() {
  const Ref<SceneObject> left = letGoReach.ended<TutorialTriggerObject>(object(), touching);
  if (!left || tempOBJ != left) return;
  canPickup = false;
  clearOffer();
  offerWhatIsStillTouched();
}

void TutorialPlayers::pickUp() {
  energyAmount -= actionCost;
  sounds.pickUp();
  if (!isMineToTake()) return;
  if (itemIs(tempOBJ->name, kUnlocksPage) && !tempScript->pageRead) {
    if (staticV().pagesFound < StaticV::pagesMax) staticV().pagesFound += 1;
    accomplished(kPages);
  }
  // Held, it touches nothing, and let go it is touched anew.
  std::erase_if(touching, [&](const Ref<SceneObject>& touched) { return touched.get() == tempOBJ.get(); });
  letGoReach.forget(*tempOBJ);
  tempScript->HideStatus(0);
  inventory.inHand() = tempOBJ;
  tempScript->action(TutorialTriggerObject::kPickUp);
}

void TutorialPlayers::switchSlot(int slot) {
  inventory.itemActive = slot;
  sounds.switchTo(slot);
  if (inventory.stowed()) scriptOf(inventory.stowed()).HideStatus(1);
  if (inventory.inHand()) scriptOf(inventory.inHand()).HideStatus(0);
  // A beginner swims to the object first and frees a hand second, and should not have to come at it again.
  if (tempOBJ) offer(*tempOBJ);
}

void TutorialPlayers::eat() {
  tempScript->action(TutorialTriggerObject::kEat);
  guiEat = false;
  clearOffer();
  energyAmount += seaweedAmount;
  sounds.randomEat(random());
  accomplished(kEating);
}

}  // namespace zul
