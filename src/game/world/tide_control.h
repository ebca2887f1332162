#pragma once

#include "engine/audio/audio_source.h"
#include "engine/net/identity.h"
#include "game/common/game_script.h"

namespace zul {

class pauseMenu;
class SaveAndLoad;
class Texture;
struct HelpTopic;
struct Skin;

// The match's tide and all that hangs on it: the light, the predators and the reward for surviving. It also
// announces joins and leaves, and draws the help panel behind the tide icon, the energy meter and the compass.
class TideControl : public GameScript {
 public:
  Ref<pauseMenu> PauseMenu;
  Ref<SaveAndLoad> save;
  Ref<SceneObject> cameraObj;
  Ref<SceneObject> enemyParent;
  std::array<const Template*, 2> enemy{};

  // At low tide these light their maps; `Atlantis` and `Graveyard` colour the water instead.
  Colour FishBowl, Tribute, City, Lighthouse, Graveyard, Marine, Atlantis, Castle;
  Colour tideLowColorAmb, tideHighColorAmb;
  const Texture* lowGUI = nullptr;
  const Texture* highGUI = nullptr;
  const Clip* soundHigh = nullptr;
  const Clip* soundLow = nullptr;
  std::array<const Clip*, 4> soundBG{};

  Skin* skin = nullptr;
  const Template* buttonSoundBack = nullptr;
  // The help panel is open.
  bool showMenu = false;
  // Predators made in this match. Only the server counts.
  int currentEnemies = 0;

  void declareCalls(RemoteCalls& calls) override;
  void onFirstFrame() override;
  void onMessage(std::string_view name, int value) override;
  void onPlayerConnected(PlayerId player) override;
  void onPlayerDisconnected(PlayerId player) override;
  void onLateFrame() override;
  void onGui(Gui& gui) override;

  // Server only: one more predator, somewhere in the middle of the map.
  void spawnAny();
  // Server only: turns the tide, on every peer.
  void tide();
  // Shows a notice on this peer.
  void networkAT(const std::string& ntext);

 private:
  Routine OnNetworkLoadedLevel();
  void setTide(int statusTide);
  void cameraColour();
  void activateEnemies();

  Routine playerJoined();
  Routine tellAllAfter(double delay, const char* call);
  void PlayerConnected();
  void setupPlayersRPC();
  bool isPlayersNotice(const std::string& text, PlayerId sender) const;

  void drawCoordinates(Gui& gui, Vec3 position) const;
  // Opens that topic, or closes the panel if it is the open one. True when it opened.
  bool topicButton(Gui& gui, const HelpTopic& topic);
  void drawPanel(Gui& gui);
  void showInfo();
  void hideInfo();
  Routine cameraOverview();
  Routine randomBGSound();

  // Half the side of the square in which predators appear.
  int maxRange = 50;
  // The tides that this peer has seen begin.
  int tempLow = 0;
  int tempHigh = 0;
  std::string_view infoText;
  bool showingOverview = false;
};

}  // namespace zul
