/*
 * Assembles the tutorial: a lagoon, a player, the props of its steps, a log book, the HUD and a
 * camera. TutorialPlayers is the hub: the builders store their objects in its fields, and the
 * props of a step wait in a group that starts switched off. Crafted and dropped things are not
 * placed in the scene but come from three templates, which the props look up by name while the
 * scene is built. The templates are therefore registered ahead of it.
 */
#include "content/scenes/tutorial_scene.h"

#include "content/models/effects.h"
#include "content/scenes/book_art.h"
#include "content/scenes/lagoon.h"
#include "content/scenes/play_view.h"
#include "content/scenes/profile_store.h"
#include "content/skins/screen_art.h"
#include "content/skins/skins.h"
#include "content/sounds/sounds.h"
#include "content/templates/player_templates.h"
#include "content/templates/world_templates.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/animation.h"
#include "game/tutorial/captains_log_tutorial.h"
#include "game/tutorial/tutorial_enemy.h"
#include "game/tutorial/tutorial_players.h"
#include "game/tutorial/tutorial_trigger_object.h"
#include "game/world/trigger_coin.h"

namespace zul {
namespace {

// `data()` drops the length, so the name has to end in a null character.
constexpr const char* kPage = TutorialTriggerObject::kPageName.data();
constexpr const char* kSword = "Tutorial Sword";
constexpr const char* kCoin = "Tutorial Coin";

constexpr int kClownfish = 2;

// Low enough to touch what lies on the floor without diving.
const Vec3 kStart{0, 0, -13};

void buildPage(SceneObject& object) {
  buildPickup(object, object.add<TutorialTriggerObject>(), *shapeOf(ItemId::TutorialPage));
}

void buildSword(SceneObject& object) {
  // The object takes the name that TutorialTriggerObject declares, whatever the template is
  // called.
  object.name = TutorialTriggerObject::kSwordName;
  buildPickup(object, object.add<TutorialTriggerObject>(), *shapeOf(ItemId::AtlantisSword));
}

void buildLastingCoin(SceneObject& object) {
  // This comes first, because the next line needs the TriggerCoin that buildCoin puts on the
  // object.
  buildCoin(object, false);
  object.get<TriggerCoin>()->isTutorial = true;
}

void addIngredient(SceneObject& props, ItemId ingredient, float x, float z, const char* result) {
  const ItemShape shape = *shapeOf(ingredient);
  SceneObject& object = props.addChild(std::string(shape.name), {x, kFloorHeight, z});
  auto& item = object.add<TutorialTriggerObject>();
  buildPickup(object, item, shape);
  // Both ingredients of a craft point to the same result, whose template must already be
  // registered under that name.
  item.combinedOBJ1 = props.engine().templates().named(result);
}

// To one side, where the sword does not hide it.
void addPiranha(SceneObject& props) {
  SceneObject& object = props.addChild("Piranha", {2.2f, 0.2f, 0});
  object.setLocalRotation(turnAbout(kUp, 250));
  // Nothing solid, so that the coins under it can be reached.
  object.add<Collider>(Collider::sphere(1.4f), Collider::Kind::Trigger);
  auto& enemy = object.add<TutorialEnemy>();
  // Runs before the health is set below, so nothing it writes to the script can replace the
  // tutorial's value.
  buildEnemyBody(object, enemy, Predator::Piranha);
  enemy.coinS = props.engine().templates().named(kCoin);
  // It must outlive five hits to drop all five coins.
  enemy.healthAmount = 120;
}

// A craft uses up both of its step's ingredients, so none can be left over in a slot or in the next step.
void addProps(Scene& scene, TutorialPlayers& player) {
  // Switches the group off before it is filled, so that its props cannot be met ahead of their
  // step.
  const auto hidden = [&](const char* name) -> SceneObject& {
    SceneObject& props = scene.add(name);
    props.setActive(false);
    return props;
  };
  player.task2 = hidden("task2");
  // These lie at y = 0, the height at which the player starts, so swimming level is enough to
  // reach them.
  for (const Vec3& place : {Vec3(0, 0, 0), Vec3(-3, 0, 1.5f), Vec3(3, 0, 1.5f)}) {
    SceneObject& seaweed = player.task2->addChild("Seaweed", place);
    buildFood(seaweed, seaweed.add<TutorialTriggerObject>(), ItemId::Seaweed);
  }
  player.task3 = hidden("task3");
  addIngredient(*player.task3, ItemId::CoralRed, -0.7f, 0, kPage);
  addIngredient(*player.task3, ItemId::CoralOrange, 0.7f, 0, kPage);
  player.task5 = hidden("task5");
  addIngredient(*player.task5, ItemId::Metal, -1.8f, -1, kSword);
  addIngredient(*player.task5, ItemId::Metal, 1.8f, 0, kSword);
  player.task6 = hidden("task6");
  addPiranha(*player.task6);
}

void addLogBook(Scene& scene) {
  const Templates& templates = scene.engine().templates();
  SceneObject& object = scene.add("CaptainsLog");
  auto& log = object.add<CaptainsLogTutorial>();
  log.book = addRecipeBook(object);
  // Drawn on the first spread, so addRecipeBook has to supply at least one.
  addPicture(*log.book.spreads[0], "book/craft_page", {170, 138, 58, 58}, Fit::Centred, 12);
  log.buttonSound = templates.named("buttonSound");
  log.buttonSoundBack = templates.named("buttonSoundBack");
  log.showMenu = false;
}

TutorialPlayers& addPupil(Scene& scene) {
  Engine& engine = scene.engine();
  SceneObject& object = scene.add("Player(Clone)", kStart);
  object.tag = kPlayerTag;
  addRotationLimits(object);

  auto& player = object.add<TutorialPlayers>();
  player.character = object.add<CharacterController>(kCreatureRadius);
  // Made first, because the height mark and the sight both take these colliders.
  const std::vector<Ref<Collider>> feelers = addFeelers(object, kClownfish);
  addHeightMark(object, feelers).setActive(true);
  addSight(object, feelers).setActive(true);
  // Reads the component's own default speed and writes back the version in which pushing the stick
  // up swims up.
  player.rotationSpeed = stickUpSwimsUp(player.rotationSpeed);
  player.animationTarget = addCreature(object, kClownfish).object->get<Animation>();
  player.effectTrails = addTrail(object, 0).object();
  player.effectBubbles = addBubbles(object);
  player.sounds = addCreatureSounds(object);
  player.skin = menuSkin(engine);
  player.save = addProfileStore(scene);
  player.buttonSound = engine.templates().named("buttonSound");
  player.buttonSoundAlt = engine.templates().named("buttonSoundAlt");
  return player;
}

void addHud(Scene& scene, TutorialPlayers& player) {
  SceneObject& hud = scene.add("HUD");
  // Switching this one object hides or shows the whole meter. The player gets only the upper
  // segments; the frame and the lowest segment show whenever the object does.
  player.symbolEnergy = hud.addChild("symbolEnergy");
  player.symbolEnergy->setActive(false);
  player.symbolEnergyBar = addEnergyMeter(*player.symbolEnergy).upper;
  player.hurtImage = addHurtImage(hud);
  const Sticks sticks = addSticks(scene, 0.5f);
  player.moveJoystick = sticks.move;
  player.rotateJoystick = sticks.rotate;
}

// Flatter than a match's, so that what lies ahead shows below the step's panel.
void addCamera(Scene& scene, TutorialPlayers& player) {
  constexpr float kDistance = 5;
  constexpr float kHeight = 2;
  // Starts at (0, 2, -18), already at the follow distance and height from the player, so the first
  // frames need no catching up.
  SmoothFollowVor& camera = addFollowCamera(scene, kStart + Vec3(0, kHeight, -kDistance));
  camera.target = player.object();
  player.camera = camera.object().get<Camera>();
  camera.distance = kDistance;
  camera.height = kHeight;
  camera.object().get<Camera>()->fieldOfView = 75;
  addMotes(camera.object());
  addSound(camera.object(), "ambience").playsAtOnce = true;
}

// Grass hides no prop, and gives the eye something to swim past.
void addSea(Scene& scene) {
  addLagoon(scene);
  SceneObject& meadow = scene.add("Meadow");
  for (int i = 0; i < 6; ++i) {
    // Headings of 30, 90 and so on to 330, on a ring of radius 12, leave the line along z free,
    // from the start at z = -13 to the props in the middle.
    const float heading = 30 + 60 * static_cast<float>(i);
    addReefPiece(meadow, "sea grass", turnAbout(kUp, heading) * Vec3(0, kFloorHeight, 12), heading, 0.8f);
  }
}

// The player comes before the props, the HUD and the camera, because all three fill in its fields.
void buildTutorial(Scene& scene) {
  addSea(scene);
  addLogBook(scene);
  TutorialPlayers& player = addPupil(scene);
  addProps(scene, player);
  addHud(scene, player);
  addCamera(scene, player);
}

}  // namespace

void addTutorialScene(Engine& engine) {
  engine.templates().add(kPage, buildPage);
  engine.templates().add(kSword, buildSword);
  engine.templates().add(kCoin, buildLastingCoin);
  engine.addScene("-Tutorial", buildTutorial);
}

}  // namespace zul
