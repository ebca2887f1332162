/*
 * Gives an engine the settings, the key bindings and every template and scene of the game. It only
 * registers them: the caller loads the first scene afterwards, as `Program` does.
 */
#include "content/content.h"

#include "content/models/creatures.h"
#include "content/models/effects.h"
#include "content/scenes/creation_scene.h"
#include "content/scenes/first_screens.h"
#include "content/scenes/lobby_scenes.h"
#include "content/scenes/match_scene.h"
#include "content/scenes/menu_scenes.h"
#include "content/scenes/tutorial_scene.h"
#include "content/sounds/sounds.h"
#include "content/templates/level_loader.h"
#include "content/templates/player_templates.h"
#include "content/templates/world_templates.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/common/key_map.h"
#include "game/common/static_v.h"

namespace zul {

void installContent(Engine& engine, const Settings& settings) {
  engine.shared<Settings>() = settings;
  // A copy of its own, so a later change to the address in the game's state leaves the settings as
  // they were.
  engine.shared<StaticV>().bossIP = settings.bossIP;
  engine.input().setKeyBindings(gameKeys());
  addSoundTemplates(engine);
  // `accessoryTemplates` finds these by name, so they must be added before anything calls it.
  addAccessoryTemplates(engine);
  addFirstScreens(engine);
  addLevelLoaderTemplate(engine);
  addEffectTemplates(engine);
  addPlayerTemplates(engine);
  addWorldTemplates(engine);
  addMatchScene(engine);
  addLobbyScenes(engine);
  addMenuScenes(engine);
  addCreationScene(engine);
  addTutorialScene(engine);
}

}  // namespace zul
