#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/common/game_script.h"
#include "game/world/patrol.h"

namespace zul {

// A scenery creature: it swims from point to point for ever, on this device alone, and harms nobody.
class enemyDummy : public GameScript {
 public:
  PatrolRoute route;
  // A distance per 1/45 s.
  float moveSpeed = 0.1f;
  float rotationSpeed = 3;
  float pickNextWaypointDistance = 3;
  // Where its line of sight starts.
  Ref<SceneObject> eye;
  // An optional label, and the camera that it faces.
  Ref<SceneObject> nameText;
  Ref<SceneObject> cameraObj;

  // The body and up to three further parts; none keeps the creature's look as it is.
  std::vector<Ref<MeshRenderer>> mesh;
  // Three skins. A body with two further parts wears a skin's first three materials and the parts wear the fourth;
  // any other creature wears the first all over.
  std::array<std::array<const Material*, 4>, 3> mat{};

  void onFirstFrame() override;

 private:
  void randomSkin();
  Routine Patrol();
};

}  // namespace zul
