#include "content/content.h"

#include "content/models/creatures.h"
#include "content/scenes/first_screens.h"
#include "content/sounds/sounds.h"
#include "content/templates/level_loader.h"
#include "game/common/static_v.h"

namespace zul {

void installContent(Engine& engine, const Settings& settings) {
  engine.shared<Settings>() = settings;
  engine.shared<StaticV>().bossIP = settings.bossIP;
  addSoundTemplates(engine);
  addAccessoryTemplates(engine);
  addFirstScreens(engine);
  addLevelLoaderTemplate(engine);
}

}  // namespace zul
