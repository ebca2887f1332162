#pragma once

#include <functional>
#include <vector>

#include "engine/physics/collider.h"

// How predators and scenery creatures find their way.
namespace zul {

using Waypoints = std::vector<Ref<SceneObject>>;

// One frame of swimming: turn a little towards the goal and go forward. `speed` is a distance per 1/45 s.
void swimTowards(CharacterController& character, Vec3 goal, float speed, float rotationSpeed);

// The index of the accepted point nearest to `from`, the first of equals; `otherwise` when there is none.
int nearestWaypoint(const Waypoints& points, Vec3 from, int otherwise, const std::function<bool(int)>& accepts);

// A swimmer's place on its round.
struct PatrolRoute {
  Waypoints waypointArray;
  // The point being approached, and the one before it.
  int waypointNumber = 0;
  int previousWaypointNumber = 0;
  // The result of the last search.
  int closestWaypoint = 0;

  bool hasGoal() const { return waypointNumber >= 0 && waypointNumber < std::ssize(waypointArray); }
  Vec3 goal() const { return waypointArray[waypointNumber]->position(); }
  // Heads for the nearest point that `eye` can see and that the swimmer has not just come from.
  void advance(const SceneObject& swimmer, const SceneObject& eye);
};

}  // namespace zul
