/*
 * Waits once after the first frame, then destroys its object or, failing that, loads a scene; with
 * both flags off it does nothing. Separately, ban marks the player, disconnects and withdraws the
 * listing.
 */
#include "game/menus/wait_dont_destroy_level.h"

#include "engine/engine.h"
#include "engine/net/network.h"
#include "game/lobby/listing.h"

namespace zul {

void WaitDontDestroyLevel::onFirstFrame() {
  if (dontDestroyOnLoad) object().keepAcrossScenes();
  start(waitAndAct());
}

Routine WaitDontDestroyLevel::waitAndAct() {
  co_await seconds(waitTime);
  if (waitDestroy) {
    object().destroy();
  } else if (loadLevel) {
    engine().loadScene(tutorial && staticV().tutorial == 0 ? "-Tutorial" : levelName);
  }
}

void WaitDontDestroyLevel::ban() {
  staticV().tempBan = 1;
  network().disconnect();
  unregisterListing(engine());
}

}  // namespace zul
