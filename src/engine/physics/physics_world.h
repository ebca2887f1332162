#pragma once

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/bounds_tree.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"

namespace zul {

// The inside of `Physics`.
class PhysicsWorld {
 public:
  PhysicsWorld();

  void add(Collider& collider);
  void remove(Collider& collider);
  void noteMoved(Collider& collider);

  // What a line cast stops at. None stops at a reach or a feeler.
  enum class Stops { AtAll, AtSolids, AtWalls };
  SceneObject* lineCast(Vec3 from, Vec3 to, Stops stops);
  std::optional<Physics::Surface> surfaceCast(Vec3 from, Vec3 to, const SceneObject* besides);
  // Where a controller ends up when it tries to move by `motion`.
  Vec3 slide(Collider& controller, Vec3 motion);
  void step();
  bool inContact(const SceneObject& a, const SceneObject& b) const {
    return overlapCounts_.contains(std::minmax<const SceneObject*>({&a, &b}));
  }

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

  // The kinds of body that a search for nearby bodies looks among.
  enum Among : unsigned {
    // Solids and rigid bodies, in Bullet's world.
    kSimulated = 1,
    // Triggers other than reaches and feelers, and character controllers.
    kOthers = 2,
    kTouchers = 4,
  };

  void place(PhysicsBody& body);
  void placeMoved();
  static BoundsTree::Bounds bounds(const PhysicsBody& body);
  // The bounds that the body was last placed with.
  static BoundsTree::Bounds placedBounds(const PhysicsBody& body);
  // The bodies of those kinds whose bounds meet that box, the oldest first. It may include a few more, whose bounds
  // come near it.
  std::vector<PhysicsBody*> near(const BoundsTree::Bounds& box, unsigned among);

  void moveRigidBodies();

  // What may touch any of these bodies of one object.
  std::vector<PhysicsBody*> nearAll(std::span<PhysicsBody* const> bodies);
  // Those of the nearby bodies that the body touches.
  std::vector<PhysicsBody*> findOverlaps(const PhysicsBody& body, const std::vector<PhysicsBody*>& nearby);
  // Counts one overlap more or less between the two objects; true when their contact began or ended with it.
  bool link(PhysicsBody& a, PhysicsBody& b);
  bool unlink(PhysicsBody& a, PhysicsBody& b);
  std::vector<ContactChange> updateContacts();
  void announceContacts();

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  // Only rigid bodies pair with anything in Bullet's world, and only with solids. Triggers and controllers are kept
  // out of it, as are reaches and feelers: its pair search would pass over every moving creature in each step, and its
  // activation walk over every resting pickup.
  BoundsTree others_;
  BoundsTree touchers_;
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
