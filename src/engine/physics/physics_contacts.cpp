#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/scene/script.h"

namespace zul {
namespace {

// A reach answers to character controllers and feelers alone, and a feeler to reaches alone.
bool reaches(const Collider& a, const Collider& b) {
  const auto answers = [](const Collider& other) {
    return dynamic_cast<const CharacterController*>(&other) != nullptr || other.isFeeler();
  };
  return (!a.isReach() || answers(b)) && (!b.isReach() || answers(a)) && (!a.isFeeler() || b.isReach()) &&
         (!b.isFeeler() || a.isReach());
}

void tell(SceneObject& object, SceneObject& other, bool began) {
  for (Script* script : object.scripts()) {
    script->ensureFirstFrame();
    if (!object.active()) return;
    began ? script->onContactEnter(other) : script->onContactLeave(other);
  }
}

}  // namespace

std::vector<PhysicsBody*> PhysicsWorld::findOverlaps(PhysicsBody& body) {
  const btBroadphaseProxy& proxy = *body.object->getBroadphaseHandle();
  // Only a reach or a feeler touches the other kind, and a feeler touches nothing else.
  const Collider& collider = body.collider;
  const bool touches = collider.isToucher() || dynamic_cast<const CharacterController*>(&collider);
  std::vector<PhysicsBody*> found = near(proxy.m_aabbMin, proxy.m_aabbMax, !collider.isFeeler(), touches);
  std::erase_if(found, [&](const PhysicsBody* other) {
    return !(body.collider.isTrigger() || other->collider.isTrigger()) || !reaches(body.collider, other->collider) ||
           body.isRelatedTo(*other) || !body.intersects(*other);
  });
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
  for (PhysicsBody* body : staleContacts_) {
    body->contactsStale = false;
    const std::vector<PhysicsBody*> overlaps = findOverlaps(*body);
    for (PhysicsBody* other : body->overlaps) {
      if (std::ranges::count(overlaps, other) == 0) lost.emplace_back(body, other);
    }
    for (PhysicsBody* other : overlaps) {
      if (std::ranges::count(body->overlaps, other) > 0) continue;
      if (link(*body, *other)) beginnings.push_back(change(*body, *other, true));
    }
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
