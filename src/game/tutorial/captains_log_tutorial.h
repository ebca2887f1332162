#pragma once

#include "game/common/game_script.h"
#include "game/ingame/recipe_book.h"

namespace zul {

// The tutorial's log book: a welcome in place of the quests, and a flashing button of its own. As the tutorial's only
// page, it also says what the keys do. It must draw before the creature, which then sees the book open or shut.
class CaptainsLogTutorial : public GameScript {
 public:
  CaptainsLogTutorial() : GameScript(0.3f) {}

  // Set by the scene.
  RecipeBook book;
  const Template* buttonSound = nullptr;
  const Template* buttonSoundBack = nullptr;
  // The book is open.
  bool showMenu = true;

  void onFirstFrame() override;
  void onScreenResized() override;
  void onGui(Gui& gui) override;

 private:
  bool openButton(Gui& gui);
  void show(bool open);

  // The button's picture is drawn.
  bool showButt = true;
};

}  // namespace zul
