/*
 * Builds the two scenes that come before the menu, and the panel of tips that the start-up scene
 * shares with the match. The gate puts its script on a screen with a backdrop and a logo, and adds
 * the adverts and the music as objects of their own. The start-up scene covers itself with the
 * panel, tells the profile store to load and names "-Menu" as the level for its loader.
 */
#include "content/scenes/first_screens.h"

#include "content/scenes/profile_store.h"
#include "content/skins/screen_art.h"
#include "content/skins/skins.h"
#include "content/sounds/sounds.h"
#include "engine/engine.h"
#include "game/ingame/display_scripts.h"
#include "game/menus/advert_manager.h"
#include "game/menus/loading_dummy.h"
#include "game/menus/pgl.h"
#include "game/menus/wait_dont_destroy_level.h"

namespace zul {
namespace {

// In front of the HUD's pictures.
constexpr float kLoadingPanelDepth = 50;

// The array takes its length from the list, so a new tip needs only a new line. Keys, times and
// recipes are written out as plain text, so a change to the game's rules does not reach them.
constexpr auto kTips = std::to_array<const char*>({
    "On a keyboard, W and S swim, A and D turn, and the up and down arrows climb and dive.",
    "On a keyboard, E picks up, Q drops, C crafts and F eats.",
    "On a keyboard, T opens the chat, Tab the log book and Esc the menu.",
    "You can carry two things. Tap a slot, or press 1 or 2, to swap between them.",
    "The tide turns every two minutes. At high tide the predators come out to hunt!",
    "Every high tide that you survive earns you experience.",
    "The more energy you have, the faster you swim. Eat seaweed to keep it up.",
    "Drop two things so that they touch. If they make a recipe, you can craft them.",
    "Two pieces of metal make a sword.",
    "Carrying a shield halves the damage you take.",
    "Craft two pieces of coral into a Craft Page to unlock recipes in your log book.",
    "Finished a quest? Open the log book to claim your coins.",
    "Collect silver and gold coins to go up in rank.",
    "A bone and a window make a compass.",
    "A dropped mine arms itself, so swim clear!",
    "Type help in the chat to see the chat commands.",
    "Feeling worn out? The heal button in the main menu is free.",
});

void buildGate(Scene& scene) {
  Engine& engine = scene.engine();
  SceneObject& screen = scene.add("Gate");
  addBackdrop(screen, "backdrops/gate");
  addPicture(screen, "menu/logo", {240, 272, 81, 45}, Fit::Centred);
  auto& gate = screen.add<PGL>();
  gate.skin = gateSkin(engine);
  gate.skinH = gateAnswerSkin(engine);
  gate.buttonSound = engine.templates().named("buttonSound");
  gate.buttonSoundBack = engine.templates().named("buttonSoundBack");

  // These two stay for the whole run, which never comes back to the gate.
  scene.add(kAdvertManagerName).add<AdvertManager>();
  SceneObject& music = scene.add("Music");
  addSound(music, "menuTune");
  music.add<MusicManager>();
  // The script keeps its defaults here, whereas buildStartup also gives it a level to load.
  music.add<WaitDontDestroyLevel>();
}

void buildStartup(Scene& scene) {
  // The backdrop is added to the panel's own object, so it goes when the book does.
  addBackdrop(addLoadingPanel(scene), "backdrops/loading");
  // The match, menu, creation and news scenes add a store too, but leave this flag as it is.
  addProfileStore(scene).load = true;
  auto& loader = scene.add("StartupLoader").add<WaitDontDestroyLevel>();
  loader.loadLevel = true;
  loader.tutorial = true;
  loader.levelName = "-Menu";
}

}  // namespace

void addFirstScreens(Engine& engine) {
  engine.addScene(kGateScene, buildGate);
  engine.addScene("-Startup", buildStartup);
}

SceneObject& addLoadingPanel(Scene& scene) {
  SceneObject& book = scene.add("LoadingBook");
  // A depth of 50 also puts the panel in front of the chat window and the recipe book, which lie
  // at 10 to 12.
  addPicture(book, "book/loading", {30, 5, 420, 280}, Fit::Stretch, kLoadingPanelDepth);
  addSound(book, "loading").playsAtOnce = true;
  auto& panel = book.add<loadingDummy>();
  panel.skin = loadingSkin(scene.engine());
  panel.myWords.assign(kTips.begin(), kTips.end());
  // This is the object that the script itself sits on, not one above it.
  panel.parent = book;
  panel.buttonSoundBack = scene.engine().templates().named("buttonSoundBack");
  return book;
}

}  // namespace zul
