#include "content/models/creatures/accessories.h"

#include "content/models/kit/model.h"
#include "engine/engine.h"

namespace zul {
namespace {

struct Accessory {
  Shape (*model)();
  Mount mount = Mount::Hat;
};

// By accessory index, from 1. Profiles store the index, so the order must stay.
constexpr std::array<Accessory, kAccessoryModels> kAccessories = {{
    {pirateHat},
    {crown},
    {sunglasses, Mount::Eyes},
    {topHat},
    {hairBow},
    {featherWings, Mount::Back},
    {hornedHelmet},
    {moustache, Mount::Nose},
    {partyHat},
    {bunnyEars},
    {divingMask, Mount::Eyes},
    {wizardHat},
    {flower},
    {rockets, Mount::Back},
    {cowboyHat},
    {bowTie, Mount::Chin},
    {unicornHorn},
    {chefsHat},
    {heartGlasses, Mount::Eyes},
    {propellerCap},
    {antlers},
    {clownNose, Mount::Nose},
    {captainsCap},
    {duckling},
    {butterflyWings, Mount::Back},
    {bobbleHat},
    {halo},
    {iceCream},
    {sombrero},
    {feelers},
}};

std::string nameOf(int index) {
  return "accessory" + std::to_string(index);
}

void dress(SceneObject& object, int index) {
  const Material* material =
      sharedMaterial(object.engine().assets(), {.name = "accessory", .gloss = 0.4f, .rim = 0.35f, .swaySpeed = 1.3f});
  addModel(object, nameOf(index), kAccessories.at(index - 1).model, material);
}

}  // namespace

Mount mountOf(int index) {
  return kAccessories.at(index - 1).mount;
}

void addAccessoryTemplates(Engine& engine) {
  for (int index = 1; index <= kAccessoryModels; ++index) {
    engine.templates().add(nameOf(index), [index](SceneObject& object) { dress(object, index); });
  }
}

std::vector<const Template*> accessoryTemplates(Engine& engine) {
  std::vector<const Template*> templates{nullptr};
  for (int index = 1; index <= kAccessoryModels; ++index) templates.push_back(engine.templates().named(nameOf(index)));
  return templates;
}

SceneObject& addAccessory(const CreatureModel& wearer, int index) {
  SceneObject& object = wearer.anchors.at(index)->addChild(nameOf(index));
  dress(object, index);
  return object;
}

}  // namespace zul
