#pragma once

#include "game/common/game_script.h"
#include "game/player/appearance.h"
#include "game/player/creature_look.h"

namespace zul {

// Shows the player's saved creature outside a match, as it is at this script's first frame.
class OfflineCustomisation : public GameScript {
 public:
  // Set by the scene.
  CreatureLook look;
  std::vector<const Template*> accessoriesArray;

  void onFirstFrame() override {
    const Appearance saved = chosenAppearance(staticV());
    look.characterSelect(saved.character);
    look.skinSelect(saved.skin);
    look.trailColour(saved.trailcolour);
    look.trailStyle(saved.trailstyle);
    look.textMesh->text = labelText(staticV());
    look.accessorySelect(saved.character, saved.accessory, accessoriesArray);
  }
};

}  // namespace zul
