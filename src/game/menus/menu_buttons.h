#pragma once

#include "engine/audio/audio_source.h"
#include "game/menus/choices.h"

namespace zul {

class Censor;
class SaveAndLoad;
struct Skin;

// The main menu: Play, Create, Scores and Bonus, and the player's health and energy with a free refill.
class menuButtons : public GameScript {
 public:
  // Set by the scene. The object has an audio source of its own too.
  Skin* skin = nullptr;
  Ref<SaveAndLoad> save;
  Ref<Censor> censor;
  const Template* buttonSound = nullptr;
  Ref<AudioSource> buttonSoundAlt;
  // The saved creature and the scenery creatures, all hidden to begin with.
  Ref<SceneObject> yesFish;
  std::vector<Ref<SceneObject>> aiFish;
  // Play, Create, Scores and Bonus.
  Choices sArray{100, {{5, 105}, {120, 155}, {240, 120}, {360, 170}}};

  void onFirstFrame() override;
  void onScreenResized() override;
  void onGui(Gui& gui) override;

 private:
  enum class Via { Touch, Pad };

  void readPad();
  void open(int button, Via via);
  const char* playScene(Via via) const;
  void drawReadout(Gui& gui);
  void heal();
};

}  // namespace zul
