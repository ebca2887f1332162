#pragma once

#include "game/common/game_script.h"

namespace zul {

// Brings every peer into the match scene in step with the host, and back to the game list when the match is over.
class NetworkLevelLoad : public GameScript {
 public:
  int lastLevelPrefix = 0;

  void onCreate() override;
  void onFirstFrame() override;
  void declareCalls(RemoteCalls& calls) override;
  void onDisconnectedFromServer() override;
  void onPlayerDisconnected(PlayerId player) override;

  // On the server, starts the match anew for everybody with the present settings. Elsewhere it does nothing.
  void LevelLoad();

 private:
  Routine LoadLevel(std::string mapType, int levelPrefix, std::string mapSize, std::string mapObjects);

  // Counts the loads begun and the disconnections, so that a load can tell that it has been overtaken.
  int turn_ = 0;
};

}  // namespace zul
