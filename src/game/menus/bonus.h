#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "game/menus/choices.h"

namespace zul {

struct Skin;

// The bonus page: six bubbles that lead to the maker's web pages, to help with routers and to the tutorial.
class Bonus : public GameScript {
 public:
  // Set by the scene.
  Skin* skin = nullptr;
  Ref<AudioSource> buttonSound;
  Ref<AudioSource> buttonSoundAlt;
  const Template* buttonSoundBack = nullptr;
  // Holds the bubbles, which the help page hides.
  Ref<SceneObject> bonusOBJ;
  Choices sArray{100, {{5, 5}, {110, 5}, {215, 5}, {5, 110}, {110, 110}, {215, 110}}};

  void onFirstFrame() override { onScreenResized(); }
  void onScreenResized() override;
  void onGui(Gui& gui) override;

 private:
  void drawPage(Gui& gui);
  void drawHelp(Gui& gui);
  void selection(int bubble, AudioSource& click);
  void followLink();
  void leave(std::string_view sceneName);

  // The chosen bubble, from 1; 0 is none.
  int section = 0;
  bool showsHelp_ = false;
  std::string header = "Bonus Page";
  std::string perkTitle = "Click a bubble";
  std::string perkMain = "And more information will be displayed here, and a link button below will be accessible";
};

}  // namespace zul
