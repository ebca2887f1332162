/*
 * Builds the main menu and the bonus page on the same kind of showcase. The menu has four picture
 * buttons, a hidden preview of the saved creature and ten swimmers for its background, also hidden
 * until they are wanted. Each swimmer follows a route of its own at a fixed depth. The scripts
 * receive references to all of these, and the scenes themselves only lay things out.
 */
#include "content/scenes/menu_scenes.h"

#include "content/models/creatures.h"
#include "content/scenes/profile_store.h"
#include "content/scenes/showcase.h"
#include "content/scenes/word_censor.h"
#include "content/skins/skins.h"
#include "content/sounds/sounds.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "game/menus/bonus.h"
#include "game/menus/menu_buttons.h"
#include "game/menus/offline_customisation.h"
#include "game/world/enemy_dummy.h"

namespace zul {
namespace {

// In the order of the buttons, which count from 1: button 1 shows "menu/play".
constexpr std::array kButtonPictures = {"menu/play", "menu/create", "menu/scores", "menu/bonus"};

// Each has a depth of its own to cross the screen in, so that none is ever in another's way.
struct Swimmer {
  int creature;
  // Measured from kShowcaseCentre, not from the origin of the scene.
  Vec3 start;
  float size;
  float moveSpeed;
};

const Swimmer kSwimmers[] = {
    {2, {-3.5f, -2.5f, -6}, 0.55f, 0.026f}, {5, {2, -2.9f, -10}, 0.8f, 0.016f},   {11, {-2, 1, -14}, 0.6f, 0.014f},
    {9, {5, -0.4f, -18}, 0.75f, 0.036f},    {7, {-6, 2.2f, -22}, 0.95f, 0.04f},   {3, {-1, -2.8f, -26}, 0.8f, 0.012f},
    {4, {3, 0.8f, -30}, 1.1f, 0.024f},      {13, {-7, -2.4f, -34}, 0.85f, 0.01f}, {6, {8, -2.6f, -38}, 1.2f, 0.034f},
    {17, {-4, 2.9f, -42}, 1.4f, 0.03f},
};

SceneObject& addSwimmer(Scene& scene, const Swimmer& swimmer) {
  SceneObject& fish = scene.add("Scenery Creature", kShowcaseCentre + swimmer.start);
  fish.setActive(false);
  fish.add<CharacterController>(0.4f);
  const CreatureModel model = addCreature(fish, swimmer.creature);
  // The scale is set on the model's object. The controller is given 0.4 for small and large
  // swimmers alike.
  model.object->setLocalScale(Vec3(swimmer.size));

  auto& dummy = fish.add<enemyDummy>();
  dummy.eye = fish;
  dummy.moveSpeed = swimmer.moveSpeed;
  dummy.rotationSpeed = 1.5f;
  dummy.pickNextWaypointDistance = 1.5f;
  // Only the first part of the model is used, for the mesh as well as for its material in each
  // skin. Entry [skin][0] is therefore the only one filled.
  dummy.mesh = {model.parts[0].renderer};
  for (int skin = 0; skin < kCreatureSkins; ++skin) dummy.mat[skin][0] = model.parts[0].skins[skin][0];

  // It makes for the nearer side first. The distant ones have further to go before they reach it.
  const float side = (swimmer.start.x > 0 ? 1.0f : -1.0f) * (7.5f - swimmer.start.z * 0.13f);
  fish.setRotation(lookRotation(kRight * side));
  // The points share the swimmer's own z, which keeps it in its lane. Their heights differ a
  // little from its start: -2.9, -2.1 and -2.5 for the first swimmer.
  for (const Vec2& point : {Vec2(0, -0.4f), Vec2(side, 0.4f), Vec2(-side, 0)}) {
    const Vec3 place(point.x, swimmer.start.y + point.y, swimmer.start.z);
    dummy.route.waypointArray.emplace_back(scene.add("Point", kShowcaseCentre + place));
  }
  return fish;
}

// It swims on the spot, in a current that carries its trail away.
SceneObject& addSavedCreature(SceneObject& parent) {
  const auto [object, face] = addExhibit(parent, "Saved Creature", {398, 42, 120, 120}, Fit::Centred);
  // The whole exhibit starts hidden, and the menu keeps the reference to it as yesFish.
  object.setActive(false);
  auto& preview = object.add<OfflineCustomisation>();
  preview.accessoriesArray = accessoryTemplates(parent.engine());
  preview.look = addTurningModel(face, 0.88f);
  for (const Ref<Trail>& trail : preview.look.trail) {
    trail->drift = {-1.6f, 0, -0.5f};
    trail->time = 2.4f;
  }

  TextMesh& label = *preview.look.textMesh;
  label.setEnabled(true);
  label.lineHeight = 0.13f;
  // The label moves from the creature's look to the face of the exhibit. The new parent must be
  // set first, because the local pose and scale below are measured from it.
  label.object().setParent(&face);
  label.object().setLocalPose({{0, 0.69f, 0.5f}});
  label.object().setLocalScale(Vec3(1));
  return object;
}

void buildMenu(Scene& scene) {
  addShowcase(scene, "backdrops/menu");
  SceneObject& root = scene.add("Menu");
  addPicture(root, "menu/logo", {226, 4, 180, 100}, Fit::Centred);
  // This sound sits on the root itself. The one that the script refers to is a second, on a child
  // added further down.
  addSound(root, "buttonSoundAlt");

  auto& menu = root.add<menuButtons>();
  menu.skin = menuSkin(scene.engine());
  menu.save = addProfileStore(scene);
  menu.censor = addCensor(scene);
  menu.buttonSound = scene.engine().templates().named("buttonSound");
  menu.buttonSoundAlt = addSound(root.addChild("buttonSoundAlt"), "buttonSoundAlt");
  addChoiceArt(root, menu.sArray, [](SceneObject& face, int button) { addCard(face, kButtonPictures[button - 1]); });
  menu.yesFish = addSavedCreature(root);
  // The list keeps the order of kSwimmers, from the nearest to the most distant.
  for (const Swimmer& swimmer : kSwimmers) menu.aiFish.emplace_back(addSwimmer(scene, swimmer));
}

void buildBonus(Scene& scene) {
  addShowcase(scene, "backdrops/bonus");
  SceneObject& root = scene.add("Bonus");
  auto& page = root.add<Bonus>();
  page.skin = menuSkin(scene.engine());
  // These two clicks are objects of this scene, whereas the one for going back is a template.
  page.buttonSound = addSound(root.addChild("buttonSound"), "buttonSound");
  page.buttonSoundAlt = addSound(root.addChild("buttonSoundAlt"), "buttonSoundAlt");
  page.buttonSoundBack = scene.engine().templates().named("buttonSoundBack");
  page.bonusOBJ = root.addChild("bonusOBJ");
  // The bubbles hang on bonusOBJ and not on the root, so they can be hidden without the script's
  // own object. Bubble 1 shows "bubbles/bonus1".
  addChoiceArt(*page.bonusOBJ, page.sArray,
               [](SceneObject& face, int bubble) { addCard(face, "bubbles/bonus" + toText(bubble)); });
}

}  // namespace

void addMenuScenes(Engine& engine) {
  engine.addScene("-Menu", buildMenu);
  engine.addScene("-Bonus", buildBonus);
}

}  // namespace zul
