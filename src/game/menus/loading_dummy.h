#pragma once

#include <string>
#include <vector>

#include "game/common/game_script.h"

namespace zul {

struct Skin;

// The loading panel: two tips, for a few seconds or until it is tapped.
class loadingDummy : public GameScript {
 public:
  Skin* skin = nullptr;
  // Never empty.
  std::vector<std::string> myWords{"None"};
  std::string myRandomWord1;
  std::string myRandomWord2;
  float hideTime = 4.1f;
  // The panel's root, which is destroyed to remove it.
  Ref<SceneObject> parent;
  const Template* buttonSoundBack = nullptr;

  void onCreate() override;
  void onFirstFrame() override { onScreenResized(); }
  void onScreenResized() override;
  void onGui(Gui& gui) override;

 private:
  Routine removeLater();
};

}  // namespace zul
