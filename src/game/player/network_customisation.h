#pragma once

#include <string>

#include "game/common/game_script.h"
#include "game/player/appearance.h"
#include "game/player/creature_look.h"

namespace zul {

class NetworkPlayers;
class Scene;

// Makes a player's creature look as its owner built it. Another player's creature shows nothing until its owner has
// sent the look.
class NetworkCustomisation : public GameScript {
 public:
  // Set by the template.
  CreatureLook look;
  Ref<NetworkPlayers> networkPlayers;

  Appearance appearance;
  // What the label says.
  std::string text3d = "loading...";
  // The owner's player id.
  std::string PN = "...";

  void declareCalls(RemoteCalls& calls) override;
  void onFirstFrame() override;

  // Sends the look to the other peers.
  void remoteSetup();

  // Remote calls.
  void remoteNameRankUpdate(std::string NameRank);
  void NetworkSetup(std::string textname, std::string colourremote, std::string style);

 private:
  bool isLabel(const std::string& label) const;
  void showCreature();
  void dress();
  void settext3d();
  Routine dressShortly();
};

// The name on that player's creature, once its look has arrived.
std::optional<std::string> playerName(const Scene& scene, PlayerId player);

}  // namespace zul
