#pragma once

#include <string>

#include "game/common/game_script.h"

namespace zul {

struct Skin;

// The high-score screen: shows the web service's list, and posts the player's rank to it.
class Scores : public GameScript {
 public:
  // The decor under the list.
  Ref<SceneObject> scroll;
  Skin* skin = nullptr;
  const Template* buttonSound = nullptr;
  const Template* buttonSoundBack = nullptr;
  const Template* buttonSoundAlt = nullptr;

  // The number of places.
  int getLimitScore = 20;
  // The list, a status or an error.
  std::string Score = "Loading..";

  void onFirstFrame() override;
  void onGui(Gui& gui) override;

 private:
  enum class Page { List, Help };

  Routine Positions();
  Routine GetScore();
  Routine PostScore();
  bool penalised() const { return staticV().banned() || staticV().muted(); }
  void helpPage(Gui& gui);
  void listPage(Gui& gui);
  void postArea(Gui& gui);
  void drawScores(Gui& gui) const;

  std::string ScoreUrl;
  std::string positions;
  Page listStatus = Page::Help;
  Vec2 scrollViewVector{0};
};

}  // namespace zul
