#include "engine/audio/audio_source.h"
#include "engine/net/network.h"
#include "game/player/network_players.h"
#include "game/world/trigger_object.h"

namespace zul {

void TriggerObject::hideOBJ() {
  identity().call("HideStatus", To::All, 1);
}

void TriggerObject::showOBJ() {
  identity().call("HideStatus", To::All, 0);
}

void TriggerObject::HideStatus(int hideStatus) {
  if (handoverWait_.running()) handover_.hideStatus.reset();
  ItemState::HideStatus(hideStatus);
}

// What is carried, or about to be, only its carrier's owner hides or shows. A free object is shown by whoever picks
// it up, and the host shows what it frees when a carrier is gone.
bool TriggerObject::mayHideOrShow(PlayerId sender, int hideStatus) const {
  if (hideStatus != 0 && hideStatus != 1) return false;
  if (sender == kHost) return true;
  const SceneObject* carrier = nullptr;
  if (handoverWait_.running()) {
    carrier = handover_.carrier.get();
  } else if (actionStatus == kCarried) {
    carrier = object().parent();
  }
  if (!carrier) return hideStatus == 0;
  const auto* identity = carrier->get<Identity>();
  return identity && identity->owner() == sender;
}

// Only a creature carries, and food is never carried.
SceneObject* TriggerObject::findCarrier(IdentityId viewid) const {
  const Identity* found = network().find(viewid);
  return found && found->object().get<NetworkPlayers>() && object().tag != kFoodTag ? &found->object() : nullptr;
}

void TriggerObject::action(int ActionStatus, IdentityId viewid, Vec3 pos, Quat rot) {
  SceneObject* carrier = findCarrier(viewid);
  if (!carrier) return;
  if (ActionStatus == kDrop) drop(carrier, {pos, rot});
  if (ActionStatus != kPickUp || effectActive) return;
  if (tempOBJ == carrier) {
    handoverWait_.stop();
    attach({carrier, {pos, rot}});
  } else {
    beginHandover({carrier, {pos, rot}});
  }
}

// The carrier's own peer says where exactly the object sits in its grip.
void TriggerObject::actionLocal(IdentityId viewid, Vec3 pos, Quat rot) {
  SceneObject* carrier = findCarrier(viewid);
  if (!carrier) return;
  if (handoverWait_.running()) {
    if (handover_.carrier == carrier) handover_ = {carrier, {pos, rot}, true, handover_.hideStatus};
  } else if (object().parent() == carrier) {
    object().setLocalPose({pos, rot});
    tempOBJ = nullptr;
  } else if (actionStatus == kFree && !effectActive) {
    // This peer joined just too late for the pick-up itself.
    beginHandover({carrier, {pos, rot}, true});
  }
}

void TriggerObject::setItem(IdentityId viewid, Vec3 pos, Quat rot, int hs) {
  if (SceneObject* carrier = findCarrier(viewid)) beginHandover({carrier, {pos, rot}, false, hs});
}

void TriggerObject::setItemLocal(IdentityId viewid, Vec3 pos, Quat rot, int hs) {
  if (SceneObject* carrier = findCarrier(viewid)) beginHandover({carrier, {pos, rot}, true, hs});
}

// Sent where the host freed the object. A peer that has since seen it picked up keeps it in its new carrier's grip.
void TriggerObject::setPosition(Vec3 pos, Quat rot) {
  if (actionStatus == kCarried) return;
  object().setPose({pos, rot});
}

void TriggerObject::beginHandover(const Handover& handover) {
  ++pickUps_;
  handover_ = handover;
  handoverWait_.stop();
  handoverWait_ = start(awaitCarrier());
}

Routine TriggerObject::awaitCarrier() {
  co_await seconds(0.5);
  if (handover_.carrier) {
    attach(handover_);
  } else if (actionStatus == kFree) {
    release();
  }
}

void TriggerObject::attach(const Handover& handover) {
  SceneObject& self = object();
  const bool wasFree = actionStatus == kFree;
  ++pickUps_;
  awaitsArming_ = liesDropped_ = false;
  setCarried(true);
  leavePairs();
  tempOBJ = handover.carrier;
  self.setParent(handover.carrier.get());
  handover.poseIsLocal ? self.setLocalPose(handover.pose) : self.setPose(handover.pose);
  // Distance may have culled the object on this peer, and nothing looks at that again while it is carried.
  ItemState::HideStatus(handover.hideStatus.value_or(hidden ? 1 : 0));

  if (itemIs(self.name, kUnlocksPage) && handover.carrier->name == kLocalPlayerName) pageRead = true;
  if (itemIs(self.name, kPlaysWhileCarried) && wasFree) self.get<AudioSource>()->play();
}

void TriggerObject::drop(const SceneObject* carrier, const Pose& pose) {
  const bool cancelsHandover = handoverWait_.running() && handover_.carrier.get() == carrier;
  if (cancelsHandover) handoverWait_.stop();
  if (itemIs(object().name, kArmsWhenDropped)) {
    liesDropped_ = true;
    awaitsArming_ = !effectActive;
  }
  // A peer that missed the pick-up, as a newcomer can, would otherwise keep the object at its old place for good.
  if (actionStatus != kCarried && !cancelsHandover) return object().setPose(pose);

  object().setParent(Parent.get());
  object().setPose(pose);
  setFree();
  tempOBJ = nullptr;
  if (itemIs(object().name, kArmsWhenDropped) && !effectActive) identity().call("mineActivate", To::All);
}

void TriggerObject::release() {
  // When the whole scene goes, the parent has gone first and there is nothing to save.
  if (!Parent) return;
  // Where it would have been let go, beside the carrier, which is still there. A free object whose pick-up found no
  // carrier has none, and stays where it lies.
  const SceneObject* carrier = object().parent();
  const bool carried = carrier && carrier != Parent.get();
  const Vec3 letGo = carried ? Vec3(carrier->matrix() * Vec4(letGoPlace() + liftOf(object()), 1)) : object().position();
  object().setParent(Parent.get());
  object().setPosition(letGo);
  setFree();
  tempOBJ = nullptr;
  ItemState::HideStatus(0);
  if (!isServer) return;
  // Each peer saw the carrier at a slightly different place, and a newcomer may not have seen it carry at all.
  identity().call("setPosition", To::Others, object().position(), object().rotation());
  showOBJ();
}

void TriggerObject::setFree() {
  setCarried(false);
  if (itemIs(object().name, kPlaysWhileCarried)) object().get<AudioSource>()->pause();
}

}  // namespace zul
