/*
 * Mirrors a collider into Bullet and measures distance and overlap against it. followCollider sets
 * the shape and transform that clearance and intersects read, so it must run before them, and
 * again after a move or resize.
 */
#include "engine/physics/physics_body.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace zul {
namespace {

using Form = Collider::Shape::Form;

// Bullet wants half sizes. A sphere takes its widest side as the diameter, so (1, 2, 4) gives a
// radius of 2.
std::unique_ptr<btConvexShape> makeShape(Form form, Vec3 size) {
  if (form == Form::Sphere) return std::make_unique<btSphereShape>(std::max({size.x, size.y, size.z}) / 2);
  if (form == Form::Box) return std::make_unique<btBoxShape>(toBullet(size / 2.0f));
  return std::make_unique<btCylinderShape>(toBullet(size / 2.0f));
}

}  // namespace

void PhysicsBody::followCollider() {
  const SceneObject& owner = collider.object();
  const Vec3 size = glm::abs(collider.shape().size * owner.scale());
  if (!shape || !same(size, shapeSize)) {
    shapeSize = size;
    shape = makeShape(collider.shape().form, size);
    // The object holds a bare pointer, so it must get the new shape as soon as the old one is
    // freed.
    object->setCollisionShape(shape.get());
  }
  const Quat rotation = owner.rotation();
  // The centre is in the object's own units: (1, 0, 0) with a scale of 2 and a quarter turn about
  // y lies at (0, 0, -2) from the object.
  const Vec3 middle = owner.position() + rotation * (collider.shape().centre * owner.scale());
  object->setWorldTransform(
      btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), toBullet(middle)));
}

Clearance PhysicsBody::clearance(Vec3 point) const {
  const btTransform& transform = object->getWorldTransform();
  const Vec3 local = fromBullet(transform.invXform(toBullet(point)));
  const Vec3 half = shapeSize / 2.0f;
  const auto direction = [](Vec3 v) { return same(v, {}) ? kUp : glm::normalize(v); };
  const Form form = collider.shape().form;

  Clearance result{direction(local), glm::length(local) - std::max({half.x, half.y, half.z})};
  if (form != Form::Sphere) {
    // A cylinder is a box that has turned to face the point.
    const Quat facing = form == Form::Cylinder ? lookRotation({local.x, 0, local.z}) : Quat{};
    const Vec3 seen = glm::conjugate(facing) * local;
    // Positive on an axis where the point lies past the face. For a box with half sizes of 1, a
    // point at (3, 0, 0) gives (2, -1, -1), so distance 2 along x; (0.5, 0, 0) gives (-0.5, -1,
    // -1), so distance -0.5 with the same normal.
    const Vec3 beyond = glm::abs(seen) - half;
    const float deepest = std::max({beyond.x, beyond.y, beyond.z});
    // Zero counts as positive, so that a point at the centre still gets a normal.
    const Vec3 side = glm::mix(Vec3(1), Vec3(-1), glm::lessThan(seen, Vec3(0)));
    const Vec3 out = deepest > 0 ? glm::max(beyond, 0.0f) : Vec3(glm::equal(beyond, Vec3(deepest)));
    result = {facing * (side * glm::normalize(out)), deepest > 0 ? glm::length(out) : deepest};
  }
  return {fromBullet(transform.getBasis() * toBullet(result.normal)), result.distance};
}

bool PhysicsBody::intersects(const PhysicsBody& other) const {
  if (collider.shape().form == Form::Sphere) return other.clearance(centre()).distance <= radius();
  if (other.collider.shape().form == Form::Sphere) return other.intersects(*this);
  // With no sphere in the pair, the depth solver lets the distance come out negative when the
  // shapes overlap.
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(shape.get(), other.shape.get(), &simplex, &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = object->getWorldTransform();
  input.m_transformB = other.object->getWorldTransform();
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  return closest.m_hasResult && closest.m_distance <= 0;
}

bool PhysicsBody::isRelatedTo(const PhysicsBody& other) const {
  const SceneObject& mine = collider.object();
  const SceneObject& theirs = other.collider.object();
  return &mine == &theirs || mine.isBelow(theirs) || theirs.isBelow(mine);
}

}  // namespace zul
