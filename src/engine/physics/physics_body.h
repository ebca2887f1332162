#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"

namespace zul {

class BoundsTree;

inline btVector3 toBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}

inline Vec3 fromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

// The way out of a body from a point, and how far the point is from its surface; negative inside.
struct Clearance {
  Vec3 normal;
  float distance;
};

// Bullet's side of one running collider.
struct PhysicsBody {
  PhysicsBody(Collider& owner, std::uint64_t number) : collider(owner), serial(number) {}

  // Takes over the size and the pose that the collider has now.
  void followCollider();
  Vec3 centre() const { return fromBullet(object->getWorldTransform().getOrigin()); }
  // For a sphere.
  float radius() const { return static_cast<const btSphereShape&>(*shape).getRadius(); }
  Clearance clearance(Vec3 point) const;
  bool intersects(const PhysicsBody& other) const;
  // Both are on one object, or one's object is above the other's.
  bool isRelatedTo(const PhysicsBody& other) const;

  Collider& collider;
  // Orders bodies by age, so that contacts come in the same order in every run.
  std::uint64_t serial;
  std::unique_ptr<btConvexShape> shape;
  Vec3 shapeSize;
  // A `btRigidBody` when `rigidBody` is set.
  std::unique_ptr<btCollisionObject> object;
  RigidBody* rigidBody = nullptr;
  // Whether the collider is a `CharacterController`.
  bool controller = false;
  // Where the bounds of a body outside Bullet's world are kept, and its place there.
  BoundsTree* tree = nullptr;
  btDbvtNode* leaf = nullptr;
  // What it was last placed with there.
  std::pair<btVector3, btVector3> bounds;
  bool leafMoves = false;
  bool movedLately = false;
  bool poseStale = false;
  bool contactsStale = false;
  std::vector<PhysicsBody*> overlaps;
};

}  // namespace zul
