#include "engine/net/network.h"
#include "game/world/trigger_object.h"

namespace zul {

bool TriggerObject::hasPartner() const {
  const auto liesFree = [](const TriggerObject* item) {
    return item && item->actionStatus == kFree && !item->handoverWait_.running();
  };
  return liesFree(this) && tempOBJCombine && liesFree(tempOBJCombine->get<TriggerObject>());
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
