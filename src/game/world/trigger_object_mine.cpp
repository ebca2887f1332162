#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/net/network.h"
#include "game/world/trigger_object.h"

namespace zul {

TriggerObject* TriggerObject::armedMine(const SceneObject& object) {
  TriggerObject* mine = itemIs(object.name, kArmsWhenDropped) ? object.get<TriggerObject>() : nullptr;
  return mine && mine->effectActive ? mine : nullptr;
}

void TriggerObject::onEnable() {
  if (objEffect2) objEffect2->setActive(false);
}

namespace {

// The armed sphere and the largest body that can touch it.
constexpr float kArmedReach = 8;
// How far a copy on this peer can trail the creature or predator itself; see the carrying calls.
constexpr float kTrail = 20;

}  // namespace

bool TriggerObject::isTouchedNear(const Sender& sender) const {
  if (!judgesPlaces(network(), sender)) return true;
  const auto near = [this](const Ref<SceneObject>& toucher) {
    return glm::distance(toucher->position(), object().position()) <= kArmedReach + kTrail;
  };
  return std::ranges::any_of(scene().findAllTagged(kPlayerTag), near) ||
         std::ranges::any_of(scene().findAllTagged(kEnemyTag), near);
}

// The wait is the player's chance to swim clear. Every peer that sees the drop sends this, and only a mine that lies
// free from its drop to the end of the wait, still waiting to arm, arms: a peer's call can come after the next pick-up,
// or after the first call has armed it and something has set it off, and a mine that has gone off stays disarmed.
Routine TriggerObject::mineActivate() {
  if (!colliderSphere || actionStatus != kFree) co_return;
  const int pickUps = pickUps_;
  const auto stillArming = [&] { return pickUps_ == pickUps && awaitsArming_; };
  co_await seconds(2);
  if (!stillArming()) co_return;
  object().get<AudioSource>()->play();
  co_await seconds(1.1f);
  if (stillArming()) setMine();
}

// A carried mine is never armed.
void TriggerObject::setMine() {
  if (!colliderSphere || actionStatus != kFree) return;
  awaitsArming_ = false;
  // A newcomer learns of an armed mine from the host alone, and must still be able to report a hit on it.
  liesDropped_ = true;
  effectActive = true;
  shapeMine(2.5f, 0.41f);
}

Routine TriggerObject::mineDeactivate() {
  if (!colliderSphere) co_return;
  awaitsArming_ = false;
  effectActive = false;
  co_await seconds(4);
  effectActive = false;
  objEffect2->setActive(false);
  shapeMine(0.8f, 0.19f);
}

// The marker's z axis points up, out of the mine.
void TriggerObject::shapeMine(float radius, float markerHeight) {
  colliderSphere->setRadius(radius);
  const Vec3 marker = objEffect->localPosition();
  objEffect->setLocalPosition({marker.x, marker.y, markerHeight});
  objEffect->setActive(effectActive);
}

}  // namespace zul
