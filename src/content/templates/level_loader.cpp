/*
 * Registers the template for an object that carries an `Identity` of the level loader kind and the
 * `NetworkLevelLoad` script.
 */
#include "content/templates/level_loader.h"

#include "engine/engine.h"
#include "engine/net/identity.h"
#include "game/lobby/network_level_load.h"

namespace zul {

void addLevelLoaderTemplate(Engine& engine) {
  engine.templates().add(kLevelLoaderTemplate, [](SceneObject& loader) {
    loader.add<Identity>(Identity::Kind::LevelLoader);
    loader.add<NetworkLevelLoad>();
  });
}

}  // namespace zul
