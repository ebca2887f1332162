#include "game/player/rotation_constraint.h"

#include "engine/net/identity.h"

namespace zul {

void RotationConstraint::onFirstFrame() {
  const Identity* owned = object().get<Identity>();
  if (!tutorial && owned && !owned->isMine()) setEnabled(false);

  const auto index = static_cast<int>(axis);
  rotateAround[index] = 1;
  const float startAngle = toEuler(object().localRotation())[index];
  minQuaternion = turnAbout(rotateAround, startAngle + min);
  maxQuaternion = turnAbout(rotateAround, startAngle + max);
}

void RotationConstraint::onLateFrame() {
  // Rounding must not put an angle that was set to one end beyond it, or a resting object would never rest.
  constexpr float kSlack = 0.01f;
  const auto index = static_cast<int>(axis);
  Vec3 angles = toEuler(object().localRotation());
  const Quat current = turnAbout(rotateAround, angles[index]);
  const float fromMin = angleBetween(current, minQuaternion);
  const float fromMax = angleBetween(current, maxQuaternion);
  if (std::max(fromMin, fromMax) <= max - min + kSlack) return;

  angles[index] = toEuler(fromMin <= fromMax + kSlack ? minQuaternion : maxQuaternion)[index];
  object().setLocalRotation(fromEuler(angles));
}

}  // namespace zul
