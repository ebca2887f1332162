#pragma once

#include <string>
#include <vector>

#include "engine/web/http.h"
#include "game/common/game_script.h"

namespace zul {

class NewsVersion;

// Where the scores are posted and listed, below the main host.
inline constexpr const char* kScorePath = "highScores/scoresZUL.php?";

// The player's name and rank and this device, as the score endpoint wants them.
Form scoreForm(const GameScript& sender);

// The client of the web service: the check of version, news and bans, the cheat report and the score post. Each
// request is a routine that the caller starts on its own object.
class VCSIP : public GameScript {
 public:
  // The values of a request's `server`. Once the backup has been asked, it stays in use.
  enum Server : int { kMain = 1, kBackup = 2 };
  enum class Check { Pending, Failed, Succeeded };

  std::string url;
  std::string urlBU;
  std::string urlCheat;
  std::string urlCheatBU;
  std::string ScoreUrl;

  Check doneVCSIP = Check::Pending;
  std::vector<std::string> vcsipArray;
  // The last values that were not empty.
  std::string cheater;
  std::string news;
  // Set only on the version screen, which alone asks for the check.
  Ref<NewsVersion> newsVersion;

  void onBuilt() override;

  Routine getVCSIP(int server);
  Routine sendCheat(int server);
  Routine PostScore();

  // Takes in the body of a check reply. A malformed one changes nothing and gives false.
  bool applyCheckReply(std::string_view body);

 private:
  void setup();
  PendingReply postDevice(const std::string& endpoint);

  std::string game = "zul";
  std::string uid;
  std::string deviceModel;
  // A check has succeeded in this object's life, which is one visit of the version screen.
  bool succeeded = false;
};

}  // namespace zul
