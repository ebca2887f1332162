#pragma once

#include "game/common/game_script.h"
#include "game/ingame/recipe_book.h"

namespace zul {

class pauseMenu;

// The log book of a match: the three quests with their rewards, then the recipes. The hub shows and hides its object.
class CaptainsLog : public GameScript {
 public:
  // Set by the scene.
  Ref<pauseMenu> PauseMenu;
  RecipeBook book;

  void onFirstFrame() override { onScreenResized(); }
  void onScreenResized() override;
  void onGui(Gui& gui) override;

 private:
  void drawLockedHint(Gui& gui) const;
  // Quests count from 0 here.
  void drawQuest(Gui& gui, int index);
  void claimReward(int index);
};

}  // namespace zul
