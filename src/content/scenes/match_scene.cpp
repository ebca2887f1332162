/*
 * Assembles the match scene around one hub object, which the other parts refer to and which
 * collects the references to them. The hub first gets its templates, skins, store and reward
 * effects, then its camera, and after that the HUD, chat, maps and world are added. Later parts
 * read what earlier ones have set, so the order of the calls counts.
 */
#include "content/scenes/match_scene.h"

#include "content/models/creatures.h"
#include "content/models/effects.h"
#include "content/scenes/first_screens.h"
#include "content/scenes/match_interface.h"
#include "content/scenes/match_maps.h"
#include "content/scenes/match_world.h"
#include "content/scenes/play_view.h"
#include "content/scenes/profile_store.h"
#include "content/skins/screen_art.h"
#include "content/skins/skins.h"
#include "content/sounds/sounds.h"
#include "engine/engine.h"
#include "game/ingame/pause_menu.h"

namespace zul {
namespace {

void addHud(Scene& scene, pauseMenu& hub) {
  SceneObject& hud = scene.add("HUD");
  hub.symbolEnergyBar = addEnergyMeter(hud).upper;
  hub.hurtImage = addHurtImage(hud);
  hub.compass = addPicture(hud, "hud/compass", {1, 88, 35, 35}, Fit::Height);
  hub.compass->setEnabled(false);
  // The panel is an object of the scene, not a child of the HUD, so it can go without touching the
  // HUD.
  hub.loadingBook = addLoadingPanel(scene);

  const Sticks sticks = addSticks(scene, 2);
  hub.moveJoystick = sticks.move;
  hub.rotateJoystick = sticks.rotate;
}

void buildMatch(Scene& scene) {
  Engine& engine = scene.engine();
  auto& hub = scene.add(kHubName).add<pauseMenu>();
  addSound(hub.object(), "buttonSoundAlt");
  hub.playerPrefab = engine.templates().named("Player");
  hub.accessoriesArray = accessoryTemplates(engine);
  hub.buttonSound = engine.templates().named("buttonSound");
  hub.buttonSoundBack = engine.templates().named("buttonSoundBack");
  hub.skin = menuSkin(engine);
  hub.skinChat = chatSkin(engine);
  // The chat and the tide copy this reference, so it must be set before they are added.
  hub.save = addProfileStore(scene);
  hub.completeddefault = addRewardEffect(scene, "completeddefault");
  hub.completedcastle = addRewardEffect(scene, "completedcastle");
  hub.completed8bittribute = addRewardEffect(scene, "completed8bittribute");

  SmoothFollowVor& camera = addFollowCamera(scene, {0, 5, 0});
  camera.PauseMenu = hub;
  hub.cameraObj = camera.object();
  addSound(camera.object(), "ambience").playsAtOnce = true;

  addHud(scene, hub);
  addMatchInterface(scene, hub);
  // The maps need the camera for their motes. The world comes after them because it hangs its dens
  // and patrol points on the three seas.
  addMaps(scene, hub);
  addWorld(scene, hub);
}

}  // namespace

void addMatchScene(Engine& engine) {
  engine.addScene("-Scene", buildMatch);
}

}  // namespace zul
