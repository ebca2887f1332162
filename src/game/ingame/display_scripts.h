#pragma once

#include <vector>

#include "game/common/game_script.h"

namespace zul {

// Writes the frame rate into its object's `ScreenText`.
class FPS : public GameScript {
 public:
  // Hiding the object ends the timer, so each showing starts a new one.
  void onEnable() override;
  void onDisable() override { timer_.stop(); }
  void onFrame() override;

 private:
  void show();

  std::vector<float> fpses;
  RoutineHandle timer_;
};

// Takes its object's `ScreenPicture` or `ScreenText` as laid out for the design screen, and scales it to the real one.
class guiTextureFontFix : public GameScript {
 public:
  enum class Mode { StretchedSize, Size, FontSize, SizeAndSpreadPlace, SizeAndPlace };

  Mode justHeight = Mode::StretchedSize;

  void onFirstFrame() override;
  void onScreenResized() override;

 private:
  Rect designRect_;
  int designFontSize_ = 0;
};

// Plays its object's `AudioSource`: loud in the main menu, not at all in a match, and softly elsewhere.
class MusicManager : public GameScript {
 public:
  void onSceneLoaded(std::string_view name) override;
};

// Shows the touch controls a moment after the scene starts.
class WaitActivateObject : public GameScript {
 public:
  float destroyTime = 2;
  Ref<SceneObject> touchGUI;

  void onFirstFrame() override { start(showLater()); }

 private:
  Routine showLater();
};

}  // namespace zul
