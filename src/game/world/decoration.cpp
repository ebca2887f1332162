#include "game/world/decoration.h"

#include "engine/scene/animation.h"

namespace zul {

void RotateObject::onFirstFrame() {
  if (rotateX) start(rotate(0, &XAmount));
  if (rotateY) start(rotate(1, &YAmount));
  if (rotateZ) start(rotate(2, &ZAmount));
}

// The other two angles are taken from the quaternion's components, which keeps them within a degree of zero.
Routine RotateObject::rotate(int axis, const int* amount) {
  for (int angle = *amount;; angle = (angle + *amount) % 360) {
    const Quat now = object().localRotation();
    Vec3 angles(now.x, now.y, now.z);
    angles[axis] += static_cast<float>(angle);
    object().setLocalRotation(fromEuler(angles));
    co_await seconds(updateTime);
  }
}

void AnimationSpeed::onFirstFrame() {
  auto& animation = *object().get<Animation>();
  animation.setSpeed(namez, speedz * 1.2f);
  animation.play();
}

void AnimatedProjector::onFirstFrame() {
  projector = object().get<Projector>();
  NextFrame();
  onEnable();
}

// The caustics switch hides this object, which ends its timer.
void AnimatedProjector::onEnable() {
  if (projector && !timer_.running()) timer_ = repeat(1 / fps, 1 / fps, [this] { NextFrame(); });
}

void AnimatedProjector::NextFrame() {
  projector->material->texture = frames[frameIndex];
  frameIndex = (frameIndex + 1) % frames.size();
}

void randomSign::onFirstFrame() {
  const Ref<SceneObject> chosen = random().pick(sign);
  sign.front()->setActive(false);
  chosen->setActive(true);
}

}  // namespace zul
