#include "content/models/props.h"

#include <algorithm>
#include <string>

#include "content/models/effects.h"
#include "content/models/kit/model.h"
#include "content/models/props/shapes.h"
#include "engine/core/fail.h"
#include "engine/engine.h"
#include "game/world/items.h"

namespace zul {
namespace {

struct Prop {
  ItemId item;
  // What its template and its model are called.
  std::string_view name;
  Shape (*shape)();
  std::string_view picture = {};
};

template <SignBoard form, unsigned edge>
Shape sign() {
  return signProp(form, edge);
}

// By item, in the order of `kItems`; the eight signs share their item.
constexpr Prop kProps[] = {
    {ItemId::Wood, "Wood", [] { return woodProp(3); }},
    {ItemId::Window, "Window", [] { return windowProp(3); }},
    {ItemId::Fence, "Fence", [] { return fenceProp(3); }},
    {ItemId::WoodLong, "Wood Long", [] { return woodProp(6); }},
    {ItemId::WindowLong, "Window Long", [] { return windowProp(6); }},
    {ItemId::FenceLong, "Fence Long", [] { return fenceProp(6); }},
    {ItemId::Corner, "Corner", cornerProp},
    {ItemId::Patio, "Patio", patioProp},
    {ItemId::DrawBridge, "Draw Bridge", drawBridgeProp},
    {ItemId::Chair, "Chair", chairProp},
    {ItemId::Table, "Table", tableProp},
    {ItemId::PatioTable, "Patio Table", patioTableProp},
    {ItemId::Bed, "Bed", bedProp},
    {ItemId::Rug, "Rug", rugProp},
    {ItemId::Chest, "Chest", chestProp},
    {ItemId::FishTrap, "Fish Trap", fishTrapProp},
    {ItemId::Anchor, "Anchor", anchorProp},
    {ItemId::Mine, "Mine", mineProp},
    {ItemId::AtlantisSword, "Atlantis Sword", swordProp},
    {ItemId::Trident, "Trident", tridentProp},
    {ItemId::BoneWand, "Bone Wand", boneWandProp},
    {ItemId::Metal, "Metal", metalProp},
    {ItemId::Bone, "Bone", boneProp},
    {ItemId::Emerald, "Emerald", emeraldProp},
    {ItemId::Pearl, "Pearl", pearlProp},
    {ItemId::Rope, "Rope", ropeProp, "props/rope"},
    {ItemId::CoralPink, "Coral Pink", pinkCoralProp},
    {ItemId::CoralOrange, "Coral Orange", orangeCoralProp},
    {ItemId::CoralRed, "Coral Red", redCoralProp},
    {ItemId::PowderBowl, "Powder Bowl", powderBowlProp},
    {ItemId::Compass, "Compass", compassProp},
    {ItemId::BoomBox, "BoomBox", boomBoxProp},
    {ItemId::CraftPage, "Craft Page", pageProp, "props/craft_page"},
    {ItemId::ShieldRound, "Shield Round", roundShieldProp},
    {ItemId::ShieldHeater, "Shield Heater", heaterShieldProp},
    {ItemId::Sign, "Sign Beach", sign<SignBoard::Square, kOrange>, "props/sign_beach"},
    {ItemId::Sign, "Sign Beer", sign<SignBoard::Square, kSun>, "props/sign_beer"},
    {ItemId::Sign, "Sign Fish", sign<SignBoard::Diamond, kOcean>, "props/sign_fish"},
    {ItemId::Sign, "Sign Slip", sign<SignBoard::Diamond, kNavy>, "props/sign_slip"},
    {ItemId::Sign, "Sign Smoke", sign<SignBoard::Round, kFoam>, "props/sign_smoke"},
    {ItemId::Sign, "Sign Sparta", sign<SignBoard::Square, kCoral>, "props/sign_sparta"},
    {ItemId::Sign, "Sign Sun", sign<SignBoard::Round, kOrange>, "props/sign_sun"},
    {ItemId::Sign, "Sign Swim", sign<SignBoard::Round, kFoam>, "props/sign_swim"},
    {ItemId::TutorialPage, "Tutorial Page", pageProp, "props/craft_page"},
    {ItemId::Seaweed, "Seaweed", seaweedProp},
    {ItemId::Cake, "Cake", cakeProp},
    {ItemId::FishCracker, "FishCracker", crackerProp},
    {ItemId::FishFlakes, "FishFlakes", flakesProp},
    {ItemId::FishPellets, "FishPellets", pelletsProp},
};

constexpr bool everyItemHasAModel() {
  int last = -1;
  for (const Prop& prop : kProps) {
    const int item = static_cast<int>(prop.item);
    if (item != last && item != last + 1) return false;
    last = item;
  }
  return last + 1 == static_cast<int>(kItemCount);
}
static_assert(everyItemHasAModel(), "kProps has a model for each item, in the order of kItems");

const Prop& propNamed(std::string_view name) {
  const Prop* prop = std::ranges::find(kProps, name, &Prop::name);
  if (prop == std::end(kProps)) fail("there is no model of " + std::string(name));
  return *prop;
}

// Props glow a little, so that they stand out from the scenery and can be found at high tide.
Material propLook(std::string_view name) {
  return {.name = std::string(name), .glow = 0.42f, .gloss = 0.3f, .rim = 0.35f, .swaySpeed = 0.35f};
}

const Material* propMaterial(Assets& assets, std::string_view pictureName = {}) {
  Material look = propLook(pictureName.empty() ? "prop" : pictureName);
  if (!pictureName.empty()) look.texture = picture(assets, pictureName);
  return sharedMaterial(assets, look);
}

const Material* unlitMaterial(Assets& assets) {
  return sharedMaterial(assets, {.name = "unlit prop", .glow = 1, .swaySpeed = 2.5f});
}

MeshRenderer& addProp(SceneObject& object, std::string_view name, Shape (*shape)(),
                      const Material* material = nullptr) {
  return addModel(object, "prop " + std::string(name), shape,
                  material ? material : propMaterial(object.engine().assets()));
}

void addChestLid(SceneObject& chest) {
  SceneObject& lid = chest.addChild("lid", kChestHinge);
  addProp(lid, "chest lid", chestLidProp);
  const auto swing = [&](const char* name, std::vector<AnimationTrack::Key> keys) {
    return AnimationClip{name, keys.back().time, false, {{lid, AnimationTrack::Channel::EulerAngles, keys}}};
  };
  auto& animation = chest.add<Animation>();
  // Neither clip says where the lid starts: the cross-fade takes it from wherever it is.
  animation.clips = {swing("ChestClose", {{0.3f, {}}, {0.4f, {7, 0, 0}}, {0.5f, {}}}),
                     swing("ChestOpen", {{0.3f, {112, 0, 0}}, {0.5f, {100, 0, 0}}})};
  animation.playsAtOnce = false;
}

}  // namespace

void addItemModel(SceneObject& object, std::string_view name) {
  const Prop& prop = propNamed(name);
  addProp(object, name, prop.shape, propMaterial(object.engine().assets(), prop.picture));
  if (itemRow(prop.item).is(kOpens)) addChestLid(object);
}

void addMineMarkerModel(SceneObject& object) {
  SceneObject& skin = object.addChild("skin", {0, 0, -0.82f});
  skin.setLocalRotation(fromEuler({90, 0, 0}));
  addProp(skin, "armed mine", armedMineProp, unlitMaterial(object.engine().assets()));
  addWarningPulse(skin);
  object.setActive(false);
}

void addFoodModel(SceneObject& object, std::string_view name) {
  Material look = propLook("food");
  look.twoSided = true;
  addProp(object, name, propNamed(name).shape, sharedMaterial(object.engine().assets(), look));
}

void addCoinModel(SceneObject& object, bool gold) {
  Material look = propLook("coin");
  look.glow = 0.65f;
  look.gloss = 0.9f;
  const Material* shiny = sharedMaterial(object.engine().assets(), look);
  if (gold) {
    addProp(
        object, "gold coin", [] { return coinProp(0xFFD23CU, 0xF28C12U); }, shiny);
  } else {
    addProp(
        object, "silver coin", [] { return coinProp(0xE4EDF7U, 0x8497B4U); }, shiny);
  }
}

void addDenModel(SceneObject& object) {
  Assets& assets = object.engine().assets();
  const Material* rock = sharedMaterial(assets, {.name = "den", .gloss = 0, .rim = 0.2f});
  addProp(object, "den", denProp, rock).materials.push_back(unlitMaterial(assets));
}

void addTombstoneModel(SceneObject& object) {
  addProp(object, "tombstone", tombstoneProp);
}

}  // namespace zul
