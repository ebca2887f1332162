/*
 * Steers creatures along waypoints. One step turns and moves a character for a single frame, a
 * linear search finds the nearest waypoint that the caller's test accepts, and a route joins that
 * search with line casts to choose its next goal.
 */
#include "game/world/patrol.h"

#include <limits>

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace zul {

void swimTowards(CharacterController& character, Vec3 goal, float speed, float rotationSpeed) {
  SceneObject& swimmer = character.object();
  const float frameTime = swimmer.engine().clock().frameTime;
  const Quat facing = swimmer.localRotation();
  swimmer.setRotation(slerp(facing, lookRotation(goal - swimmer.position(), facing), rotationSpeed * frameTime));
  character.move(swimmer.forward() * speed * (frameTime * 45));
}

int nearestWaypoint(const Waypoints& points, Vec3 from, int otherwise, const std::function<bool(int)>& accepts) {
  int nearest = otherwise;
  float shortest = std::numeric_limits<float>::max();
  for (int index = 0; index < std::ssize(points); ++index) {
    if (!points[index]) continue;
    const float distance = glm::distance(from, points[index]->position());
    // The distance is compared first, so the test, which costs a line cast in advance(), runs only
    // for points that would win.
    if (distance < shortest && accepts(index)) {
      shortest = distance;
      nearest = index;
    }
  }
  return nearest;
}

void PatrolRoute::advance(const SceneObject& swimmer, const SceneObject& eye) {
  closestWaypoint = nearestWaypoint(waypointArray, swimmer.position(), closestWaypoint, [&](int index) {
    return index != waypointNumber && index != closestWaypoint && index != previousWaypointNumber &&
           !swimmer.engine().physics().lineCast(eye.position(), waypointArray[index]->position());
  });
  // When nothing qualifies, the search returns the old closestWaypoint, so a route already heading
  // there keeps its goal. Both numbers are then equal, which lets the next search consider the
  // point before it again.
  previousWaypointNumber = waypointNumber;
  waypointNumber = closestWaypoint;
}

}  // namespace zul
