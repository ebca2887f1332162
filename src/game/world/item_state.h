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
  // Where its model is, in its own space, for what one's own creature is drawn over; unset where its sight has no
  // reach to meet, as for food that drifts.
  std::optional<Collider::Shape> body;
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

  // Where a carrier holds the object, in the carrier's space: at its left side and ahead of its middle, clear of the
  // widest creature, so that from behind, close up or far, level or diving, neither hides the other, and low enough
  // that the name label above the creature stays clear of it and a large piece stays in the picture. The left, for
  // the action buttons stand down the right edge of the screen, where close up a piece held at the right sat under
  // them; the left edge has only a few small icons at the top. Far enough ahead that close up much of a small find
  // is in the picture rather than beyond its edge.
  static constexpr float kHoldAside = 2.2f;
  static constexpr float kHoldAhead = 1.8f;
  static constexpr float kHoldTop = 0.2f;
  // A long piece reaches back at most this far, past the tail, so that close up it passes beside the camera rather
  // than behind the creature.
  static constexpr float kHoldBack = -1.5f;
  // A weapon, or a thing of no body, is held in front of the creature: the near side of the body this far ahead of
  // its middle and the underside this far above. What is let go sinks from where it was held by up to `kSetDown`,
  // until it meets something solid, so that it can be set down on the floor, and on a rug there; a piece held half
  // in the floor, or wholly, as beside a creature close over it that dives, comes up onto it.
  static constexpr float kFrontAhead = 1;
  static constexpr float kFrontLift = 0.6f;
  static constexpr float kSetDown = kFrontLift + 0.55f;

  // Set for a weapon: the height of its origin in front of the carrier, where it is held and strikes, so that its
  // blade is level with what it is for.
  std::optional<float> holdHeight;

  void rememberToucher(const SceneObject& self, SceneObject& other);
  // The creature that touches the object as `other` comes into contact, or null: a creature, or one's own by its sight.
  static SceneObject* toucherOf(SceneObject& other);
  // The creature that stops touching `self` as `other` leaves it, or null: one's own touches by its body and by its
  // sight, and has left once neither does.
  static SceneObject* leaverOf(const SceneObject& self, SceneObject& other);
  // The body's right side is `kHoldAside` to the left of the carrier's middle, its top `kHoldTop` above, and the
  // middle of its length `kHoldAhead` in front; it faces the way that the carrier faces. A weapon is held in front.
  Pose hold() const;
  // Where the origin goes in front of the carrier, in its space, for a weapon or a thing of no body.
  Vec3 inFront() const;
  // Where the origin is, in the carrier's space, as it is let go: where it was seen held, so that it comes down where
  // the player put it.
  Vec3 letGoPlace() const { return hold().position; }
  // Where the object comes to rest when the carrier lets it go: from where it was held, up to `kSetDown` lower, or on
  // the first solid below its top or the carrier's middle, whichever is higher.
  Vec3 setDown(const SceneObject& self, const SceneObject& carrier) const;
  // No wall but the object and its craft partner stands between `eye` and the nearest part of its body, the first
  // collider, or the top of that part, or the body's middle. A swimmer in between, such as a predator circling as it
  // bites, hides nothing.
  bool isInSightOf(const SceneObject& self, Vec3 eye) const;
  void setCarried(bool carried);
  // Once a frame while carried and shown, but for a weapon. Held close over the floor, and more so diving, a piece
  // would lie in the floor and out of sight: it rises out of the fixed solid below it, and comes back down to the grip
  // as it clears it. What is let go comes down from the hold all the same.
  void keepOutOfTheFloor(SceneObject& self);
  // Where the carrier grips the object, in its space, without what `keepOutOfTheFloor` adds: what the other peers
  // are told.
  // What it adds; a grip set since the last lift, by a pick-up or a call, is taken as it is.
  Vec3 liftOf(const SceneObject& self) const { return self.localPosition() == lifted_ ? lift_ : Vec3(0); }
  Vec3 grip(const SceneObject& self) const { return self.localPosition() - liftOf(self); }
  // 1 hides and 0 shows; any other value does nothing.
  void HideStatus(int hideStatus);
  // Starts the bites and the regrowth on `script`, which owns this state, if the food is edible.
  void beEaten(GameScript& script);

 private:
  Routine eat(GameScript* script);
  Routine grow(GameScript* script);
  void showQuarters(int quarters);

  // What `keepOutOfTheFloor` added to the grip, in the carrier's space, and where that put the object.
  Vec3 lift_{0};
  Vec3 lifted_{0};
};

}  // namespace zul
