#pragma once

#include <btBulletDynamicsCommon.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/physics/physics_body.h"

namespace zul {

// The inside of `Physics`.
class PhysicsWorld {
 public:
  PhysicsWorld();

  void add(Collider& collider);
  void remove(Collider& collider);
  void noteMoved(Collider& collider);

  SceneObject* lineCast(Vec3 from, Vec3 to, bool solidsOnly);
  // Where a controller ends up when it tries to move by `motion`.
  Vec3 slide(Collider& controller, Vec3 motion);
  void step();

 private:
  // Spares each step two walks over every collider of the map, when only a few coins are falling.
  struct Dynamics : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void saveKinematicState(btScalar /*timeStep*/) override {}
    void updateAabbs() override;
  };
  struct ContactChange {
    SceneObject* trigger;
    SceneObject* other;
    bool began;
  };
  using ObjectPair = std::pair<const SceneObject*, const SceneObject*>;

  void place(PhysicsBody& body);
  void placeMoved();
  static std::pair<btVector3, btVector3> bounds(const PhysicsBody& body);
  // The bodies whose bounds meet that box, the oldest first: those in Bullet's world, and reaches and feelers.
  std::vector<PhysicsBody*> near(const btVector3& low, const btVector3& high, bool others = true,
                                 bool touchers = false);

  void moveRigidBodies();

  std::vector<PhysicsBody*> findOverlaps(PhysicsBody& body);
  // Counts one overlap more or less between the two objects; true when their contact began or ended with it.
  bool link(PhysicsBody& a, PhysicsBody& b);
  bool unlink(PhysicsBody& a, PhysicsBody& b);
  std::vector<ContactChange> updateContacts();
  void announceContacts();

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  // Reaches and feelers touch nothing that Bullet moves or casts at, so they are kept out of its world:
  // its pair search and activation walk would pass over every resting pickup's reach in each step.
  btDbvtBroadphase touchers_;
  btSequentialImpulseConstraintSolver solver_;
  Dynamics world_;

  std::uint64_t nextSerial_ = 0;
  std::vector<PhysicsBody*> stalePoses_;
  std::vector<PhysicsBody*> staleContacts_;
  std::vector<PhysicsBody*> rigidBodies_;
  // How many pairs of colliders overlap between two objects.
  std::map<ObjectPair, int> overlapCounts_;
};

}  // namespace zul
