#include "game/player/sight_feelers.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/common/names.h"

namespace zul {
namespace {

struct Box {
  Vec3 low;
  Vec3 high;
};

// The box as the camera at `eye` sees it at `scale` times its distance: each point as far again along its sight line.
Box seenAt(const Collider::Shape& shape, Vec3 eye, float scale) {
  const Vec3 centre = eye + (shape.centre - eye) * scale;
  const Vec3 half = shape.size * (scale / 2);
  return {centre - half, centre + half};
}

}  // namespace

bool touchesPickup(const SceneObject* by, const SceneObject& item) {
  return item.tag == kPickupTag && by && by->active() && item.engine().physics().inContact(*by, item);
}

bool stillTouches(const SceneObject& creature, const SceneObject& item, const LetGoReach& letGoReach) {
  return creature.engine().physics().inContact(creature, item) || touchesPickup(creature.findChild(kSightName), item) ||
         letGoReach.keeps(item);
}

void SightFeelers::onLateFrame() {
  const SceneObject* creature = object().parent();
  const Camera* camera = nullptr;
  scene().forEachRunning<Camera>([&](const Camera& running) { camera = &running; });
  const Vec3 eye =
      creature && camera ? Vec3(glm::inverse(creature->matrix()) * Vec4(camera->object().position(), 1)) : Vec3(0);
  const float distance = glm::length(eye);
  const float beyond = std::min(kBeyond, (kWidest - 1) * distance);
  // As a share of the distance to the camera.
  const auto scale = [&](int step) { return 1 + beyond * static_cast<float>(step) / kSteps / distance; };
  // Each step in one box, round every feeler from that step to the next: along the way each corner moves in a straight
  // line between the two.
  const bool on = distance > 1e-3f &&
                  std::ranges::any_of(feelers, [](const Ref<Collider>& feeler) { return feeler && feeler->running(); });
  for (int step = 0; step < kSteps; ++step) {
    const Ref<Collider>& part = sight.at(step);
    part->setEnabled(on);
    if (!on) continue;
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high(-std::numeric_limits<float>::max());
    for (const Ref<Collider>& feeler : feelers) {
      if (!feeler || !feeler->running()) continue;
      for (const int end : {step, step + 1}) {
        const Box seen = seenAt(feeler->shape(), eye, scale(end));
        low = glm::min(low, seen.low);
        high = glm::max(high, seen.high);
      }
    }
    part->resize(high - low, (low + high) / 2.0f);
  }
}

void SightFeelers::onContactEnter(SceneObject& other) {
  tell(other, true);
}

void SightFeelers::onContactLeave(SceneObject& other) {
  tell(other, false);
}

void SightFeelers::tell(SceneObject& item, bool began) {
  SceneObject* creature = object().parent();
  if (!creature || item.tag != kPickupTag) return;
  for (Script* script : creature->scripts()) {
    if (auto* seer = dynamic_cast<SeesItems*>(script)) began ? seer->onSeenEnter(item) : seer->onSeenLeave(item);
  }
}

}  // namespace zul
