#pragma once

#include <array>
#include <string_view>

#include "game/common/game_script.h"

namespace zul {

class VCSIP;

enum class SaveGroup { LookAndSettings = 0, Bans = 1, Progress = 2 };

// The only code that touches the stored profile. Every scene that saves has one.
class SaveAndLoad : public GameScript {
 public:
  // Set on one instance per run, which loads the profile, rolls the quests and applies the graphics preset.
  bool load = false;
  Ref<VCSIP> vcsip;

  // The pickup quests. Each ends in two blanks, so that "Fence  " cannot complete "Fence Long  ".
  static const std::array<std::string_view, 31> questsArray1;
  // The event quests.
  static const std::array<std::string_view, 46> questsArray2;

  void onFirstFrame() override;

  // Clamps every limited value, whichever group is then written.
  void save(SaveGroup status);
  void loadGame();
  void setQuests();
  // Sets the engine's quality level from the preset, and makes sure that vertical sync is on.
  void setGraphics();

  // Bans and mutes for good, and reports the device.
  Routine fullBan();
  void tempBan();
  // Writes the progress to the log, for a developer to call.
  void debugs() const;

 private:
  void validate(const StaticV& stored);
};

}  // namespace zul
