#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/game_script.h"
#include "game/common/match_settings.h"
#include "game/player/vitals.h"

namespace zul {

class Chat;
class Joystick;
class NetworkLevelLoad;
class NetworkPlayers;
class randomSpawnerNetwork;
class SaveAndLoad;
class SmoothFollowVor;
class TideControl;
struct Material;
struct Skin;
enum class Button;
enum class KeyMode;

// The sea of one map size.
struct MapOfSize {
  Ref<SceneObject> map;
  Ref<SceneObject> floorObj;
  Ref<SceneObject> fishBowl;
  // The floor's material for each of `kMapTypes`.
  std::array<const Material*, kMapTypes.size()> mat{};
  // Of the water's surface.
  Material* surfaceM = nullptr;
};

// The hub of a match. It holds the references between the match's scripts, sets up the map, creates the local
// player's creature, keeps the list of players, and owns quests, notices and the in-game menu.
class pauseMenu : public GameScript {
 public:
  // Set by the scene.
  const Template* playerPrefab = nullptr;
  Ref<Joystick> moveJoystick;
  Ref<Joystick> rotateJoystick;
  EnergyBar symbolEnergyBar;
  Ref<ScreenPicture> hurtImage;
  Ref<ScreenPicture> compass;
  Skin* skin = nullptr;
  Skin* skinChat = nullptr;
  Ref<SceneObject> caustics;
  Ref<SceneObject> lightObj;
  Ref<SceneObject> cameraObj;
  Ref<SceneObject> logObj;
  // One for each of `kSizes`.
  std::array<MapOfSize, kSizes.size()> maps;
  const Template* buttonSound = nullptr;
  const Template* buttonSoundBack = nullptr;
  Ref<TideControl> tideControl;
  Ref<SaveAndLoad> save;
  Ref<randomSpawnerNetwork> randomSN;
  Ref<Chat> chat;
  Ref<SceneObject> enemyParent;
  // By accessory number; 0 is none.
  std::vector<const Template*> accessoriesArray;
  Ref<SceneObject> completeddefault;
  Ref<SceneObject> completedcastle;
  Ref<SceneObject> completed8bittribute;
  // No HUD is drawn while it exists.
  Ref<SceneObject> loadingBook;
  // Patrol points and dens. The host collects them by tag unless the scene gives them.
  std::vector<Ref<SceneObject>> waypointArray;
  std::vector<Ref<SceneObject>> waypointArrayHighTide;

  bool isServer = false;
  bool showMenu = false;
  Ref<SmoothFollowVor> smoothFollowVor;
  Ref<NetworkLevelLoad> networkLL;
  // The local creature, alive or defeated.
  Ref<NetworkPlayers> playerScript;
  Ref<SceneObject> target;
  // The living creatures at the last `setupPlayers`. Some may have left since.
  std::vector<Ref<SceneObject>> playersArray;
  // The pickups at the last `setObjects`.
  int objCount = 0;
  // The host cannot spawn predators beyond this number.
  int maxEnemies = 5;
  // The notice lines, from the top.
  std::array<std::string, 4> adventureText;

  void onFirstFrame() override;
  void onScreenResized() override { setFontSizes(); }
  void onMessage(std::string_view name, int value) override;
  void onFrame() override;
  void onGui(Gui& gui) override;

  // Rebuilds the list of players, and finds the local creature.
  void setupPlayers();
  // Turns the name labels to the camera and moves the water on.
  void remoteUpdate();
  void getWP();
  void setObjects();
  void hideLog();
  // A random place and heading for the local creature.
  Pose spawnPose() const;

  // Completes the first open quest whose text contains `quest`.
  void questCompleted(std::string_view quest);
  // The fanfare of a rank-up or a quest reward, which differs by map.
  void playCompleted(Vec3 position);
  // Shows a notice for four seconds. Start it on your own object.
  Routine adventuretext(std::string text);

  // These apply the stored settings.
  void setGraphics();
  void setCameraDistance();
  void setChatBG();
  void adjustEffects();

  // Closes the menu, the log book and the help panel, and brings back the HUD.
  void closeMenu();
  // The button that closes the log book.
  void drawCloseLog(Gui& gui);
  void playHubSound();
  // Lets go of what the local creature holds.
  void dropItems();
  // Kicks every player who has not moved since the last check. Nothing schedules it.
  void afkCheck();

 private:
  // The parts of the Setup page. The last two are the maps with the pad's cursor on the first and on the second.
  enum SetupPage { kMatchSettings, kPlayersAndPings, kMaps, kMaps1, kMaps2 };

  void OnNetworkLoadedLevel();
  void showMap();
  void setFontSizes();
  Routine finishSetUp();
  void drawNotices(Gui& gui) const;
  void sizeLabels();

  KeyMode keyMode() const;
  void drawScreen(Gui& gui);
  void drawHud(Gui& gui);
  void drawMenu(Gui& gui);
  void drawTabs(Gui& gui);
  void showPage(std::string_view page);
  void openMenu();
  void backToGame();
  void showHud(bool shown);
  void quitFromMenu();
  void leaveMatch();
  Routine waitQuit();

  // A touch or the pad button, debounced.
  bool pressed(bool touched, Button pad);
  // -1, 0 or 1, debounced and with a click.
  int padStep(Button back, Button forward);
  bool logButton(Gui& gui);
  // A `textButton` that also answers to the pad, debounced and with the hub's sound.
  bool hubButton(Gui& gui, const Rect& rect, std::string_view text, Button pad);
  static bool textButton(Gui& gui, const Rect& rect, std::string_view text, bool highlighted = false);
  void textPanel(Gui& gui, const Rect& rect, std::string_view text, float margin = 4) const;

  void drawGraphics(Gui& gui);
  void drawControls(Gui& gui);
  void drawStats(Gui& gui);
  void countFrame();

  void drawSetup(Gui& gui);
  void drawMatchSettings(Gui& gui);
  void drawObjectCount(Gui& gui);
  void drawKickList(Gui& gui);
  // The game's operator is never listed, and so cannot be kicked.
  bool isOperator(const std::string& address) const;
  void drawMaps(Gui& gui);
  void drawClientSetup(Gui& gui);

  void openChat(Gui& gui);
  void closeChat();
  void drawChat(Gui& gui);

  void drawDefeat(Gui& gui);
  void takeDefeat();
  Routine ShowButtons();
  void respawn();
  void resetStats();
  void showDefeated(bool defeated);

  // The name label of each living creature.
  std::vector<Ref<SceneObject>> namesArray;
  // Half the side of the square in which creatures appear.
  int areaToSpawn = 35;
  Material* surfaceMove = nullptr;
  float offset = 0;
  std::vector<Ref<SceneObject>> effectsArray;
  // Which notice lines are taken.
  std::array<bool, 4> at{};

  // What the menu's pages call the perk and the camera preset.
  std::string_view perkTitle = "None";
  std::string_view cameraDistance = "Far Out";
  // The frame rates that the Stats page has summed up, their number, and the seconds that they cover.
  float accum = 0;
  int frames = 0;
  float timeCounted = 0;

  SetupPage setup = kMatchSettings;
  // How often the host has spawned objects by hand.
  int currentOBJ = 0;
  Vec2 kickListScroll;
  // The chat's colour when it was opened.
  std::string tempColour;

  // The cost of the present defeat has been taken.
  bool onceDefeated = false;
  bool showButtons = false;
  // Respawn was pressed: the creature comes back in the next frame, so that no frame shows the defeat screen and the
  // match together.
  bool respawning = false;
  // What it cost.
  int currentExp = 0;
  std::string itemsLost;
};

}  // namespace zul
