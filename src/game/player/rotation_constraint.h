#pragma once

#include "engine/scene/script.h"

namespace zul {

enum class ConstraintAxis { X, Y, Z };

// Keeps its object's local angle about one axis within a range. Of a networked object it limits the owner's copy.
class RotationConstraint : public Script {
 public:
  RotationConstraint(ConstraintAxis limited, float lowest, float highest) : axis(limited), min(lowest), max(highest) {}

  ConstraintAxis axis;
  // Degrees from the angle at the first frame.
  float min;
  float max;
  // Limits whoever owns the object.
  bool tutorial = false;

  void onFirstFrame() override;
  void onLateFrame() override;

 private:
  Vec3 rotateAround;
  Quat minQuaternion;
  Quat maxQuaternion;
};

}  // namespace zul
