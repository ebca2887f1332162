/*
 * Holds one table with the model, mount and spread of each accessory, and builds accessories from
 * it. They are made either from a template or directly on a creature's anchor, and both ways go
 * through `dress`. The names from `nameOf` tie the parts together: templates are added under them
 * and found by them again, so `addAccessoryTemplates` has to run before `accessoryTemplates`.
 */
#include "content/models/creatures/accessories.h"

#include "content/models/kit/model.h"
#include "engine/engine.h"
#include "game/common/counts.h"

namespace zul {
namespace {

struct Accessory {
  // A function rather than a finished shape, so the table can be a constant and holds no geometry.
  Shape (*model)();
  Mount mount = Mount::Hat;
  // See `spreadOf`.
  float spread = 0;
};

// By accessory index, from 1. Profiles store the index, so the order must stay.
constexpr auto kModels = std::to_array<Accessory>({
    {pirateHat, Mount::Hat, 0.82f},
    {crown, Mount::Hat, 1.12f},
    {sunglasses, Mount::Eyes},
    {topHat, Mount::Hat, 1.4f},
    {hairBow, Mount::Hat, 0.38f},
    {featherWings, Mount::Back},
    {hornedHelmet, Mount::Hat, 1.12f},
    {moustache, Mount::Nose},
    {partyHat, Mount::Hat, 1.01f},
    {bunnyEars, Mount::Hat, 0.16f},
    {divingMask, Mount::Eyes},
    {wizardHat, Mount::Hat, 1.6f},
    {flower, Mount::Hat, 0.9f},
    {rockets, Mount::Back},
    {cowboyHat, Mount::Hat, 1.75f},
    {bowTie, Mount::Chin},
    {unicornHorn, Mount::Hat, 0.46f},
    {chefsHat, Mount::Hat, 1.08f},
    {heartGlasses, Mount::Eyes},
    {propellerCap, Mount::Hat, 1},
    {antlers, Mount::Hat, 0.23f},
    {clownNose, Mount::Nose},
    {captainsCap, Mount::Hat, 1.33f},
    {duckling, Mount::Hat, 1.15f},
    {butterflyWings, Mount::Back},
    {bobbleHat, Mount::Hat, 1.18f},
    {halo, Mount::Hat, 1},
    {iceCream, Mount::Hat, 0.96f},
    {sombrero, Mount::Hat, 2.18f},
    {feelers, Mount::Hat, 0.09f},
});
static_assert(kModels.size() == kAccessories, "an accessory without a model, or a model that no one can choose");

std::string nameOf(int index) {
  return "accessory" + std::to_string(index);
}

void dress(SceneObject& object, int index) {
  const Material* material =
      sharedMaterial(object.engine().assets(), {.name = "accessory", .gloss = 0.4f, .rim = 0.35f, .swaySpeed = 1.3f});
  // Indices count from 1 and the table from 0, so accessory 1 is the pirate hat in place 0. An
  // index of 0 or one past the end makes `at` throw.
  addModel(object, nameOf(index), kModels.at(index - 1).model, material);
}

}  // namespace

Mount mountOf(int index) {
  return kModels.at(index - 1).mount;
}

float spreadOf(int index) {
  return kModels.at(index - 1).spread;
}

void addAccessoryTemplates(Engine& engine) {
  for (int index = 1; index <= kAccessories; ++index) {
    // The index is captured by value, since the recipe can run long after the loop has ended.
    engine.templates().add(nameOf(index), [index](SceneObject& object) { dress(object, index); });
  }
}

std::vector<const Template*> accessoryTemplates(Engine& engine) {
  // The null fills place 0, so that accessory 5 is found in place 5.
  std::vector<const Template*> templates{nullptr};
  for (int index = 1; index <= kAccessories; ++index) templates.push_back(engine.templates().named(nameOf(index)));
  return templates;
}

SceneObject& addAccessory(const CreatureModel& wearer, int index) {
  // The anchors have a null in place 0, so here the index is used as it is, without the step down
  // by one that the table needs.
  SceneObject& object = wearer.anchors.at(index)->addChild(nameOf(index));
  dress(object, index);
  return object;
}

}  // namespace zul
