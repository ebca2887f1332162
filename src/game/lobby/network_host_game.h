#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/input/input_event.h"
#include "game/common/game_script.h"

namespace zul {

class NetworkMasterServer;
struct Skin;

// The wizard that sets up a match and starts its server. The game list enables it.
class NetworkHostGame : public GameScript {
 public:
  // Where the choices sit, as left edges and tops in design units; the scene puts its bubbles there.
  static constexpr float kMapButtonSize = 75;
  static constexpr std::array<std::pair<float, float>, 8> kMapButtons = {
      {{5, 8}, {97, 8}, {190, 8}, {49, 75}, {143, 75}, {5, 142}, {97, 142}, {190, 142}}};
  static constexpr float kChoiceButtonSize = 70;
  static constexpr std::array<float, 3> kChoiceColumns = {20, 110, 200};
  static constexpr std::array<float, 2> kChoiceRows = {40, 145};

  Ref<NetworkMasterServer> gameListOBJ;
  const Template* networkLevelLoad = nullptr;
  const Template* buttonSound = nullptr;
  const Template* buttonSoundBack = nullptr;
  const Template* buttonSoundAlt = nullptr;
  // Each is shown on one page only.
  Ref<SceneObject> mapTypeOBJ;
  Ref<SceneObject> mapSizeObjectsOBJ;
  Ref<SceneObject> enemiesPlayersOBJ;
  Skin* skin = nullptr;
  std::uint16_t serverPort = 25005;

  void onFirstFrame() override;
  void onFrame() override;
  void onGui(Gui& gui) override;
  void onEnable() override;
  void onDisable() override;

 private:
  enum Section : int { kConnectionPage = 1, kMapPage, kSizePage, kCrowdPage, kStarted };

  // One of the two rows of three buttons on a page.
  struct Choice {
    const char* title;
    std::string* value;
    std::span<const std::string_view> options;
    const Template* touchClick;
  };

  bool listed() const { return !staticV().playOffline && !staticV().banned(); }
  Routine giveUpTesting();
  void TestConnection();
  void setResult(std::string message);
  std::array<Choice, 2> choices();
  bool pageComplete();
  void cycle(std::string& value, std::span<const std::string_view> options, Button pad, int step,
             const Template* click);
  void turnTo(int page);
  void selection();
  void back();
  void next();
  void startGame();

  void connectionPage(Gui& gui);
  void mapPage(Gui& gui);
  void choiceRow(Gui& gui, size_t row);
  bool choiceButton(Gui& gui, const Rect& rect, std::string_view text, bool chosen, float textSize);

  int section = kConnectionPage;
  std::string header = "Game Setup";
  std::string perkTitle;
  std::string perkMain;
  std::string testMessage = "Checking Connection..";
  bool doneTesting = false;
  bool useNat = false;
  // The time-out of this opening's test.
  RoutineHandle testing_;

  // Empty until chosen.
  std::string connectionType;
  std::string mapType;
  std::string mapSize;
  std::string mapObjects;
  std::string enemyAmount;
  std::string playerAmountS;
};

}  // namespace zul
