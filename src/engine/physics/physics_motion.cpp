#include <algorithm>

#include "engine/core/clock.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace zul {

// The ball advances in steps of half its radius and is pushed out of whatever it then overlaps. That is sliding,
// it cannot tunnel, and it also frees a ball that finds a wall dropped on top of it.
Vec3 PhysicsWorld::slide(Collider& controller, Vec3 motion) {
  constexpr int kPushes = 3;
  placeMoved();
  const PhysicsBody& body = *controller.body_;
  const float radius = body.radius();
  const float length = glm::length(motion);
  Vec3 position = body.centre();

  const Vec3 reach(length + 2 * radius);
  std::vector<PhysicsBody*> solids =
      near({toBullet(position - reach), toBullet(position + reach)}, kSimulated | kOthers);
  std::erase_if(solids, [&](const PhysicsBody* other) {
    return other->collider.isTrigger() || other->rigidBody || body.isRelatedTo(*other);
  });
  if (solids.empty()) return position + motion;

  const int steps = static_cast<int>(2 * length / radius) + 1;
  for (int step = 0; step < steps; ++step) {
    position += motion / static_cast<float>(steps);
    for (int push = 0; push < kPushes; ++push) {
      for (const PhysicsBody* solid : solids) {
        const Clearance gap = solid->clearance(position);
        if (gap.distance < radius) position += gap.normal * std::min(radius - gap.distance, radius);
      }
    }
  }
  return position;
}

void PhysicsWorld::moveRigidBodies() {
  bool anyAwake = false;
  for (const PhysicsBody* body : rigidBodies_) {
    auto& rigid = static_cast<btRigidBody&>(*body->object);
    const RigidBody& settings = *body->rigidBody;
    if (settings.kinematic) {
      rigid.forceActivationState(ISLAND_SLEEPING);
      continue;
    }
    if (settings.velocity != fromBullet(rigid.getLinearVelocity()) ||
        settings.angularVelocity != fromBullet(rigid.getAngularVelocity())) {
      rigid.setLinearVelocity(toBullet(settings.velocity));
      rigid.setAngularVelocity(toBullet(settings.angularVelocity));
      rigid.activate();
    }
    rigid.setGravity({0, -settings.gravity, 0});
    rigid.setDamping(settings.drag, settings.drag);
    rigid.setAngularFactor(settings.canTurn ? 1.0f : 0.0f);
    // Things sink slowly under water; Bullet's own threshold would put them to sleep on the way down.
    rigid.setSleepingThresholds(0.05f, 0.05f);
    anyAwake = anyAwake || rigid.isActive();
  }
  if (!anyAwake) return;

  world_.stepSimulation(Clock::kPhysicsStep, 0);
  for (const PhysicsBody* body : rigidBodies_) {
    const auto& rigid = static_cast<btRigidBody&>(*body->object);
    body->rigidBody->velocity = fromBullet(rigid.getLinearVelocity());
    body->rigidBody->angularVelocity = fromBullet(rigid.getAngularVelocity());
    if (!rigid.isActive()) continue;
    SceneObject& object = body->collider.object();
    const btQuaternion turn = rigid.getWorldTransform().getRotation();
    const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
    object.setPose({body->centre() - rotation * (body->collider.shape().centre * object.scale()), rotation});
  }
}

}  // namespace zul
