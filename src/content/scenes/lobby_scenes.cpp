/*
 * Builds the news, the match list and the scores, each as a root object with a backdrop and one or
 * two scripts. A shared helper adds a script together with the menu skin and the click sounds. In
 * the list scene two scripts sit on the same root: the list runs at first, while the wizard for
 * hosting a match waits, disabled, with its pages hidden. The scripts hold references to each
 * other, so both must exist before they are joined.
 */
#include "content/scenes/lobby_scenes.h"

#include "content/scenes/profile_store.h"
#include "content/skins/screen_art.h"
#include "content/skins/skins.h"
#include "content/templates/level_loader.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "game/common/match_settings.h"
#include "game/common/menu_controls.h"
#include "game/lobby/network_host_game.h"
#include "game/lobby/network_master_server.h"
#include "game/lobby/news_version.h"
#include "game/lobby/scores.h"
#include "game/lobby/url_render.h"
#include "game/lobby/vcsip.h"

namespace zul {
namespace {

// The lists begin at the very edge of the screen, so their scroll runs off it.
constexpr Rect kListScroll{-10, 0, 378, 320};

// A screen's script, with the skin and the clicks that all of them use.
template <class Screen>
Screen& addScreen(SceneObject& object) {
  // Works for any script type that has these four fields. menuSkin is called once per script, so
  // the list scene calls it twice for its one root.
  const Templates& templates = object.engine().templates();
  auto& screen = object.add<Screen>();
  screen.skin = menuSkin(object.engine());
  screen.buttonSound = templates.named("buttonSound");
  screen.buttonSoundBack = templates.named("buttonSoundBack");
  screen.buttonSoundAlt = templates.named("buttonSoundAlt");
  return screen;
}

void buildNewsVersion(Scene& scene) {
  SceneObject& root = scene.add("NewsVersion");
  addBackdrop(root, "backdrops/lobby");
  addPicture(root, "menu/news", {15, 10, 195, 190}, Fit::Height);
  root.add<urlRender>().picture = picture(scene.engine().assets(), "menu/news");

  auto& screen = addScreen<NewsVersion>(root);
  // The news is written straight on its picture, clear of the plants along the bottom.
  Style& newsStyle = screen.skin->customStyles[kFieldTextStyle];
  // Changes the skin that addScreen has just set, so it has to come after that call.
  newsStyle.picture = nullptr;
  newsStyle.padding = {0, 24};
  // The order matters here: the screen takes its vcsip from the store, and that vcsip is then
  // given the way back to the screen.
  screen.save = addProfileStore(scene);
  screen.vcsip = screen.save->vcsip;
  screen.vcsip->newsVersion = screen;
}

SceneObject& addWizardPage(SceneObject& parent, std::string name) {
  SceneObject& page = parent.addChild(std::move(name));
  // Pages of the wizard start hidden, whatever is added to them later.
  page.setActive(false);
  return page;
}

SceneObject& addMapBubbles(SceneObject& parent) {
  constexpr float kSize = NetworkHostGame::kMapButtonSize;
  SceneObject& page = addWizardPage(parent, "Map Type");
  // Map type i goes on button i, so kMapButtons must have a place for each entry of kMapTypes.
  // Place and size come from NetworkHostGame, and a change there moves the pictures too.
  for (size_t i = 0; i < kMapTypes.size(); ++i) {
    const auto [x, y] = NetworkHostGame::kMapButtons[i];
    addPicture(page, "bubbles/" + std::string(kMapTypes[i]), {x, y, kSize, kSize}, Fit::Square, 1);
  }
  return page;
}

SceneObject& addChoiceBubbles(SceneObject& parent, std::string name) {
  constexpr float kSize = NetworkHostGame::kChoiceButtonSize;
  SceneObject& page = addWizardPage(parent, std::move(name));
  // Fills the page row by row, one bubble for each pair of row and column. The bubbles are blank
  // copies of one picture, so the same layout serves both pages that use it.
  for (const float y : NetworkHostGame::kChoiceRows) {
    for (const float x : NetworkHostGame::kChoiceColumns) {
      addPicture(page, "bubbles/choice", {x, y, kSize, kSize}, Fit::Square, 1);
    }
  }
  return page;
}

void buildList(Scene& scene) {
  SceneObject& root = scene.add("Lobby");
  addBackdrop(root, "backdrops/lobby");

  auto& list = addScreen<NetworkMasterServer>(root);
  auto& wizard = addScreen<NetworkHostGame>(root);
  // Both scripts get the same template, so a match is loaded the same way whether it is joined or
  // hosted.
  list.networkLevelLoad = wizard.networkLevelLoad = scene.engine().templates().named(kLevelLoaderTemplate);

  list.hostGameOBJ = wizard;
  // The two scrolls belong to the list script, although the wizard shares its root.
  list.scroll = addPicture(root, "menu/scroll", kListScroll, Fit::Stretch).object();
  list.scrollSetup = addPicture(root, "menu/scroll_setup", {-2, 0, 294, 220}, Fit::Stretch).object();

  // Only the script is switched off. Making the root inactive would take the list and the backdrop
  // with it.
  wizard.setEnabled(false);
  wizard.gameListOBJ = list;
  wizard.mapTypeOBJ = addMapBubbles(root);
  wizard.mapSizeObjectsOBJ = addChoiceBubbles(root, "Size and Objects");
  wizard.enemiesPlayersOBJ = addChoiceBubbles(root, "Enemies and Players");
}

void buildScores(Scene& scene) {
  SceneObject& root = scene.add("Scores");
  addBackdrop(root, "backdrops/scores");
  // The right side of the assignment runs first, so the scroll is already on the root when the
  // script is added.
  addScreen<Scores>(root).scroll = addPicture(root, "menu/scroll", kListScroll, Fit::Stretch).object();
}

}  // namespace

void addLobbyScenes(Engine& engine) {
  engine.addScene("-NewsVersion", buildNewsVersion);
  engine.addScene("-List", buildList);
  engine.addScene("-Scores", buildScores);
}

}  // namespace zul
