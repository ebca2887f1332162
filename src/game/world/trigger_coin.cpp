/*
 * Gives a coin its short life: it can be collected after a second, chimes and vanishes at the
 * local player's touch, and otherwise disappears when its time is up.
 */
#include "game/world/trigger_coin.h"

#include "engine/audio/audio_source.h"

namespace zul {

void TriggerCoin::onFirstFrame() {
  start(live());
}

void TriggerCoin::onContactEnter(SceneObject& other) {
  if (other.name == kLocalPlayerName) start(collect());
}

Routine TriggerCoin::live() {
  co_await seconds(1);
  triggerCol->setEnabled(true);
  if (isTutorial) co_return;
  // With the first second this makes 35 in all.
  co_await seconds(34);
  object().destroy();
}

// The coin stays, unseen, for as long as it chimes.
Routine TriggerCoin::collect() {
  // Switched off first, so that another contact cannot start a second collection.
  triggerCol->setEnabled(false);
  triggerCol2->setEnabled(false);
  model->setActive(false);
  // With both colliders off, the body would otherwise fall through the floor while it chimes.
  object().get<RigidBody>()->kinematic = true;
  object().get<AudioSource>()->play();
  co_await seconds(0.7);
  object().destroy();
}

}  // namespace zul
