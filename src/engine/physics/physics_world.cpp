/*
 * Gives each enabled collider a body, kept in Bullet's world if it is a solid or a rigid body and
 * otherwise in one of two trees. Moves queue bodies in stalePoses_; placeMoved gives them their
 * new pose and bounds and queues them in staleContacts_, which the end of a step works through.
 * Casts and slides place moved bodies first, so they meet the present poses, while new contacts
 * wait for the step.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"

namespace zul {
namespace {

// Bullet pairs rigid bodies with solids alone; contacts and controllers search its broad phase themselves.
constexpr int kSolidGroup = 1;
constexpr int kRigidGroup = 2;

// Bullet's default pools take megabytes per world, for thousands of contacts that we never have.
btDefaultCollisionConstructionInfo smallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 64;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
  return info;
}

PhysicsBody& bodyOf(const btBroadphaseProxy& proxy) {
  return *static_cast<PhysicsBody*>(static_cast<btCollisionObject*>(proxy.m_clientObject)->getUserPointer());
}

}  // namespace

// world_ keeps pointers to the four members it is given, which are declared before it and so
// outlive it.
PhysicsWorld::PhysicsWorld()
    : configuration_(smallPools()),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
  // Pairs are only of use to rigid bodies, so they are looked for in their step and not after every move.
  broadphase_.m_deferedcollide = true;
}

void PhysicsWorld::Dynamics::updateAabbs() {
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    // Solids are left out, since place updates their bounds when they move.
    if (m_nonStaticRigidBodies[i]->isActive()) updateSingleAabb(m_nonStaticRigidBodies[i]);
  }
}

// The tree is chosen before place, which files the body by it. A body for Bullet's world has no
// handle there yet, so place sets just its shape and pose, and adding it works out the bounds.
void PhysicsWorld::add(Collider& collider) {
  collider.body_ = std::make_unique<PhysicsBody>(collider, nextSerial_++);
  PhysicsBody& body = *collider.body_;
  // A trigger stays out of the simulation even when its object has a RigidBody.
  if (!collider.isTrigger()) body.rigidBody = collider.object().get<RigidBody>();
  body.controller = dynamic_cast<CharacterController*>(&collider) != nullptr;

  if (body.rigidBody) {
    body.object = std::make_unique<btRigidBody>(1.0f, nullptr, nullptr);
    // Makes the shape, which the inertia below needs.
    place(body);
    auto& rigid = static_cast<btRigidBody&>(*body.object);
    btVector3 inertia;
    body.shape->calculateLocalInertia(1, inertia);
    rigid.setMassProps(1, inertia);
    // Must be set before the body is added, or Bullet would give it the world's gravity;
    // moveRigidBodies sets the body's own.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    world_.addRigidBody(&rigid, kRigidGroup, kSolidGroup);
    rigidBodies_.push_back(&body);
  } else if (collider.isTrigger() || body.controller) {
    body.object = std::make_unique<btCollisionObject>();
    body.tree = collider.isToucher() ? &touchers_ : &others_;
    place(body);
  } else {
    body.object = std::make_unique<btCollisionObject>();
    // Bullet skips a pair when neither side is active, so bodies asleep on a sleeping solid need
    // no collision work.
    body.object->setActivationState(ISLAND_SLEEPING);
    place(body);
    world_.addCollisionObject(body.object.get(), kSolidGroup, kRigidGroup);
  }
  body.object->setUserPointer(&body);
}

// The lists hold bare pointers, so the body must leave them before it is freed at the end. The
// result of unlink is dropped, so scripts hear of no ending for these contacts.
void PhysicsWorld::remove(Collider& collider) {
  PhysicsBody& body = *collider.body_;
  while (!body.overlaps.empty()) unlink(body, *body.overlaps.back());
  if (body.poseStale) std::erase(stalePoses_, &body);
  if (body.contactsStale) std::erase(staleContacts_, &body);
  if (body.rigidBody) std::erase(rigidBodies_, &body);
  // What rested on a solid must notice that it has gone.
  if (!body.rigidBody && !collider.isTrigger()) {
    for (PhysicsBody* resting : rigidBodies_) resting->object->activate();
  }
  if (body.tree) {
    body.tree->remove(body);
  } else {
    world_.removeCollisionObject(body.object.get());
  }
  collider.body_.reset();
}

void PhysicsWorld::noteMoved(Collider& collider) {
  // The flag keeps a body in the list once, however often it moves before placeMoved.
  if (!std::exchange(collider.body_->poseStale, true)) stalePoses_.push_back(collider.body_.get());
}

// The bounds that Bullet's world gives a body, with its margin for contacts.
BoundsTree::Bounds PhysicsWorld::bounds(const PhysicsBody& body) {
  btVector3 low;
  btVector3 high;
  body.shape->getAabb(body.object->getWorldTransform(), low, high);
  const btVector3 margin(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  return {low - margin, high + margin};
}

// A body without a tree must already be in Bullet's world, which gives it the handle read here.
BoundsTree::Bounds PhysicsWorld::placedBounds(const PhysicsBody& body) {
  if (body.tree) return body.bounds;
  const btBroadphaseProxy& proxy = *body.object->getBroadphaseHandle();
  return {proxy.m_aabbMin, proxy.m_aabbMax};
}

void PhysicsWorld::place(PhysicsBody& body) {
  body.followCollider();
  if (body.tree) {
    body.tree->place(body, bounds(body));
  } else if (body.object->getBroadphaseHandle()) {
    world_.updateSingleAabb(body.object.get());
  }
  if (!std::exchange(body.contactsStale, true)) staleContacts_.push_back(&body);
}

void PhysicsWorld::placeMoved() {
  for (PhysicsBody* body : stalePoses_) {
    body->poseStale = false;
    place(*body);
  }
  stalePoses_.clear();
}

std::vector<PhysicsBody*> PhysicsWorld::near(const BoundsTree::Bounds& box, unsigned among) {
  struct Collector : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      found.push_back(&bodyOf(*proxy));
      return true;
    }
    std::vector<PhysicsBody*> found;
  } collector;
  if (among & kSimulated) broadphase_.aabbTest(box.first, box.second, collector);
  if (among & kOthers) others_.find(box, collector.found);
  if (among & kTouchers) touchers_.find(box, collector.found);
  // The searches find bodies in an order that hangs on how the trees have grown, and the order
  // returned decides which solid pushes first in slide.
  std::ranges::sort(collector.found, {}, &PhysicsBody::serial);
  return std::move(collector.found);
}

SceneObject* PhysicsWorld::lineCast(Vec3 from, Vec3 to, Stops stops) {
  struct Closest : btCollisionWorld::ClosestRayResultCallback {
    Closest(Vec3 start, Vec3 end, Stops at) : ClosestRayResultCallback(toBullet(start), toBullet(end)), stops(at) {}
    // Replaces Bullet's test of groups, which would let the line through solids: its default group
    // 1 is not in their mask of 2.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return wants(bodyOf(*proxy)); }
    bool wants(const PhysicsBody& body) const {
      if (body.collider.isToucher() || (stops != Stops::AtAll && body.collider.isTrigger())) return false;
      if (stops == Stops::AtWalls && body.controller) return false;
      return body.clearance(fromBullet(m_rayFromWorld)).distance > 0;
    }
    Stops stops;
  } closest(from, to, stops);

  if (same(from, to)) return nullptr;
  placeMoved();
  // Both searches share one callback, which keeps the nearest hit so far: after a hit at 0.6 of
  // the line, a trigger at 0.4 replaces it and one at 0.8 does not.
  world_.rayTest(closest.m_rayFromWorld, closest.m_rayToWorld, closest);
  // What Bullet does for each body of its own whose bounds the line crosses.
  const btTransform start(btQuaternion::getIdentity(), closest.m_rayFromWorld);
  const btTransform end(btQuaternion::getIdentity(), closest.m_rayToWorld);
  others_.alongLine(closest.m_rayFromWorld, closest.m_rayToWorld, [&](PhysicsBody& body) {
    if (closest.m_closestHitFraction == 0 || !closest.wants(body)) return;
    btCollisionWorld::rayTestSingle(start, end, body.object.get(), body.shape.get(), body.object->getWorldTransform(),
                                    closest);
  });
  if (!closest.hasHit()) return nullptr;
  return &static_cast<PhysicsBody*>(closest.m_collisionObject->getUserPointer())->collider.object();
}

std::optional<Physics::Surface> PhysicsWorld::surfaceCast(Vec3 from, Vec3 to, const SceneObject* besides) {
  // Solids that stand still are all in Bullet's world, and need no look in the trees of our own.
  struct Closest : btCollisionWorld::ClosestRayResultCallback {
    Closest(Vec3 start, Vec3 end, const SceneObject* left)
        : ClosestRayResultCallback(toBullet(start), toBullet(end)), besides(left) {}
    // Refused bodies are skipped before they can count as the nearest hit, so they do not hide a
    // solid behind them.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const PhysicsBody& body = bodyOf(*proxy);
      const SceneObject& object = body.collider.object();
      if (body.rigidBody || object.isWithin(besides)) return false;
      return body.clearance(fromBullet(m_rayFromWorld)).distance > 0;
    }
    const SceneObject* besides;
  } closest(from, to, besides);

  if (same(from, to)) return std::nullopt;
  placeMoved();
  world_.rayTest(closest.m_rayFromWorld, closest.m_rayToWorld, closest);
  if (!closest.hasHit()) return std::nullopt;
  return Physics::Surface{&static_cast<PhysicsBody*>(closest.m_collisionObject->getUserPointer())->collider.object(),
                          fromBullet(closest.m_hitPointWorld), glm::normalize(fromBullet(closest.m_hitNormalWorld))};
}

// Noted moves are placed first, so that rigid bodies meet solids where they now are. The
// simulation moves objects in turn, so placing comes again before contacts are compared. What
// scripts move on hearing of contacts waits for the next cast, slide or step.
void PhysicsWorld::step() {
  placeMoved();
  others_.settle();
  touchers_.settle();
  moveRigidBodies();
  placeMoved();
  announceContacts();
}

}  // namespace zul
