/*
 * Photographs the game's items and effects for two contact sheets. Portraits hand a build function
 * and a viewpoint to the sheet, while effects go through addMoment, which stages a build, sets the
 * camera, lets time pass and adds the picture. Builds are small closures, so one helper can wrap
 * another, as onCreature does with played. The last scene, a field of items on sand, is staged
 * once and shot twice, with colours and light changed in between.
 */
#include <algorithm>

#include "content/models/creatures.h"
#include "content/models/effects.h"
#include "content/models/kit/model.h"
#include "content/models/props.h"
#include "content/templates/item_shapes.h"
#include "gallery/contact_sheet.h"

namespace zul {
namespace {

using Build = std::function<void(SceneObject&)>;

// A zoom of 0.92 divides the fitted distance, so the camera stands about 9 percent farther back
// than the closest fit.
constexpr Viewpoint kFront{.yaw = 25, .pitch = 20, .zoom = 0.92f};
constexpr std::array kFoods{"Seaweed", "Cake", "FishCracker", "FishFlakes", "FishPellets"};

// Pickups face -z, and the studio is lit from +z.
Build facingLight(std::string_view item) {
  // The closure keeps a view of the name and not a copy, so the characters must outlive the build.
  return [=](SceneObject& object) {
    addItemModel(object, item);
    object.setRotation(turnAbout(kUp, 180));
  };
}

void buildArmedMine(SceneObject& mine) {
  addItemModel(mine, "Mine");
  SceneObject& marker = mine.addChild("marker", {0, 0.7f + 0.82f, 0});
  marker.setLocalRotation(fromEuler({-90, 0, 0}));
  addMineMarkerModel(marker);
  marker.setActive(true);
}

void addPortraits(ContactSheet& sheet) {
  for (const ItemShape& item : itemShapes()) {
    // Items with a blade tag are seen from higher up and further round than the rest.
    const Viewpoint viewpoint = item.bladeTag.empty() ? kFront : Viewpoint{.yaw = 45, .pitch = 40};
    sheet.add(std::string(item.name), facingLight(item.name), viewpoint);
  }
  for (const char* name : kFoods) {
    sheet.add(
        name, [&](SceneObject& object) { addFoodModel(object, name); }, kFront);
  }
  sheet.add("Tutorial Page", facingLight("Tutorial Page"), kFront);
  sheet.add(
      "Gold coin", [](SceneObject& object) { addCoinModel(object, true); }, kFront);
  sheet.add(
      "Silver coin", [](SceneObject& object) { addCoinModel(object, false); }, kFront);
  sheet.add("Den", addDenModel, {.yaw = 12, .pitch = 8});
  sheet.add("Tombstone", addTombstoneModel, kFront);

  Studio& studio = sheet.studio;
  // Staged by hand because the lid has to move before the picture is taken. The camera is framed
  // after that second has run, since frame() measures the meshes where they stand when it is
  // called.
  SceneObject& chest = studio.stage(facingLight("Chest"));
  chest.get<Animation>()->crossFade("ChestOpen");
  studio.run(1);
  studio.frame(chest, {.yaw = 25, .pitch = 35});
  sheet.add("Open chest", studio.shoot());
}

// Seen from about where the follow camera is, `age` seconds after it began.
void addMoment(ContactSheet& sheet, const char* caption, float age, const Build& build) {
  // stage() makes a new camera, so look() has to follow it. The clock runs last, so that the
  // effect is `age` seconds old when it is shot.
  sheet.studio.stage(build);
  sheet.studio.look({0, 3, 5}, {0, 0.4f, 0});
  sheet.studio.run(age);
  sheet.add(caption, sheet.studio.shoot());
}

void addEffects(ContactSheet& sheet) {
  // Turns an effect function into a build that switches on the object the function returns.
  const auto played = [](SceneObject& (*effect)(SceneObject&)) {
    return [=](SceneObject& stage) { effect(stage).setActive(true); };
  };
  const auto onCreature = [&](auto effect) {
    return [=](SceneObject& stage) {
      addCreature(stage, 1);
      played(effect)(stage);
      // Turns the stage object itself, after both the creature and the effect were built on it.
      stage.setRotation(turnAbout(kUp, 60));
    };
  };
  // Has to come before the splash below, whose build is looked up among the templates by name.
  addEffectTemplates(sheet.studio.engine);
  addMoment(sheet, "Armed mine", 0.6f, buildArmedMine);
  addMoment(sheet, "Blast", 0.15f, played(addBlastEffect));

  addMoment(sheet, "Hit", 0.12f, onCreature(addHitEffect));
  addMoment(sheet, "Bite", 0.1f, played(addBiteEffect));
  addMoment(sheet, "Splash", 0.35f, sheet.studio.engine.templates().named("Splash")->build);
  addMoment(sheet, "Bubbles", 3, onCreature(addBubbles));
  addMoment(sheet, "Predator wake", 3, [](SceneObject& stage) {
    addPredator(stage, Predator::Angler);
    addPredatorWake(stage);
    stage.setPose({kRight * 0.5f, turnAbout(kUp, 80)});
  });
  const auto reward = [](const char* name) {
    // The effect is given the scene and not the stage object, which stays empty here.
    return [=](SceneObject& stage) { addRewardEffect(stage.engine().scene(), name).setActive(true); };
  };
  addMoment(sheet, "Reward", 0.3f, reward("completeddefault"));
  addMoment(sheet, "Castle reward", 0.3f, reward("completedcastle"));
  addMoment(sheet, "Tribute reward", 0.3f, reward("completed8bittribute"));
}

void buildJumble(SceneObject& stage) {
  const Material* sand = sharedMaterial(stage.engine().assets(), {.name = "plain sand", .gloss = 0, .rim = 0});
  addModel(
      stage, "plain sand",
      [] {
        return box({300, 0.02f, 300}).paint(kSand);
      },
      sand);
  int count = 0;
  // Lays out rows of eight that widen and move away as they go, with odd rows shifted by half a
  // step. The eleventh item has count 10, so row 1 and column 2: across is 2 - 3.5 + 0.5 = -1,
  // which puts it at x = -3.7 and z = 6.5.
  const auto nextPlace = [&]() -> SceneObject& {
    const int row = count / 8;
    const float across = static_cast<float>(count++ % 8) - 3.5f + 0.5f * static_cast<float>(row % 2);
    return stage.addChild("place", {across * (2.6f + 1.1f * row), 0, (5.5f + row) * row});
  };
  // A copy, because it is sorted here. The narrowest bodies come first and so land in the row
  // nearest the camera, and equal widths keep their order.
  std::vector<ItemShape> items = itemShapes();
  std::ranges::stable_sort(items, {}, [](const ItemShape& item) { return item.body.size.x; });
  for (const ItemShape& item : items) addItemModel(nextPlace(), item.name);
  for (const float x : {-7.0f, 2.0f, 9.0f}) addFoodModel(stage.addChild("food", {x, 1.5f, 10}), "Seaweed");
  buildArmedMine(stage.addChild("mine", {-3, 0, 10}));
}

}  // namespace

namespace sheets {

// Every prop and effect close up, and then the pickups as a swimmer sees them from afar.
void objects() {
  {
    // The block ends this sheet's life before the next one is made.
    ContactSheet sheet("objects", 8, {300, 270});
    addPortraits(sheet);
    addEffects(sheet);
    sheet.save();
  }
  ContactSheet sheet("objects_afar", 1, {1280, 540});
  Studio& studio = sheet.studio;
  studio.stage(buildJumble);
  studio.look({0, 8, -8}, {0, 0, 8});
  // Set after stage(), which resets the atmosphere.
  studio.engine.graphics().fogDensity = 0.012f;
  sheet.add("Low tide", studio.shoot());
  // Background and fog share one colour, so distant things fade into what lies behind them. The
  // fog density carries over from the first picture.
  studio.camera->background = studio.engine.graphics().fogColour = rgb(0);
  studio.engine.graphics().ambientLight = {0.2f, 0.25f, 0.35f, 1};
  sheet.add("High tide", studio.shoot());
  sheet.save();
}

}  // namespace sheets
}  // namespace zul
