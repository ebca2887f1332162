#pragma once

#include <string>
#include <vector>

#include "game/common/game_script.h"
#include "game/common/timed_flag.h"

namespace zul {

class NetworkHostGame;
struct HostRecord;
struct Skin;

// The lobby's list of games. It shares the scene with the host wizard, and only one of the two is enabled at a time.
class NetworkMasterServer : public GameScript {
 public:
  Ref<NetworkHostGame> hostGameOBJ;
  // The decor of the list, and that of the wizard.
  Ref<SceneObject> scroll;
  Ref<SceneObject> scrollSetup;
  const Template* networkLevelLoad = nullptr;
  const Template* buttonSound = nullptr;
  const Template* buttonSoundBack = nullptr;
  const Template* buttonSoundAlt = nullptr;
  Skin* skin = nullptr;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override { refreshTimer.stop(); }
  void onFirstFrame() override;
  void onGui(Gui& gui) override;
  void onFailedToConnect(ConnectError error) override;
  void onMasterServerUnreachable() override;

 private:
  enum class Page { List, Help };

  void refreshHostList();
  void restartRefreshing();
  void setFilter(bool on);
  void openWizard();
  void join(const HostRecord& host);
  void leaveEverything();
  Routine statusMessage(std::string text);
  Routine wait(float time) { return holdFlag(&waited, false, time); }
  Routine autoFilter();
  Routine buConnect();

  void helpPage(Gui& gui);
  void listPage(Gui& gui);
  void buttonColumn(Gui& gui);
  void steer(int rowCount);
  void drawRows(Gui& gui, const std::vector<const HostRecord*>& shown);

  Page listStatus = Page::Help;
  bool filterStatus = false;
  // Until the automatic filter has run.
  bool firstOpen = true;
  // False while a join is under way.
  bool waited = true;
  // Replaces the counts for the rest of the visit.
  std::string networkStatus;
  Vec2 scrollViewVector{0};
  // The row that the pad's A joins.
  int selected = 0;
  int buAttempts = 0;
  RoutineHandle refreshTimer;
};

}  // namespace zul
