/*
 * Puts a scene's save component and its web client on one object and links them.
 */
#include "content/scenes/profile_store.h"

#include "game/lobby/vcsip.h"

namespace zul {

SaveAndLoad& addProfileStore(Scene& scene) {
  SceneObject& object = scene.add("Save");
  auto& save = object.add<SaveAndLoad>();
  save.vcsip = object.add<VCSIP>();
  return save;
}

}  // namespace zul
