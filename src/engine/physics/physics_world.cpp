#include "engine/physics/physics_world.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>
#include <optional>

#include "engine/scene/script.h"

namespace zul {
namespace {

using Form = Collider::Shape::Form;

// Bullet only pairs rigid bodies with solids; contacts and controllers ask the broad phase themselves.
constexpr int kSolidGroup = 1;
constexpr int kRigidGroup = 2;
constexpr int kOtherGroup = 4;

btVector3 toBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}

Vec3 fromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

// Bullet's default pools take megabytes per world, for thousands of contacts that we never have.
btDefaultCollisionConstructionInfo smallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 64;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
  return info;
}

std::unique_ptr<btConvexShape> makeShape(Form form, Vec3 size) {
  if (form == Form::Sphere) return std::make_unique<btSphereShape>(std::max({size.x, size.y, size.z}) / 2);
  if (form == Form::Box) return std::make_unique<btBoxShape>(toBullet(size / 2.0f));
  return std::make_unique<btCylinderShape>(toBullet(size / 2.0f));
}

PhysicsBody& bodyOf(const btBroadphaseProxy& proxy) {
  return *static_cast<PhysicsBody*>(static_cast<btCollisionObject*>(proxy.m_clientObject)->getUserPointer());
}

bool related(const PhysicsBody& a, const PhysicsBody& b) {
  const SceneObject& first = a.collider.object();
  const SceneObject& second = b.collider.object();
  return &first == &second || first.isBelow(second) || second.isBelow(first);
}

// The way out of a body from a point, and how far the point is from its surface; negative inside.
struct Clearance {
  Vec3 normal;
  float distance;
};

Clearance clearance(const PhysicsBody& body, Vec3 point) {
  const btTransform& transform = body.object->getWorldTransform();
  const Vec3 local = fromBullet(transform.invXform(toBullet(point)));
  const Vec3 half = body.shapeSize / 2.0f;
  const auto direction = [](Vec3 v) { return same(v, {}) ? kUp : glm::normalize(v); };
  const Form form = body.collider.shape().form;

  Clearance result{direction(local), glm::length(local) - std::max({half.x, half.y, half.z})};
  if (form != Form::Sphere) {
    // A cylinder is a box that has turned to face the point.
    const Quat facing = form == Form::Cylinder ? lookRotation({local.x, 0, local.z}) : Quat{};
    const Vec3 seen = glm::conjugate(facing) * local;
    const Vec3 beyond = glm::abs(seen) - half;
    const float deepest = std::max({beyond.x, beyond.y, beyond.z});
    const Vec3 side = glm::mix(Vec3(1), Vec3(-1), glm::lessThan(seen, Vec3(0)));
    const Vec3 out = deepest > 0 ? glm::max(beyond, 0.0f) : Vec3(glm::equal(beyond, Vec3(deepest)));
    result = {facing * (side * glm::normalize(out)), deepest > 0 ? glm::length(out) : deepest};
  }
  return {fromBullet(transform.getBasis() * toBullet(result.normal)), result.distance};
}

float radiusOf(const PhysicsBody& sphere) {
  return static_cast<const btSphereShape&>(*sphere.shape).getRadius();
}

Vec3 centreOf(const PhysicsBody& body) {
  return fromBullet(body.object->getWorldTransform().getOrigin());
}

bool overlap(const PhysicsBody& a, const PhysicsBody& b) {
  if (a.collider.shape().form == Form::Sphere) return clearance(b, centreOf(a)).distance <= radiusOf(a);
  if (b.collider.shape().form == Form::Sphere) return overlap(b, a);

  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(a.shape.get(), b.shape.get(), &simplex, &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = a.object->getWorldTransform();
  input.m_transformB = b.object->getWorldTransform();
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  return closest.m_hasResult && closest.m_distance <= 0;
}

void tell(SceneObject& object, SceneObject& other, bool began) {
  for (Script* script : object.scripts()) {
    script->ensureFirstFrame();
    if (!object.active()) return;
    began ? script->onContactEnter(other) : script->onContactLeave(other);
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : configuration_(smallPools()),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
  world_.setForceUpdateAllAabbs(false);
}

void PhysicsWorld::add(Collider& collider) {
  collider.body_ = std::make_unique<PhysicsBody>(collider, nextSerial_++);
  PhysicsBody& body = *collider.body_;
  body.isController = dynamic_cast<CharacterController*>(&collider) != nullptr;
  if (!collider.isTrigger()) body.rigidBody = collider.object().get<RigidBody>();

  if (body.rigidBody) {
    body.object = std::make_unique<btRigidBody>(1.0f, nullptr, nullptr);
    place(body);
    auto& rigid = static_cast<btRigidBody&>(*body.object);
    btVector3 inertia;
    body.shape->calculateLocalInertia(1, inertia);
    rigid.setMassProps(1, inertia);
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    world_.addRigidBody(&rigid, kRigidGroup, kSolidGroup);
    rigidBodies_.push_back(&body);
  } else {
    body.object = std::make_unique<btCollisionObject>();
    body.object->setActivationState(ISLAND_SLEEPING);
    place(body);
    const bool ground = !collider.isTrigger() && !body.isController;
    world_.addCollisionObject(body.object.get(), ground ? kSolidGroup : kOtherGroup, ground ? kRigidGroup : 0);
  }
  body.object->setUserPointer(&body);
}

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
  world_.removeCollisionObject(body.object.get());
  collider.body_.reset();
}

void PhysicsWorld::noteMoved(Collider& collider) {
  if (!std::exchange(collider.body_->poseStale, true)) stalePoses_.push_back(collider.body_.get());
}

void PhysicsWorld::place(PhysicsBody& body) {
  const SceneObject& object = body.collider.object();
  const Collider::Shape& shape = body.collider.shape();
  const Vec3 size = glm::abs(shape.size * object.scale());
  if (!body.shape || !same(size, body.shapeSize)) {
    body.shapeSize = size;
    body.shape = makeShape(shape.form, size);
    body.object->setCollisionShape(body.shape.get());
  }
  const Quat rotation = object.rotation();
  body.object->setWorldTransform(btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                                             toBullet(object.position() + rotation * (shape.centre * object.scale()))));
  if (body.object->getBroadphaseHandle()) world_.updateSingleAabb(body.object.get());
  if (!std::exchange(body.contactsStale, true)) staleContacts_.push_back(&body);
}

void PhysicsWorld::placeMoved() {
  for (PhysicsBody* body : stalePoses_) {
    body->poseStale = false;
    place(*body);
  }
  stalePoses_.clear();
}

std::vector<PhysicsBody*> PhysicsWorld::near(const btVector3& low, const btVector3& high) {
  struct Collector : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      found.push_back(&bodyOf(*proxy));
      return true;
    }
    std::vector<PhysicsBody*> found;
  } collector;
  broadphase_.aabbTest(low, high, collector);
  std::ranges::sort(collector.found, {}, &PhysicsBody::serial);
  return std::move(collector.found);
}

SceneObject* PhysicsWorld::lineCast(Vec3 from, Vec3 to) {
  struct Closest : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return clearance(bodyOf(*proxy), fromBullet(m_rayFromWorld)).distance > 0;
    }
  } closest(toBullet(from), toBullet(to));

  if (same(from, to)) return nullptr;
  placeMoved();
  world_.rayTest(closest.m_rayFromWorld, closest.m_rayToWorld, closest);
  if (!closest.hasHit()) return nullptr;
  return &bodyOf(*closest.m_collisionObject->getBroadphaseHandle()).collider.object();
}

// The ball advances in steps of half its radius and is pushed out of whatever it then overlaps. That is sliding,
// it cannot tunnel, and it also frees a ball that finds a wall dropped on top of it.
Vec3 PhysicsWorld::slide(Collider& controller, Vec3 motion) {
  constexpr int kPushes = 3;
  placeMoved();
  const PhysicsBody& body = *controller.body_;
  const float radius = radiusOf(body);
  const float length = glm::length(motion);
  Vec3 position = centreOf(body);

  const Vec3 reach(length + 2 * radius);
  std::vector<PhysicsBody*> solids = near(toBullet(position - reach), toBullet(position + reach));
  std::erase_if(solids, [&](const PhysicsBody* other) {
    return other->collider.isTrigger() || other->rigidBody || related(body, *other);
  });
  if (solids.empty()) return position + motion;

  const int steps = static_cast<int>(2 * length / radius) + 1;
  for (int step = 0; step < steps; ++step) {
    position += motion / static_cast<float>(steps);
    for (int push = 0; push < kPushes; ++push) {
      for (const PhysicsBody* solid : solids) {
        const Clearance gap = clearance(*solid, position);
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
    object.setPose({centreOf(*body) - rotation * (body->collider.shape().centre * object.scale()), rotation});
  }
}

std::vector<PhysicsBody*> PhysicsWorld::findOverlaps(PhysicsBody& body) {
  const btBroadphaseProxy& proxy = *body.object->getBroadphaseHandle();
  std::vector<PhysicsBody*> found = near(proxy.m_aabbMin, proxy.m_aabbMax);
  std::erase_if(found, [&](const PhysicsBody* other) {
    return !(body.collider.isTrigger() || other->collider.isTrigger()) || related(body, *other) ||
           !overlap(body, *other);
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
    return a.collider.isTrigger() ? ContactChange{first, second, began} : ContactChange{second, first, began};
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
    if (unlink(*body, *other) && !related(*body, *other)) endings.push_back(change(*body, *other, false));
  }

  // Scripts hear of endings first: leaving one thing clears what touching the next has to set.
  endings.insert(endings.end(), beginnings.begin(), beginnings.end());
  return endings;
}

void PhysicsWorld::step() {
  placeMoved();
  moveRigidBodies();
  placeMoved();
  for (const ContactChange& change : updateContacts()) {
    if (!change.trigger->active() || !change.other->active()) continue;
    tell(*change.trigger, *change.other, change.began);
    tell(*change.other, *change.trigger, change.began);
  }
}

}  // namespace zul
