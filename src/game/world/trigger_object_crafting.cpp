#include "engine/net/network.h"
#include "game/world/trigger_object.h"

namespace zul {

bool TriggerObject::hasPartner() const {
  const auto liesFree = [](const TriggerObject* item) {
    return item && item->actionStatus == kFree && !item->handoverWait_.running();
  };
  return liesFree(this) && tempOBJCombine && liesFree(tempOBJCombine->get<TriggerObject>());
}

void TriggerObject::forgetPartner() {
  isCombineMix = 0;
  tempOBJCombine = nullptr;
}

// Being picked up ends its contacts silently. Its pairs must not come back to life when it is dropped somewhere else.
void TriggerObject::leavePairs() {
  forgetPartner();
  scene().forEachRunning<TriggerObject>([&](TriggerObject& other) {
    if (other.tempOBJCombine.get() == &object()) other.forgetPartner();
  });
}

bool TriggerObject::combine() {
  if (!hasPartner() || !tempOBJ || tempOBJ->name != kLocalPlayerName) return false;
  identity().call("combineServer", To::All);
  return true;
}

void TriggerObject::combineServer() {
  if (!hasPartner()) return;
  randomExpDrop();
  if (!isServer) return;
  SceneObject& partner = *tempOBJCombine;
  if (const Template* result = combinedOBJ[isCombineMix - 1]) network().create(result, partner.pose(), kWorldGroup);
  network().destroy(partner);
  network().destroy(object());
}

// Two rolls, each gold two times in seven, silver four times, and once nothing.
void TriggerObject::randomExpDrop() {
  if (std::exchange(droppedExp, true)) return;
  for (const float height : {0.0f, 1.0f}) {
    const int roll = random().integer(1, 8);
    if (roll < 7) create(roll <= 2 ? coinG : coinS, {object().position() + kUp * height, object().rotation()});
  }
}

}  // namespace zul
