/*
 * Passes the casts, contact queries and steps of a game, and the comings, goings and moves of its
 * colliders, on to one PhysicsWorld. A collider has a body there from onEnable to onDisable. A
 * move or resize in between just marks that body, and the world catches up at its next cast, slide
 * or step.
 */
#include "engine/physics/physics.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"

namespace zul {

Physics::Physics() : world_(std::make_unique<PhysicsWorld>()) {}

Physics::~Physics() = default;

SceneObject* Physics::lineCast(Vec3 from, Vec3 to, bool solidsOnly) {
  return world_->lineCast(from, to, solidsOnly ? PhysicsWorld::Stops::AtSolids : PhysicsWorld::Stops::AtAll);
}

SceneObject* Physics::wallCast(Vec3 from, Vec3 to) {
  return world_->lineCast(from, to, PhysicsWorld::Stops::AtWalls);
}

bool Physics::inContact(const SceneObject& a, const SceneObject& b) const {
  return world_->inContact(a, b);
}

std::optional<Physics::Surface> Physics::surfaceCast(Vec3 from, Vec3 to, const SceneObject* besides) {
  return world_->surfaceCast(from, to, besides);
}

void Physics::step() {
  world_->step();
}

Collider::Collider(const Shape& shape, Kind kind) : shape_(shape), kind_(kind) {}

Collider::~Collider() = default;

void Collider::setRadius(float radius) {
  shape_.size = Vec3(2 * radius);
  onMoved();
}

void Collider::resize(Vec3 size, Vec3 centre) {
  shape_.size = size;
  shape_.centre = centre;
  onMoved();
}

void Collider::onEnable() {
  engine().physics().world_->add(*this);
}

void Collider::onDisable() {
  engine().physics().world_->remove(*this);
}

void Collider::onMoved() {
  // Without a body there is nothing to mark, and add will read the shape and pose afresh.
  if (body_) engine().physics().world_->noteMoved(*this);
}

// velocity_ tells what came of the motion: 0.1 asked for but 0.04 made in 0.02 seconds gives 2,
// not 5.
void CharacterController::move(Vec3 motion) {
  velocity_ = {};
  if (!running() || motion == Vec3(0)) return;
  const Vec3 from = object().position();
  const Vec3 to = engine().physics().world_->slide(*this, motion);
  object().setPosition(to);
  if (const float frameTime = engine().clock().frameTime; frameTime > 0) velocity_ = (to - from) / frameTime;
}

}  // namespace zul
