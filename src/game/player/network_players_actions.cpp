#include <algorithm>
#include <tuple>

#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/gui/screen_element.h"
#include "engine/render/camera.h"
#include "game/ingame/pause_menu.h"
#include "game/player/action_buttons.h"
#include "game/player/network_players.h"
#include "game/player/save_and_load.h"
#include "game/world/trigger_object.h"

namespace zul {
namespace {

// By the name of the food's holder.
constexpr std::pair<const char*, const char*> kMealQuests[] = {{"FishCracker(Clone)", "Munch on a fish cracker."},
                                                               {"Cake(Clone)", "Munch on cake."},
                                                               {"FishFlakes(Clone)", "Munch on fish food."},
                                                               {"FishPellets(Clone)", "Munch on fish food."}};

}  // namespace

void NetworkPlayers::offer(SceneObject& other) {
  if (other.tag == kFoodTag && !inventory.inHand()) {
    tempScriptSeaweed = other.get<TriggerObject>();
    effectHit->setActive(false);
  } else if (other.tag == kPickupTag && !inventory.full()) {
    clearEatOffer();
    tempOBJ = other;
    if (inventory.hasHandFor(other)) {
      tempScript = other.get<TriggerObject>();
      if (tempScript && isMineToTake(*tempScript)) canPickup = true;
    }
    effectHit->setActive(false);
  }
}

void NetworkPlayers::onContactLeave(SceneObject& other) {
  if (!touchesFind(sight.get(), other)) leaveItem(other);
}

void NetworkPlayers::onSeenLeave(SceneObject& item) {
  if (!touchesFind(&object(), item)) leaveItem(item);
}

void NetworkPlayers::leaveItem(SceneObject& other) {
  if (!isMine || (other.tag != kFoodTag && other.tag != kPickupTag)) return;
  std::erase_if(touching, [&](const Ref<SceneObject>& item) { return !item || item.get() == &other; });
  canPickup = false;
  clearEatOffer();
  clearPickupOffer();
  effectHit->setActive(false);
  if (!defeated) offerWhatIsStillTouched();
}

// Leaving one thing is no reason to stop offering a neighbour that the creature still touches: each is offered again
// in the order it was touched, as though the one left had never been.
void NetworkPlayers::offerWhatIsStillTouched() {
  const auto stillTouched = [&](const SceneObject& item) {
    const auto* script = item.get<TriggerObject>();
    return item.active() && script && (item.tag == kFoodTag || isMineToTake(*script)) &&
           stillTouches(object(), item, letGoReach);
  };
  for (const Ref<SceneObject>& item : touching) {
    if (item && stillTouched(*item)) offer(*item);
  }
}

void NetworkPlayers::offerWhatIsInSight() {
  const Vec3 eye = object().position();
  if (!tempOBJ || !tempScript || &tempScript->object() != tempOBJ.get() || isOfferInSight()) {
    return;
  }
  for (const Ref<SceneObject>& item : touching) {
    if (!item || item == tempOBJ || item->tag != kPickupTag || !item->active() ||
        !stillTouches(object(), *item, letGoReach))
      continue;
    const auto* script = item->get<TriggerObject>();
    if (script && isMineToTake(*script) && script->isInSightOf(*item, eye)) {
      offer(*item);
      return;
    }
  }
}

void NetworkPlayers::clearEatOffer() {
  tempScriptSeaweed = nullptr;
}

void NetworkPlayers::clearPickupOffer() {
  tempOBJ = nullptr;
  tempScript = nullptr;
}

// It is free, and this creature touched it last.
bool NetworkPlayers::isMineToTake(const TriggerObject& item) const {
  return item.actionStatus == TriggerObject::kFree && item.tempOBJ.get() == &object();
}

// What lies behind a wall can be within reach, but is not offered.
bool NetworkPlayers::canHandle() const {
  return !waitAction && tempOBJ && tempScript && &tempScript->object() == tempOBJ.get() &&
         inventory.hasHandFor(*tempOBJ) && isOfferInSight();
}

// Asked several times a frame, of the same thing from the same place.
bool NetworkPlayers::isOfferInSight() const {
  const std::uint64_t frame = engine().clock().frame;
  if (offerSight.frame != frame || offerSight.item != tempOBJ || offerSight.eye != object().position()) {
    offerSight = {frame, tempOBJ, object().position(), tempScript->isInSightOf(*tempOBJ, object().position())};
  }
  return offerSight.inSight;
}

bool NetworkPlayers::offersCraft() const {
  return canHandle() && tempScript->isCombineMix != 0 && tempScript->actionStatus == TriggerObject::kFree &&
         tempScript->hasPartner();
}

bool NetworkPlayers::offersPickUp() const {
  return canHandle() && canPickup && isMineToTake(*tempScript) && !tempScript->effectActive;
}

SceneObject* NetworkPlayers::offeredPickup() const {
  return tempScript && (offersPickUp() || offersCraft()) ? &tempScript->object() : nullptr;
}

// What the player would take stays whole, even where it stands between the camera and the creature. It is named once
// the frame's contacts, steps and waits have settled the offer, as the buttons are about to be drawn.
void NetworkPlayers::onLateFrame() {
  offerShown = std::exchange(offerNamed, offeredPickup());
  cameraObj->get<Camera>()->keptWhole = offerNamed;
}

// The last thing touched is offered, so a contact that begins in the frame of a press changes the offer before the
// player can have seen it. The press meant what was shown, and takes that while it is still there for the taking.
void NetworkPlayers::offerWhatWasShown(bool (NetworkPlayers::*offers)() const) {
  const Ref<SceneObject> shown = offerShown;
  if (!shown || shown == tempOBJ || !shown->active()) return;
  // In a cluster the sight goes on to what the creature now comes over, and what was shown is still drawn touching.
  const bool touched =
      std::ranges::find(touching, shown) != touching.end() && stillTouches(object(), *shown, letGoReach);
  if (!touched && !inSightOf(object(), *shown)) return;
  auto* script = shown->get<TriggerObject>();
  if (!script || !isMineToTake(*script)) return;
  const auto now = std::tuple(tempOBJ, tempScript, canPickup);
  tempOBJ = shown;
  tempScript = script;
  canPickup = true;
  if (!(this->*offers)()) std::tie(tempOBJ, tempScript, canPickup) = now;
}

bool NetworkPlayers::offersEat() const {
  return foodOnOffer() != nullptr;
}

// The food touched last, grown and in sight: food behind a wall, seen beyond the creature, is not offered. Where that
// is growing back, or a find took its place and is not offered after all, the food that the creature touched latest
// among those it still touches that can be eaten, so that a creature drawn touching grown food is not left with
// nothing offered.
TriggerObject* NetworkPlayers::foodOnOffer() const {
  if (waitAction) return nullptr;
  const auto edible = [&](const TriggerObject& food) {
    return food.canEat && food.isInSightOf(food.object(), object().position());
  };
  if (tempScriptSeaweed && edible(*tempScriptSeaweed)) return tempScriptSeaweed.get();
  if (inventory.inHand() || (!tempScriptSeaweed && (offersPickUp() || offersCraft()))) return nullptr;
  for (auto item = touching.rbegin(); item != touching.rend(); ++item) {
    if (!*item || (*item)->tag != kFoodTag || !(*item)->active() || !stillTouches(object(), **item, letGoReach))
      continue;
    if (auto* food = (*item)->get<TriggerObject>(); food && edible(*food)) return food;
  }
  return nullptr;
}

void NetworkPlayers::onGui(Gui& gui) {
  if (!staticV().showGUI || defeated || PauseMenu->loadingBook) return;
  gui.setSkin(skin);
  if (offersCraft() && actionButton(*this, gui, Action::Craft)) {
    offerWhatWasShown(&NetworkPlayers::offersCraft);
    craft();
  }
  if (!waitAction && inventory.inHand() && actionButton(*this, gui, Action::Drop)) drop();
  if (offersPickUp() && actionButton(*this, gui, Action::PickUp)) {
    offerWhatWasShown(&NetworkPlayers::offersPickUp);
    pickUp();
  }
  const int slot = inventoryButtons(*this, gui, inventory);
  if (slot != 0 && inventoryWait) switchSlot(slot);
  if (offersEat() && actionButton(*this, gui, Action::Eat)) eat();
}

void NetworkPlayers::craft() {
  sounds.craft();
  if (tempScript->combine()) {
    staticV().energyAmount -= actionCost;
    PauseMenu->questCompleted("Craft any object.");
  }
  clearPickupOffer();
  start(actionWait());
}

void NetworkPlayers::drop() {
  staticV().energyAmount -= actionCost;
  clearPickupOffer();
  sounds.drop();
  if (itemIs(inventory.inHand()->name, kArmsWhenDropped)) notice("actives in 3 seconds.. RUN !");
  const Ref<SceneObject> item = inventory.inHand();
  letGo(inventory.inHand());
  letGoReach.begin<TriggerObject>(object(), item, touching);
  // The hand is empty now, and is offered what the creature still touches, or else what it has just let go.
  canPickup = false;
  clearEatOffer();
  offerWhatIsStillTouched();
  start(actionWait());
}

void NetworkPlayers::checkLetGoReach() {
  const Ref<SceneObject> left = letGoReach.ended<TriggerObject>(object(), touching);
  if (!left || tempOBJ != left) return;
  canPickup = false;
  clearPickupOffer();
  offerWhatIsStillTouched();
}

void NetworkPlayers::letGo(Ref<SceneObject>& slot) {
  const Ref<SceneObject> item = std::exchange(slot, nullptr);
  if (!item) return;
  const Vec3 resting = item->get<TriggerObject>()->setDown(*item, object());
  item->get<Identity>()->call("action", To::All, int{TriggerObject::kDrop}, viewId, resting, item->rotation());
}

void NetworkPlayers::dropItems() {
  remoteShowItems();
  for (Ref<SceneObject>& slot : inventory.item) letGo(slot);
  clearPickupOffer();
}

void NetworkPlayers::remoteShowItems() {
  for (const Ref<SceneObject>& item : inventory.item) {
    if (item) item->get<TriggerObject>()->showOBJ();
  }
}

// The object goes to the hold at once, wherever it was touched.
void NetworkPlayers::pickUp() {
  SceneObject& item = *tempOBJ;
  // Held, it touches nothing, and let go it is touched anew.
  std::erase_if(touching, [&](const Ref<SceneObject>& touched) { return touched.get() == &item; });
  letGoReach.forget(item);
  collectSpecial(*tempScript);
  tempScript->showOBJ();
  inventory.inHand() = item;
  const Pose hold = tempScript->hold();
  const Vec3 position = object().matrix() * Vec4(hold.position, 1);
  const Quat rotation = object().rotation() * hold.rotation;
  tempScript->identity().call("action", To::All, int{TriggerObject::kPickUp}, viewId, position, rotation);
  start(setLocal(item));
  canPickup = false;
  staticV().energyAmount -= actionCost;
  PauseMenu->questCompleted(inventory.count(itemRow(ItemId::BoomBox).name) == 2 ? "Surround sound BoomBoxes."
                                                                                : item.name + "  ");
  sounds.pickUp();
  start(actionWait());
}

void NetworkPlayers::collectSpecial(const TriggerObject& item) {
  StaticV& state = staticV();
  if (itemIs(item.object().name, kGivesCompass)) {
    state.hasCompass = state.rank;
    compass->setEnabled(true);
    notice("Compass Collected");
    save->save(SaveGroup::Progress);
  } else if (itemIs(item.object().name, kUnlocksPage) && !item.pageRead) {
    if (state.pagesFound >= StaticV::pagesMax) return notice("Max pages found for this version!");
    state.pagesFound += 1;
    notice("Captains Log page unlocked");
    save->save(SaveGroup::Progress);
  }
}

// The other peers saw the creature a moment earlier on its way, so their grip is off until they are told the true one.
Routine NetworkPlayers::setLocal(Ref<SceneObject> item) {
  co_await seconds(0.5);
  if (!item || item->parent() != &object()) co_return;
  item->get<Identity>()->call("actionLocal", To::All, viewId, item->get<TriggerObject>()->grip(*item),
                              item->localRotation());
}

void NetworkPlayers::switchSlot(int slot) {
  constexpr float kFastestForSwitching = 0.3f;
  start(InventoryWait());
  if (glm::length(velocity) >= kFastestForSwitching) return;
  inventory.itemActive = slot;
  sounds.switchTo(slot);
  if (inventory.stowed()) inventory.stowed()->get<TriggerObject>()->hideOBJ();
  if (inventory.inHand()) inventory.inHand()->get<TriggerObject>()->showOBJ();
  // What the creature touches was offered to the hand it had then; the other hand is offered it now.
  canPickup = false;
  clearEatOffer();
  clearPickupOffer();
  offerWhatIsStillTouched();
}

void NetworkPlayers::eat() {
  tempScriptSeaweed = foodOnOffer();
  const SceneObject* holder = tempScriptSeaweed->object().parent();
  tempScriptSeaweed->identity().call("actionEat", To::All);
  for (const auto& [holderName, quest] : kMealQuests) {
    if (holder && holder->name == holderName) PauseMenu->questCompleted(quest);
  }
  // The offer stays, hidden while the food grows back: a creature that stays there is offered it again then.
  staticV().energyAmount += seaweedAmount;
  notice(sounds.randomEat(random()));
  PauseMenu->questCompleted("Munch on seaweed.");
}

}  // namespace zul
