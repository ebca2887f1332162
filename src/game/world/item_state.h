#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "game/common/game_script.h"

namespace zul {

// What a world object is and does by itself, in a match and in the tutorial alike: it is free or carried, shown or
// hidden, and if it is food it is eaten and grows back.
struct ItemState {
  enum ActionStatus : int { kFree, kCarried };

  // The visible part.
  Ref<SceneObject> hideObject;
  // Off while the object is carried.
  std::vector<Ref<Collider>> collider;
  // The creature that last came into contact while the object was free.
  Ref<SceneObject> tempOBJ;
  // The craft partner, and the recipe slot that it selects; 0 for none.
  Ref<SceneObject> tempOBJCombine;
  int isCombineMix = 0;
  int actionStatus = kFree;
  bool hidden = false;
  // This page has already counted for the local player.
  bool pageRead = false;

  bool canEat = false;
  // Pellets shrink upwards, to the surface; other food shrinks into the floor.
  bool pellets = false;
  // One of the sixteen waits of a regrowth, and the value that it returns to afterwards.
  float growTime = 1;
  float growTimeOrigional = 1;

  // Where a carrier holds the object, in the carrier's space: ahead of any creature's nose, so that it hides none of
  // the creature from the follow camera, and high enough that the creature hides little of it while level.
  static constexpr float kHoldAhead = 1;
  static constexpr float kHoldLift = 0.6f;
  // What is let go sinks by up to this much, until it meets something solid: from the hold to a creature's belly, so
  // that it can be set down on the floor, and on a rug there.
  static constexpr float kSetDown = kHoldLift + 0.55f;

  // Set for a weapon: the height of its origin in the hold, so that its blade is level with what it is for.
  std::optional<float> holdHeight;

  void rememberToucher(const SceneObject& self, SceneObject& other);
  // The near side of the body is `kHoldAhead` in front of the carrier's middle, its underside `kHoldLift` above, and
  // it faces the way that the carrier faces.
  Pose hold() const;
  // Where the object comes to rest when it is let go from its present pose: up to `kSetDown` lower.
  Vec3 setDown(const SceneObject& self) const;
  // Nothing solid but the object and its craft partner stands between `eye` and the nearest part of its body, the
  // first collider, or the top of that part, or the body's middle.
  bool isInSightOf(const SceneObject& self, Vec3 eye) const;
  void setCarried(bool carried);
  // 1 hides and 0 shows; any other value does nothing.
  void HideStatus(int hideStatus);
  // Starts the bites and the regrowth on `script`, which owns this state, if the food is edible.
  void beEaten(GameScript& script);

 private:
  Routine eat(GameScript* script);
  Routine grow(GameScript* script);
  void showQuarters(int quarters);
};

}  // namespace zul
