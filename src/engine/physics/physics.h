#pragma once

#include <memory>
#include <optional>

#include "engine/physics/collider.h"

namespace zul {

class PhysicsWorld;

// Collision for one running game. Only what has moved costs time.
class Physics {
 public:
  Physics();
  ~Physics();

  // The object of the first collider on the line, or null. Triggers count unless `solidsOnly`, and character
  // controllers always; a reach or a feeler never, nor a collider that the line starts inside.
  SceneObject* lineCast(Vec3 from, Vec3 to, bool solidsOnly = false);
  // As a line cast of solids alone, but it passes through character controllers: a swimmer is no wall.
  SceneObject* wallCast(Vec3 from, Vec3 to);

  struct Surface {
    SceneObject* object;
    Vec3 point;
    // Out of the solid, of length 1.
    Vec3 normal;
  };
  // Where the line first meets a solid that stands still: no trigger, controller or rigid body, nor a collider that
  // the line starts inside, nor one on `besides` or below it.
  std::optional<Surface> surfaceCast(Vec3 from, Vec3 to, const SceneObject* besides = nullptr);

  // Whether the two objects are in contact, as scripts were last told.
  bool inContact(const SceneObject& a, const SceneObject& b) const;

  // Moves the rigid bodies by one fixed step, then tells scripts of the contacts that began and ended.
  void step();

 private:
  friend class CharacterController;
  friend class Collider;

  std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace zul
