#pragma once

#include <string>

#include "game/common/game_script.h"

namespace zul {

// Keeps its object across scene loads, and after a wait destroys it or loads a scene. It is the start-up loader.
class WaitDontDestroyLevel : public GameScript {
 public:
  bool dontDestroyOnLoad = true;
  // Holds over `loadLevel`.
  bool waitDestroy = false;
  bool loadLevel = false;
  float waitTime = 3;
  std::string levelName = "none";
  // Loads the tutorial instead until the player has finished it.
  bool tutorial = false;

  void onFirstFrame() override;

  // Bans the player for this run, and leaves any match.
  void ban();

 private:
  Routine waitAndAct();
};

}  // namespace zul
