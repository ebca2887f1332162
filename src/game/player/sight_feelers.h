#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/script.h"

namespace zul {

// A creature that touches pickups by its sight.
class SeesItems {
 public:
  virtual void onSeenEnter(SceneObject& item) = 0;
  virtual void onSeenLeave(SceneObject& item) = 0;

 protected:
  ~SeesItems() = default;
};

// One's own creature touches pickups where the player sees it touch them. From behind and above, a creature
// drawn over a find on the floor can swim well over it and short of it, and one drawn against a sign can pass in
// front of it. So each of its feelers goes on along the camera's sight line, beyond the creature by up to `kBeyond`
// and towards the camera by up to `kTowards`, widening as the view does, and what that touches the creature touches:
// what it is drawn over, or under, close by in depth. It reaches no deeper, so what lies well below or far behind is
// not touched. Its object, the child "sight", is active only under the owner's creature, which then touches pickups by
// its sight alone; the parent's scripts that see items hear of them. Food it touches as before, by its feelers and
// its ball, for food that drifts has no reach to see.
class SightFeelers : public Script {
 public:
  // In units along the sight line, at the creature's middle.
  static constexpr float kBeyond = 4.5f;
  static constexpr float kTowards = 1.5f;
  // Close up the view widens fast: no part of the sight is more than this many times its feeler, and the sight
  // comes at most this share of the way to the camera.
  static constexpr float kWidest = 3;
  static constexpr float kTowardsShare = 1.0f / 3;
  // The steps in which the sight goes each way.
  static constexpr int kStepsBeyond = 6;
  static constexpr int kStepsTowards = 2;
  static constexpr int kSteps = kStepsBeyond + kStepsTowards;

  // Set by the template: the creature's feelers, which take the shape of its model, and `kSteps` colliders of this
  // object for each of them.
  std::vector<Ref<Collider>> feelers;
  std::vector<Ref<Collider>> sight;

  void onLateFrame() override;
  void onContactEnter(SceneObject& other) override;
  void onContactLeave(SceneObject& other) override;

 private:
  void tell(SceneObject& item, bool began);
};

}  // namespace zul
