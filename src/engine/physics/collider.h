#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace zul {

struct PhysicsBody;

// A volume in its object's space, which follows the object's pose and scale. A solid one stops character
// controllers and rigid bodies; a trigger stops nothing and makes contacts. A reach is a trigger that makes contacts
// with character controllers and feelers only, and a feeler one that makes contacts with reaches only: a swimmer's
// feeler is the room that it is seen to take up, so a thing can be within its reach without touching its neighbours.
class Collider : public Component {
 public:
  enum class Kind { Solid, Trigger, Reach, Feeler };
  struct Shape {
    enum class Form { Sphere, Box, Cylinder };

    Form form = Form::Sphere;
    // The full extent along each axis. A cylinder stands upright.
    Vec3 size{1};
    Vec3 centre;
  };

  static Shape sphere(float radius, Vec3 centre = {}) { return {Shape::Form::Sphere, Vec3(2 * radius), centre}; }
  static Shape box(Vec3 size, Vec3 centre = {}) { return {Shape::Form::Box, size, centre}; }
  static Shape cylinder(float radius, float height, Vec3 centre = {}) {
    return {Shape::Form::Cylinder, {2 * radius, height, 2 * radius}, centre};
  }

  Collider(const Shape& shape, Kind kind);
  ~Collider() override;

  const Shape& shape() const { return shape_; }
  bool isTrigger() const { return kind_ != Kind::Solid; }
  bool isReach() const { return kind_ == Kind::Reach; }
  bool isFeeler() const { return kind_ == Kind::Feeler; }
  // Reaches and feelers touch only each other and character controllers, so they are kept apart from the rest.
  bool isToucher() const { return isReach() || isFeeler(); }
  // For a sphere.
  float radius() const { return shape_.size.x / 2; }
  void setRadius(float radius);
  // Keeps the form.
  void resize(Vec3 size, Vec3 centre);

  void onEnable() override;
  void onDisable() override;
  void onMoved() override;

 private:
  friend class PhysicsWorld;

  Shape shape_;
  Kind kind_;
  // Exists while the collider runs.
  std::unique_ptr<PhysicsBody> body_;
};

// A ball that its script moves. It slides along solids and other controllers, apart from those that it carries.
class CharacterController : public Collider {
 public:
  explicit CharacterController(float radius) : Collider(sphere(radius), Kind::Solid) {}

  // Does nothing while switched off.
  void move(Vec3 motion);
  // What the last move achieved, over that frame's time.
  Vec3 velocity() const { return velocity_; }

 private:
  Vec3 velocity_;
};

// Lets gravity and collisions move the object, in the shape of its first solid collider. Rigid bodies are small
// loose things: they rest on solids, but never stand in a controller's way.
class RigidBody : public Component {
 public:
  // Downwards, in units per second squared.
  float gravity = 9.81f;
  // The share of its speed that it loses in a second.
  float drag = 0;
  bool canTurn = true;
  // A kinematic body stays where it is put.
  bool kinematic = false;

  Vec3 velocity;
  // Radians per second about each axis.
  Vec3 angularVelocity;
};

}  // namespace zul
