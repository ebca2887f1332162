#include "game/world/item_state.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace zul {

void ItemState::rememberToucher(const SceneObject& self, SceneObject& other) {
  SceneObject* toucher = toucherOf(other);
  if (toucher && actionStatus == kFree && self.tag != kFoodTag) tempOBJ = toucher;
}

SceneObject* ItemState::toucherOf(SceneObject& other) {
  if (other.tag == kSightTag) return other.parent();
  return other.tag == kPlayerTag ? &other : nullptr;
}

SceneObject* ItemState::leaverOf(const SceneObject& self, SceneObject& other) {
  SceneObject* creature = toucherOf(other);
  const SceneObject* sight = creature ? creature->findChild(kSightName) : nullptr;
  if (!sight || !sight->active()) return creature;
  const SceneObject& rest = &other == sight ? *creature : *sight;
  return self.engine().physics().inContact(self, rest) ? nullptr : creature;
}

Vec3 ItemState::inFront() const {
  if (collider.empty()) return kForward * kFrontAhead;
  const Collider::Shape& body = collider.front()->shape();
  const Vec3 nearCorner = body.centre - body.size / 2.0f;
  return {-body.centre.x, holdHeight.value_or(kFrontLift - nearCorner.y), kFrontAhead - nearCorner.z};
}

Pose ItemState::hold() const {
  if (collider.empty() || holdHeight) return {inFront(), {}};
  const Collider::Shape& body = collider.front()->shape();
  const Vec3 low = body.centre - body.size / 2.0f;
  const float middle = std::max(kHoldAhead, kHoldBack + body.size.z / 2);
  return {Vec3(-kHoldAside - (low.x + body.size.x), kHoldTop - (low.y + body.size.y), middle - body.centre.z), {}};
}

Vec3 ItemState::setDown(const SceneObject& self, const SceneObject& carrier) const {
  constexpr int kHalvings = 8;
  // Just inside the body, so that a floor or a partner that it lies on does not count.
  constexpr float kInside = 0.05f;
  const Vec3 start = carrier.matrix() * Vec4(letGoPlace(), 1);
  if (collider.empty()) return start;
  const Collider::Shape& body = collider.front()->shape();
  const Vec3 underside = start + self.rotation() * (body.centre - kUp * (body.size.y / 2 - kInside));
  const Vec3 top = start + self.rotation() * (body.centre + kUp * (body.size.y / 2 - kInside));
  // From the height of its top, or of the carrier's middle, which is in open water, if that is higher: what was held
  // half or wholly in the floor, as at the side of a creature that dives close over it, comes up onto it rather than
  // sinking through.
  const float rise = std::max(std::max(top.y, carrier.position().y) - underside.y, 0.0f);
  const Vec3 from = underside + kUp * rise;
  Physics& physics = self.engine().physics();
  float free = 0;
  float blocked = rise + kSetDown;
  if (!physics.lineCast(from, from - kUp * blocked, true)) return start - kUp * kSetDown;
  for (int halving = 0; halving < kHalvings; ++halving) {
    const float depth = (free + blocked) / 2;
    (physics.lineCast(from, from - kUp * depth, true) ? blocked : free) = depth;
  }
  return start + kUp * (rise - free);
}

bool ItemState::isInSightOf(const SceneObject& self, Vec3 eye) const {
  // Short of the surface, so that a floor or a wall that the object lies against does not count.
  constexpr float kInside = 0.1f;
  if (collider.empty()) return true;
  const Collider::Shape& body = collider.front()->shape();
  const Vec3 half = glm::max(body.size / 2.0f - kInside, 0.0f);
  const Vec3 seen = glm::inverse(self.matrix()) * Vec4(eye, 1);
  const Vec3 nearest = glm::clamp(seen, body.centre - half, body.centre + half);
  // Its nearest part, what of that stands highest, over a low wall, and its middle.
  const Vec3 top(nearest.x, body.centre.y + half.y, nearest.z);
  return std::ranges::any_of(std::array{nearest, top, body.centre}, [&](Vec3 part) {
    const SceneObject* hit = self.engine().physics().wallCast(eye, Vec3(self.matrix() * Vec4(part, 1)));
    return !hit || hit == &self || hit == tempOBJCombine.get();
  });
}

void ItemState::setCarried(bool carried) {
  actionStatus = carried ? kCarried : kFree;
  for (const Ref<Collider>& part : collider) part->setEnabled(!carried);
}

void ItemState::keepOutOfTheFloor(SceneObject& self) {
  // Clear of the surface by this much, so that the two do not flicker through each other.
  constexpr float kClearance = 0.02f;
  const SceneObject* carrier = self.parent();
  // A weapon stays where it strikes.
  if (actionStatus != kCarried || hidden || !carrier || collider.empty() || holdHeight) return;
  const Vec3 applied = liftOf(self);
  const Vec3 held = self.localPosition() - applied;
  // The body's lowest corner and its middle, at the grip. The carrier may be scaled.
  const Collider::Shape& body = collider.front()->shape();
  const Mat4& carrierSpace = carrier->matrix();
  const Mat4 at = glm::translate(Mat4(1), -Vec3(carrierSpace * Vec4(applied, 0))) * self.matrix();
  float lowest = std::numeric_limits<float>::max();
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 side((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
    lowest = std::min(lowest, Vec3(at * Vec4(body.centre + side * body.size, 1)).y);
  }
  const Vec3 middle = at * Vec4(body.centre, 1);
  // From the top, or from the carrier's middle, which is in open water, if that is higher; so the rise is never more
  // than the body's height and the carrier's.
  const Vec3 from(middle.x, std::max(middle.y + body.size.y / 2, carrier->position().y), middle.z);
  const std::optional<Physics::Surface> below =
      self.engine().physics().surfaceCast(from, Vec3(middle.x, lowest - kClearance, middle.z), carrier);
  const float rise = below ? below->point.y + kClearance - lowest : 0;
  lift_ = glm::inverse(carrierSpace) * Vec4(kUp * std::max(rise, 0.0f), 0);
  lifted_ = held + lift_;
  self.setLocalPosition(lifted_);
}

void ItemState::HideStatus(int hideStatus) {
  if (hideStatus != 0 && hideStatus != 1) return;
  hidden = hideStatus == 1;
  hideObject->setActive(!hidden);
}

void ItemState::beEaten(GameScript& script) {
  if (!canEat) return;
  canEat = false;
  if (script.object().tag == kFoodTag) script.start(eat(&script));
  tempOBJ = nullptr;
}

Routine ItemState::eat(GameScript* script) {
  showQuarters(3);
  co_await seconds(0.5);
  showQuarters(2);
  co_await seconds(0.5);
  showQuarters(1);
  script->start(grow(script));
}

// The tide is read once a stage, `growTime` at every wait: a touch of the wand shows at once.
Routine ItemState::grow(GameScript* script) {
  for (int stage = 1; stage <= 4; ++stage) {
    const float slowness = script->staticV().highTide() ? 2 : 1;
    for (int wait = 0; wait < 4; ++wait) co_await seconds(growTime * slowness);
    showQuarters(stage);
  }
  canEat = true;
  growTime = growTimeOrigional;
}

void ItemState::showQuarters(int quarters) {
  constexpr std::array kSeaweedHeights = {-1.5f, -0.75f, -0.375f, 0.0f};
  constexpr std::array kPelletHeights = {3.2f, 2.1f, 1.0f, 0.0f};
  Vec3 position = hideObject->localPosition();
  position.y = (pellets ? kPelletHeights : kSeaweedHeights)[quarters - 1];
  hideObject->setLocalPosition(position);
  hideObject->setLocalScale(Vec3(static_cast<float>(quarters) / 4));
}

}  // namespace zul
