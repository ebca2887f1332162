#include <algorithm>
#include <span>

#include "engine/physics/physics_world.h"
#include "engine/scene/script.h"

namespace zul {
namespace {

// A reach answers to character controllers and feelers alone, and a feeler to reaches alone.
bool reaches(const PhysicsBody& a, const PhysicsBody& b) {
  const auto answers = [](const PhysicsBody& other) { return other.controller || other.collider.isFeeler(); };
  return (!a.collider.isReach() || answers(b)) && (!b.collider.isReach() || answers(a)) &&
         (!a.collider.isFeeler() || b.collider.isReach()) && (!b.collider.isFeeler() || a.collider.isReach());
}

bool meet(const BoundsTree::Bounds& a, const BoundsTree::Bounds& b) {
  return TestAabbAgainstAabb2(a.first, a.second, b.first, b.second);
}

void tell(SceneObject& object, SceneObject& other, bool began) {
  for (Script* script : object.scripts()) {
    script->ensureFirstFrame();
    if (!object.active()) return;
    began ? script->onContactEnter(other) : script->onContactLeave(other);
  }
}

}  // namespace

std::vector<PhysicsBody*> PhysicsWorld::nearAll(std::span<PhysicsBody* const> bodies) {
  BoundsTree::Bounds box = placedBounds(*bodies.front());
  unsigned among = 0;
  for (const PhysicsBody* body : bodies) {
    const auto [low, high] = placedBounds(*body);
    box.first.setMin(low);
    box.second.setMax(high);
    // A contact needs a trigger, and Bullet's world holds none, so only a trigger looks there. A reach touches only
    // controllers and feelers, and a feeler only reaches.
    const Collider& collider = body->collider;
    among |= collider.isFeeler() ? kTouchers : kOthers;
    if (collider.isTrigger() && !collider.isToucher()) among |= kSimulated;
    if (collider.isReach() || body->controller) among |= kTouchers;
  }
  return near(box, among);
}

std::vector<PhysicsBody*> PhysicsWorld::findOverlaps(const PhysicsBody& body, const std::vector<PhysicsBody*>& nearby) {
  const BoundsTree::Bounds box = placedBounds(body);
  std::vector<PhysicsBody*> found;
  for (PhysicsBody* other : nearby) {
    if (!meet(box, placedBounds(*other))) continue;
    if (!(body.collider.isTrigger() || other->collider.isTrigger()) || !reaches(body, *other) ||
        body.isRelatedTo(*other) || !body.intersects(*other)) {
      continue;
    }
    found.push_back(other);
  }
  return found;
}

bool PhysicsWorld::link(PhysicsBody& a, PhysicsBody& b) {
  a.overlaps.push_back(&b);
  b.overlaps.push_back(&a);
  return ++overlapCounts_[std::minmax<const SceneObject*>({&a.collider.object(), &b.collider.object()})] == 1;
}

bool PhysicsWorld::unlink(PhysicsBody& a, PhysicsBody& b) {
  std::erase(a.overlaps, &b);
  std::erase(b.overlaps, &a);
  const auto count = overlapCounts_.find(std::minmax<const SceneObject*>({&a.collider.object(), &b.collider.object()}));
  if (--count->second > 0) return false;
  overlapCounts_.erase(count);
  return true;
}

std::vector<PhysicsWorld::ContactChange> PhysicsWorld::updateContacts() {
  std::vector<ContactChange> endings;
  std::vector<ContactChange> beginnings;
  const auto change = [](const PhysicsBody& a, const PhysicsBody& b, bool began) {
    SceneObject* first = &a.collider.object();
    SceneObject* second = &b.collider.object();
    // A feeler's side is told after the reach's, as a controller's is.
    const bool aFirst = a.collider.isTrigger() && !a.collider.isFeeler();
    return aFirst ? ContactChange{first, second, began} : ContactChange{second, first, began};
  };

  // New overlaps are counted before lost ones, so a contact that passes from one collider to another goes on.
  std::vector<std::pair<PhysicsBody*, PhysicsBody*>> lost;
  for (auto first = staleContacts_.begin(); first != staleContacts_.end();) {
    // An object's colliders lie together and move together, so one search around them all serves each of them.
    const SceneObject& object = (*first)->collider.object();
    const auto end = std::find_if(first, staleContacts_.end(),
                                  [&](const PhysicsBody* body) { return &body->collider.object() != &object; });
    const std::vector<PhysicsBody*> nearby = nearAll({first, end});
    for (PhysicsBody* body : std::span(first, end)) {
      body->contactsStale = false;
      const std::vector<PhysicsBody*> overlaps = findOverlaps(*body, nearby);
      for (PhysicsBody* other : body->overlaps) {
        if (std::ranges::count(overlaps, other) == 0) lost.emplace_back(body, other);
      }
      for (PhysicsBody* other : overlaps) {
        if (std::ranges::count(body->overlaps, other) > 0) continue;
        if (link(*body, *other)) beginnings.push_back(change(*body, *other, true));
      }
    }
    first = end;
  }
  staleContacts_.clear();
  for (const auto& [body, other] : lost) {
    if (std::ranges::count(body->overlaps, other) == 0) continue;
    if (unlink(*body, *other) && !body->isRelatedTo(*other)) endings.push_back(change(*body, *other, false));
  }

  // Scripts hear of endings first: leaving one thing clears what touching the next has to set.
  endings.insert(endings.end(), beginnings.begin(), beginnings.end());
  return endings;
}

void PhysicsWorld::announceContacts() {
  for (const ContactChange& change : updateContacts()) {
    if (!change.trigger->active() || !change.other->active()) continue;
    tell(*change.trigger, *change.other, change.began);
    tell(*change.other, *change.trigger, change.began);
  }
}

}  // namespace zul
