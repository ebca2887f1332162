#pragma once

#include <optional>

#include "engine/net/identity.h"
#include "engine/scene/animation.h"
#include "game/world/item_state.h"
#include "game/world/items.h"

namespace zul {

class Network;
class pauseMenu;

// A networked pickup or food. Players send their actions to all peers and every copy applies them by itself; only
// the server creates and destroys these objects. What an object does beyond being carried depends on its name.
class TriggerObject : public GameScript, public ItemState {
 public:
  // The codes of the call "action".
  enum Action : int { kPickUp = 2, kDrop = 3 };

  // The results of recipe slots 1 to 3.
  std::array<const Template*, 3> combinedOBJ{};
  const Template* coinS = nullptr;
  const Template* coinG = nullptr;
  Ref<Animation> chestAnimation;

  // A mine's armed marker, its blast and its contact sphere.
  Ref<SceneObject> objEffect;
  Ref<SceneObject> objEffect2;
  Ref<Collider> colliderSphere;
  // The mine is armed.
  bool effectActive = false;

  void declareCalls(RemoteCalls& calls) override;
  void onEnable() override;
  void onFirstFrame() override;
  void onLateFrame() override { keepOutOfTheFloor(object()); }
  void onContactEnter(SceneObject& other) override;
  void onContactLeave(SceneObject& other) override;
  void onPlayerConnected(PlayerId player) override;

  // Tell all peers.
  void hideOBJ();
  void showOBJ();
  // Frees the object where it is, because its carrier is about to be destroyed.
  void release();

  // A partner that is carried, or about to be, is none.
  bool hasPartner() const;
  // Asks all peers for the craft, if the local player is touching this object. Returns whether it did.
  bool combine();

  Routine mineDeactivate();

  // Whether this peer checks where a call from that sender puts things. The host shows each creature one hop late and
  // the sender its own at once; another client can show one seconds late, and takes only what the host passed on.
  static bool judgesPlaces(const Network& network, const Sender& sender);

  // The script of `object` if that is an armed mine, or null.
  static TriggerObject* armedMine(const SceneObject& object);

 private:
  // A pick-up by a carrier that this peer has not seen touching the object. It waits for the carrier's copy, which
  // lags behind, to arrive; what is said about the object meanwhile is kept here.
  struct Handover {
    Ref<SceneObject> carrier;
    Pose pose;
    bool poseIsLocal = false;
    // For `HideStatus`, when the object changes hands.
    std::optional<int> hideStatus;
  };

  void action(int ActionStatus, IdentityId viewid, Vec3 pos, Quat rot);
  void actionLocal(IdentityId viewid, Vec3 pos, Quat rot);
  void setItem(IdentityId viewid, Vec3 pos, Quat rot, int hs);
  void setItemLocal(IdentityId viewid, Vec3 pos, Quat rot, int hs);
  void setPosition(Vec3 pos, Quat rot);
  void HideStatus(int hideStatus);
  // Whether the call "HideStatus" counts from that player.
  bool mayHideOrShow(PlayerId sender, int hideStatus) const;
  // Whether that player's living creature is near enough to have touched the object.
  bool isWithinReach(PlayerId player) const;
  SceneObject* findCarrier(IdentityId viewid) const;
  void beginHandover(const Handover& handover);
  Routine awaitCarrier();
  void attach(const Handover& handover);
  void drop(const SceneObject* carrier, const Pose& pose);
  void setFree();
  Routine updateJoiner(PlayerId player);

  void forgetPartner();
  void leavePairs();
  void combineServer();
  void randomExpDrop();

  void actionEat();
  Routine mineActivate();
  // Whether a creature or a predator is near enough to have touched this mine on the sender's peer.
  bool isTouchedNear(const Sender& sender) const;
  void setMine();
  void shapeMine(float radius, float markerHeight);
  void check();
  void chanceCraftPage();
  void checkPosition();
  Routine checkPositionOnceMore();

  Ref<SceneObject> Parent;
  Ref<pauseMenu> PauseMenu;
  bool isServer = false;
  bool droppedExp = false;
  Vec3 startingPos;
  Vec3 previousPosition;
  Handover handover_;
  RoutineHandle handoverWait_;
  // Counts the pick-ups, so that an arming which one of them cut short ends there.
  int pickUps_ = 0;
  // A mine that this peer saw dropped, and that has not armed, been taken or been hit since.
  bool awaitsArming_ = false;
  // A mine that lies where this peer saw it dropped.
  bool liesDropped_ = false;
};

}  // namespace zul
