/*
 * Dresses a scenery creature once, then steers it along its route and turns its label to the
 * camera, frame by frame, in one endless routine.
 */
#include "game/world/enemy_dummy.h"

namespace zul {

void enemyDummy::onFirstFrame() {
  if (!mesh.empty()) randomSkin();
  start(Patrol());
}

// Two times in three the creature keeps the skin that the scene gave it.
void enemyDummy::randomSkin() {
  const int draw = random().integer(0, 9);
  if (draw >= std::ssize(mat)) return;
  const auto& [a, b, c, d] = mat[draw];
  const bool hasFins = mesh.size() == 3;
  for (const Ref<MeshRenderer>& part : mesh) part->setMaterial(hasFins ? d : a);
  // The loop gave the first part the fourth material too, so this must follow it.
  if (hasFins) mesh.front()->materials = {a, b, c};
}

Routine enemyDummy::Patrol() {
  co_await seconds(0.05);
  auto& character = *object().get<CharacterController>();
  route.advance(object(), *eye);
  while (true) {
    if (route.hasGoal()) {
      // Advancing first lets the same frame steer for the new goal.
      if (glm::distance(object().position(), route.goal()) < pickNextWaypointDistance) route.advance(object(), *eye);
      swimTowards(character, route.goal(), moveSpeed, rotationSpeed);
    }
    if (nameText) nameText->lookAt(cameraObj->position());
    co_await nextFrame();
  }
}

}  // namespace zul
