#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/decal.h"
#include "engine/scene/script.h"

namespace zul {

// A soft dark mark on the first solid below one's own creature, while the light casts no shadows, so that the player
// sees how high it swims above what it seems to touch from behind and above. Close over a solid it lies straight
// below the creature, just under it on the screen. Higher up, straight below lies under the inventory panel at the
// bottom of the screen (from the arrival height, with every camera), so from `kStraight` down the mark leans ahead
// along the camera's heading, as a shadow from a light behind the camera would, and stays in sight between the
// creature and the panel. The deeper that solid lies below the creature's middle, the fainter and a little smaller the
// mark, and it is gone past `kDeepest`, and while the creature is hidden or defeated. Its object is a child of the
// creature's, and only the owner's is active.
class HeightMark : public Script {
 public:
  // In units below the creature's middle.
  static constexpr float kDeepest = 8;
  // The mark's opacity under a creature that is down on the surface.
  static constexpr float kDarkest = 0.6f;
  // Its width at `kDeepest`, as a share of the creature's.
  static constexpr float kSmallest = 0.7f;
  // Off the surface, so that the two do not flicker through each other.
  static constexpr float kLift = 0.02f;
  // Units below the creature's middle where the way down begins to lean, and how far ahead along the camera's heading
  // it then goes for each unit further down.
  static constexpr float kStraight = 1;
  static constexpr float kLean = 1;

  // Set by the template: the mark on this object, and the creature's feelers, which take the shape of its model and
  // are switched off while it is hidden.
  Ref<Decal> decal;
  std::vector<Ref<Collider>> feelers;

  void onLateFrame() override;

 private:
  // False when there is to be no mark.
  bool place();
  // That of the model shown; 0 when none is.
  float creatureWidth() const;
  // The way down past `kStraight`: a unit down and `kLean` along the camera's heading.
  Vec3 lean() const;
};

}  // namespace zul
