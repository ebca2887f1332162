/*
 * Checks that the scripts in the game's scenes, maps and templates have the references and files
 * they need. A table of checks, one for each kind of component, goes into a single inspection,
 * which is then led through the menu scenes, a hosted match on each type of map and an instance of
 * each template. A check counts as used once its component has been met anywhere, and the first
 * test ends by failing for those that never were. The second test looks at the chat's styles,
 * which are found by name and so lie outside that walk.
 */
#include <gmock/gmock.h>

#include "content/scenes/first_screens.h"
#include "engine/audio/audio_source.h"
#include "engine/gui/screen_element.h"
#include "engine/net/network.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/animation.h"
#include "game/ingame/captains_log.h"
#include "game/ingame/censor.h"
#include "game/ingame/chat.h"
#include "game/ingame/display_scripts.h"
#include "game/ingame/joystick.h"
#include "game/ingame/pause_menu.h"
#include "game/ingame/touch_controls.h"
#include "game/lobby/network_host_game.h"
#include "game/lobby/network_master_server.h"
#include "game/lobby/news_version.h"
#include "game/lobby/scores.h"
#include "game/lobby/url_render.h"
#include "game/lobby/vcsip.h"
#include "game/menus/bonus.h"
#include "game/menus/customisation.h"
#include "game/menus/loading_dummy.h"
#include "game/menus/menu_buttons.h"
#include "game/menus/offline_customisation.h"
#include "game/menus/pgl.h"
#include "game/player/appearance.h"
#include "game/player/network_customisation.h"
#include "game/player/network_players.h"
#include "game/player/network_players_dummy.h"
#include "game/player/save_and_load.h"
#include "game/tutorial/captains_log_tutorial.h"
#include "game/tutorial/tutorial_enemy.h"
#include "game/tutorial/tutorial_players.h"
#include "game/tutorial/tutorial_trigger_object.h"
#include "game/world/decoration.h"
#include "game/world/enemy_dummy.h"
#include "game/world/network_enemy.h"
#include "game/world/spawners.h"
#include "game/world/tide_control.h"
#include "game/world/trigger_coin.h"
#include "game/world/trigger_object.h"
#include "support/match.h"
#include "wiring/inspection.h"

namespace zul {
namespace {

using Checks = std::map<std::string, Inspection::Check>;

// Wraps a check for one type of component in one that takes any object. The result says whether
// the component was there, not whether its fields were in order; the inspection uses it to mark
// the name as used. The check is a plain function pointer, so a lambda passed here must not
// capture anything.
template <class T>
void add(Checks& checks, const char* name, void (*check)(Inspection&, T&)) {
  checks[name] = [check](Inspection& inspection, SceneObject& object) {
    T* component = object.get<T>();
    if (component) check(inspection, *component);
    return component != nullptr;
  };
}

// Accessory 0 is none.
std::span<const Template* const> wearable(const std::vector<const Template*>& accessories) {
  // An offset of 1 would lie outside an empty list, so that one is passed on whole and reported as
  // empty. A list that holds entry 0 alone also ends up empty and is reported, while {none, hat,
  // scarf} leaves hat and scarf to be checked.
  return std::span(accessories).subspan(accessories.empty() ? 0 : 1);
}

// Shared by the two logs that hold a book. The parameter has to be called `inspection`, because
// the macro uses that name. A complaint quotes the expression as written here, such as
// "book.skin", and the component's name comes from the inspection's current place.
void needBook(Inspection& inspection, const RecipeBook& book) {
  ZUL_NEEDS(book.skin, book.skinL, book.skinR, book.audioBack, book.pictures, book.spreads, book.drawings);
}

// Shared by the player of the tutorial and the player of a match.
void needSounds(Inspection& inspection, const CreatureSounds& sounds) {
  ZUL_NEEDS(sounds.source, sounds.SoundHit, sounds.SoundPickup, sounds.SoundDrop, sounds.SoundCombine, sounds.SoundItem,
            sounds.EatNom, sounds.EatGobble, sounds.EatMunch, sounds.health);
}

// Looks only at the items of each page, so a page without items passes without a complaint.
void needChoices(Inspection& inspection, std::initializer_list<Choices> pages) {
  for (const Choices& page : pages) {
    for (const Choices::Item& item : page.items) ZUL_NEEDS(item.art, item.marker);
  }
}

// What a scene or a template owes each script. Left out are the fields that scripts fill in as they run, and those that
// may stay empty: a plain white mesh's material, the clip of a source that is handed its sounds, `combinedOBJ` of an
// item that crafts nothing, `newsVersion` away from the news, and `nameText` and `cameraObj` of the menu's fish.
Checks allChecks() {
  // The key names the check in complaints and in the list of unused ones. It must be distinct,
  // since a second check under the same key would replace the first.
  Checks checks;
  add<ScreenPicture>(checks, "ScreenPicture", [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.picture); });
  add<MeshRenderer>(checks, "MeshRenderer", [](Inspection& inspection, auto& it) {
    // Empty entries are passed over one by one, because handing over the whole list would report
    // them. A material that is set is followed to its texture and from there to the picture's
    // file.
    for (const Material* material : it.materials) {
      if (material) ZUL_NEEDS(material);
    }
  });
  add<Particles>(checks, "Particles", [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.style.material); });
  add<AudioSource>(checks, "AudioSource", [](Inspection& inspection, auto& it) {
    // A source may lack a clip unless it plays at once, when nothing could hand it one in time. A
    // clip that is set is checked in either case: one named "Hit" needs sounds/Hit.wav.
    if (it.clip || it.playsAtOnce) ZUL_NEEDS(it.clip);
  });
  add<pauseMenu>(checks, "pauseMenu", [](Inspection& inspection, auto& it) {
    // Objects and components named here are not only tested for being set: the walk goes on to
    // them, and from them to their own parents, children and fields. That is how it reaches
    // inactive objects that no running script would show.
    ZUL_NEEDS(it.playerPrefab, it.moveJoystick, it.rotateJoystick, it.symbolEnergyBar, it.hurtImage, it.compass,
              it.skin, it.skinChat, it.caustics, it.lightObj, it.cameraObj, it.logObj, it.buttonSound,
              it.buttonSoundBack, it.tideControl, it.save, it.randomSN, it.chat, it.enemyParent,
              wearable(it.accessoriesArray), it.completeddefault, it.completedcastle, it.completed8bittribute,
              it.loadingBook);
    // The complaint says "sea.map" and the like without telling which entry of the list it was.
    for (const MapOfSize& sea : it.maps) ZUL_NEEDS(sea.map, sea.floorObj, sea.fishBowl, sea.mat, sea.surfaceM);
  });
  add<Chat>(checks, "Chat", [](Inspection& inspection, auto& it) {
    // A reference to a component leads the walk to the object that carries it, so this also brings
    // in the pause menu and whatever that refers to.
    ZUL_NEEDS(it.PauseMenu, it.save, it.censor, it.chatWindow, it.fps, it.sendSound, it.receivedSound, it.skinChat);
  });
  add<TouchControls>(checks, "TouchControls", [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.sticks); });
  add<WaitActivateObject>(checks, "WaitActivateObject",
                          [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.touchGUI); });
  add<CaptainsLog>(checks, "CaptainsLog", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.PauseMenu);
    needBook(inspection, it.book);
  });
  add<Scores>(checks, "Scores", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.scroll, it.skin, it.buttonSound, it.buttonSoundBack, it.buttonSoundAlt);
  });
  add<urlRender>(checks, "urlRender", [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.picture); });
  add<NewsVersion>(checks, "NewsVersion", [](Inspection& inspection, auto& it) {
    // The one check that asks for `newsVersion`; SaveAndLoad asks for its `vcsip` alone.
    ZUL_NEEDS(it.vcsip, it.vcsip->newsVersion, it.save, it.skin, it.buttonSound, it.buttonSoundAlt, it.buttonSoundBack);
  });
  add<NetworkHostGame>(checks, "NetworkHostGame", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.gameListOBJ, it.networkLevelLoad, it.buttonSound, it.buttonSoundBack, it.buttonSoundAlt, it.mapTypeOBJ,
              it.mapSizeObjectsOBJ, it.enemiesPlayersOBJ, it.skin);
  });
  add<NetworkMasterServer>(checks, "NetworkMasterServer", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.hostGameOBJ, it.scroll, it.scrollSetup, it.networkLevelLoad, it.buttonSound, it.buttonSoundBack,
              it.buttonSoundAlt, it.skin);
  });
  add<PGL>(checks, "PGL",
           [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.skin, it.skinH, it.buttonSound, it.buttonSoundBack); });
  add<OfflineCustomisation>(checks, "OfflineCustomisation", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(wearable(it.accessoriesArray), it.look.modelParent, it.look.trail, it.look.trailM, it.look.textMesh);
  });
  add<Customisation>(checks, "Customisation", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.skin, it.save, it.censor, it.buttonSound, it.buttonSoundBack, it.buttonSoundAlt, it.groups,
              it.fishtrail, wearable(it.accessoriesArray), it.accessoryModel.modelParent, it.trailModel.modelParent,
              it.trailModel.trail, it.trailModel.trailM, it.nameModel.modelParent);
    // These models owe only their parent, unlike the trail model above, which also needs its trail
    // and material.
    for (const CreatureLook& look : it.skinModels) ZUL_NEEDS(look.modelParent);
    needChoices(inspection, {it.sArray, it.kArray, it.tArray, it.nArray, it.pArray});
  });
  add<menuButtons>(checks, "menuButtons", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.skin, it.save, it.censor, it.buttonSound, it.buttonSoundAlt, it.yesFish, it.aiFish);
    needChoices(inspection, {it.sArray});
  });
  add<Bonus>(checks, "Bonus", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.skin, it.buttonSound, it.buttonSoundAlt, it.buttonSoundBack, it.bonusOBJ);
    needChoices(inspection, {it.sArray});
  });
  add<loadingDummy>(checks, "loadingDummy",
                    [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.skin, it.parent, it.buttonSoundBack); });
  add<NetworkEnemy>(checks, "NetworkEnemy", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.mesh, it.mat, it.SoundHit, it.effectHit, it.coinS, it.coinG, it.SoundAttack, it.SoundVicious, it.eye,
              it.effectTrails, it.effectBite);
  });
  add<enemyDummy>(checks, "enemyDummy",
                  [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.eye, it.mesh, it.route.waypointArray); });
  add<AnimatedProjector>(checks, "AnimatedProjector", [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.frames); });
  add<randomSign>(checks, "randomSign", [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.sign); });
  add<TriggerCoin>(checks, "TriggerCoin",
                   [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.triggerCol, it.triggerCol2, it.model); });
  add<randomSpawnerNetwork>(checks, "randomSpawnerNetwork",
                            [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.partsToUse); });
  add<randomSpawner>(checks, "randomSpawner",
                     [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.partsToUse, it.Parent); });
  add<TriggerObject>(checks, "TriggerObject", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.hideObject);
    // Food is excused from the collider and the coins, and everything else with this script must
    // have them.
    if (!it.canEat) ZUL_NEEDS(it.collider, it.coinS, it.coinG);
    // The bracket belongs to the prefix: "Chest(Clone)" is held to this, but a plain "Chest" is
    // not. The same goes for the mine below.
    if (it.object().name.starts_with("Chest(")) ZUL_NEEDS(it.chestAnimation);
    if (it.object().name.starts_with("Mine(")) ZUL_NEEDS(it.objEffect, it.objEffect2, it.colliderSphere);
  });
  add<TideControl>(checks, "TideControl", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.PauseMenu, it.save, it.cameraObj, it.enemyParent, it.enemy, it.lowGUI, it.highGUI, it.soundHigh,
              it.soundLow, it.soundBG, it.skin, it.buttonSoundBack);
  });
  add<TutorialPlayers>(checks, "TutorialPlayers", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.skin, it.save, it.character, it.moveJoystick, it.rotateJoystick, it.symbolEnergy, it.symbolEnergyBar,
              it.hurtImage, it.buttonSound, it.buttonSoundAlt, it.task2, it.task3, it.task5, it.task6,
              it.animationTarget, it.effectBubbles, it.effectTrails);
    needSounds(inspection, it.sounds);
  });
  add<CaptainsLogTutorial>(checks, "CaptainsLogTutorial", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.buttonSound, it.buttonSoundBack);
    needBook(inspection, it.book);
  });
  add<TutorialEnemy>(checks, "TutorialEnemy", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.mesh, it.mat, it.SoundHit, it.effectHit, it.coinS);
  });
  add<TutorialTriggerObject>(checks, "TutorialTriggerObject",
                             [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.hideObject); });
  add<NetworkPlayers>(checks, "NetworkPlayers", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.networkCustomisation, it.character, it.nameText, it.effectBubbles, it.effectTrails, it.effectHit,
              it.skin, it.tombStone, it.splash, it.coinS, it.coinG, it.textColour);
    needSounds(inspection, it.sounds);
  });
  add<SaveAndLoad>(checks, "SaveAndLoad", [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.vcsip); });
  add<NetworkCustomisation>(checks, "NetworkCustomisation", [](Inspection& inspection, auto& it) {
    ZUL_NEEDS(it.networkPlayers, it.look.modelParent, it.look.trail, it.look.trailM, it.look.textMesh);
  });
  add<NetworkPlayersDummy>(checks, "NetworkPlayersDummy",
                           [](Inspection& inspection, auto& it) { ZUL_NEEDS(it.effectHit, it.coinS, it.coinG); });
  return checks;
}

TEST(Wiring, EverySceneAndTemplateGivesItsScriptsWhatTheyAskFor) {
  // One inspection serves all three parts of the test, so a component that occurs only in a match
  // or only in a template still counts for the final check.
  Inspection inspection(allChecks());
  TestWorld world;
  for (const char* scene :
       {kGateScene, "-Startup", "-Menu", "-Create", "-Bonus", "-Tutorial", "-NewsVersion", "-List", "-Scores"}) {
    SCOPED_TRACE(scene);
    TestGame& game = world.addGame();
    game.engine.loadScene(scene);
    // The walk comes after a single step, when the scene has barely run. The half second after it
    // lets the scripts work with what they were given before the game is removed.
    world.step();
    inspection.walk(game.scene());
    world.run(0.5);
    world.removeGame(game);
  }

  // Each type of map gets a match of its own, which is removed before the next one is hosted.
  for (const std::string_view map : kMapTypes) {
    SCOPED_TRACE(map);
    TestGame& game = world.addGame();
    startHosting(game, {.type = std::string(map)});
    // Waits for the local player's object, so that the walk finds a match that has got as far as
    // having its player. A match that never does ends the whole test here.
    ASSERT_TRUE(world.runUntil([&] { return game.scene().find(kLocalPlayerName) != nullptr; }));
    inspection.walk(game.scene());
    world.removeGame(game);
  }

  // This match stays up for all templates, and each instance is removed before the next is made,
  // so they can share one position.
  TestGame& host = hostMatch(world);
  // Guards the loop below, which would pass without checking anything if the list of templates
  // were empty.
  ASSERT_GT(host.engine.templates().all().size(), 40U);
  for (const Template& recipe : host.engine.templates().all()) {
    SCOPED_TRACE(recipe.name);
    const Pose pose{{20, 3, 20}, {}};
    // A template with a creator is made through the network and any other directly in the scene.
    // Its removal has to take the same way, hence the flag.
    const bool networked = recipe.creator != Creator::Nobody;
    const Ref<SceneObject> instance =
        networked ? host.engine.network().create(&recipe, pose, kWorldGroup) : &host.scene().create(recipe, pose);
    ASSERT_TRUE(instance);
    inspection.walk(*instance);
    world.run(0.1);
    // The object may have gone of its own accord during the short run. The reference is then
    // empty, and there is nothing left to destroy.
    if (instance) networked ? host.engine.network().destroy(*instance) : instance->destroy();
  }
  // A check that never met its component has proved nothing, so its name is reported, for instance
  // when a component no longer occurs in any scene or template.
  EXPECT_THAT(inspection.unused(), testing::IsEmpty());
}

// The harness lets a chat line have any colour, since a peer can send what it likes.
TEST(Wiring, TheChatHasStylesForEveryColourThatAPlayerCanChoose) {
  TestWorld world;
  // The skin is a reference into the hosted game, so `world` has to outlive it.
  const Skin& skin = *hubOf(hostMatch(world)).chat->skinChat;
  for (const std::string_view colour : kColourNames) {
    // Each colour needs two styles: for "red" these are "red" and "redRight".
    EXPECT_TRUE(skin.find(colour) && skin.find(std::string(colour) + "Right")) << colour;
  }
}

}  // namespace
}  // namespace zul
