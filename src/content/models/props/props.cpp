/*
 * Ties each item to its model and its collision shape, and puts the models on scene objects. The
 * table kProps is the one source for both: itemShapes and shapeOf read the shapes, while
 * addItemModel and addFoodModel look a row up by name and hand its model function to addProp. A
 * compile-time check keeps the table in step with kItems, and the lookups rely on it. The mine
 * marker, the coins, the den and the tombstone are not in the table and call addProp with their
 * own functions.
 */
#include "content/models/props.h"

#include <algorithm>
#include <string>

#include "content/models/effects.h"
#include "content/models/kit/model.h"
#include "content/models/props/shapes.h"
#include "content/templates/item_shapes.h"
#include "engine/core/fail.h"
#include "engine/engine.h"
#include "game/common/names.h"
#include "game/world/items.h"

namespace zul {
namespace {

using namespace shapes;

// One row of the table. The functions are plain pointers, which lambdas without captures turn
// into, so that the whole table can be constexpr and be checked by the compiler.
struct Prop {
  ItemId item;
  // What its template and its model are called.
  std::string_view name;
  Shape (*model)();
  // Null only for a food that drifts.
  ItemShape (*shape)();
  // The picture to use as texture; when empty, the prop gets the common material without one.
  std::string_view picture = {};
};

// Prop::model takes no arguments, so the board and the edge colour are bound as template
// arguments. That gives each pair a function of its own to point to.
template <SignBoard form, unsigned edge>
Shape sign() {
  return signProp(form, edge);
}

// By the shape of the board.
ItemShape squareSign() {
  // Follows the navy plate of signProp, 0.9 * 1.06 to either side: 1.91 wide, and 1.9 + 0.95 =
  // 2.85 high.
  return bare(block({1.9f, 2.85f, kWall}));
}
ItemShape diamondSign() {
  // The plate's tips are 1.08 * 1.06 = 1.14 from the middle, so the sign is 2.29 wide and 3.04
  // high.
  return bare(block({2.3f, 3.05f, kWall}));
}
ItemShape roundSign() {
  // The plate's radius is 0.95 * 1.06 = 1.01, so the sign is 2.01 wide and 2.91 high.
  return bare(block({2.05f, 2.95f, kWall}));
}

ItemShape pageShape() {
  return bare(span({-0.95f, 0, -0.35f}, {0.95f, 1.9f, 0.35f}));
}

// By item, in the order of `kItems`; the eight signs share their item. A small find lies in a box of its own measure.
constexpr Prop kProps[] = {
    {ItemId::Wood, "Wood", [] { return woodProp(3); },
     [] {
       return solid({3, 3, kWall});
     }},
    {ItemId::Window, "Window", [] { return windowProp(3); },
     [] {
       return solid({3, 3, kWall}, Vec3(3.1f, 3, 0.45f));
     }},
    {ItemId::Fence, "Fence", [] { return fenceProp(3); },
     [] {
       return solid({3, 2.2f, kWall});
     }},
    {ItemId::WoodLong, "Wood Long", [] { return woodProp(6); },
     [] {
       return solid({6, 3, kWall});
     }},
    {ItemId::WindowLong, "Window Long", [] { return windowProp(6); },
     [] {
       return solid({6, 3, kWall}, Vec3(6.1f, 3, 0.45f));
     }},
    {ItemId::FenceLong, "Fence Long", [] { return fenceProp(6); },
     [] {
       return solid({6, 2.2f, kWall});
     }},
    {ItemId::Corner, "Corner", cornerProp,
     [] {
       return ItemShape{.body = block({6.2f, 3.2f, 6.2f}),
                        .solids = {block({6, 3, kWall}, {0, 0, 2.85f}), block({kWall, 3, 6}, {-2.85f, 0, 0})}};
     }},
    {ItemId::Patio, "Patio", patioProp,
     [] {
       return ItemShape{.body = block({6, 2.2f, 6}),
                        .solids = {block({6, kWall, 6}), block({6, 2.2f, kWall}, {0, 0, 2.85f})}};
     }},
    {ItemId::DrawBridge, "Draw Bridge", drawBridgeProp,
     [] {
       return ItemShape{
           .body = block({4.8f, 5.2f, 8}),
           .solids = {block({4, kWall, 8}), block({1, 4.6f, 1.2f}, {1.9f, 0, 3.4f}),
                      block({1, 4.6f, 1.2f}, {-1.9f, 0, 3.4f}), block({4.8f, 1.3f, 1.2f}, {0, 3.9f, 3.4f})}};
     }},
    {ItemId::Chair, "Chair", chairProp,
     [] {
       return ItemShape{.body = block({1.4f, 2.4f, 1.4f}),
                        .solids = {block({1.4f, 1.1f, 1.4f}), block({1.4f, 2.4f, 0.2f}, {0, 0, 0.6f})}};
     }},
    {ItemId::Table, "Table", tableProp,
     [] {
       return solid({2.8f, 1.5f, 1.8f}, Vec3(2.8f, 1.55f, 1.9f));
     }},
    {ItemId::PatioTable, "Patio Table", patioTableProp,
     [] {
       return ItemShape{
           .body = upright({-1.8f, 0, -1.8f}, {1.8f, 4.1f, 1.8f}),
           .solids = {Collider::cylinder(1.3f, 1.4f, {0, 0.7f, 0}), Collider::cylinder(1.8f, 0.6f, {0, 3.5f, 0})}};
     }},
    {ItemId::Bed, "Bed", bedProp,
     [] {
       return ItemShape{.body = block({2.7f, 2.1f, 4.15f}),
                        .solids = {block({2.6f, 1, 4}), block({2.6f, 2, 0.2f}, {0, 0, 1.9f})}};
     }},
    {ItemId::Rug, "Rug", rugProp,
     [] {
       return bare(block({3, 0.2f, 4}));
     }},
    {ItemId::Chest, "Chest", chestProp,
     [] {
       return hollow({3.6f, 1.9f, 2.8f}, false, {-1.85f, 0, -1.6f}, {1.85f, 1.9f, 1.5f});
     }},
    {ItemId::FishTrap, "Fish Trap", fishTrapProp,
     [] {
       return hollow({4.4f, 3.8f, 5.5f}, true, {-2.25f, 0, -2.8f}, {2.25f, 4.35f, 2.8f});
     }},
    {ItemId::Anchor, "Anchor", anchorProp,
     [] {
       return bare(block({2.3f, 3.1f, 0.6f}));
     }},
    {ItemId::Mine, "Mine", mineProp,
     [] {
       return bare(Collider::sphere(0.8f, {0, 0.7f, 0}));
     }},
    {ItemId::AtlantisSword, "Atlantis Sword", swordProp,
     [] {
       return weapon(kSwordTag, 1.9f, {-0.8f, 0.2f, -0.65f}, {0.8f, 2.4f, 3});
     }},
    {ItemId::Trident, "Trident", tridentProp,
     [] {
       return weapon(kSwordTag, 2.5f, {-0.9f, 0.15f, -0.8f}, {0.9f, 2.75f, 3.5f});
     }},
    {ItemId::BoneWand, "Bone Wand", boneWandProp,
     [] {
       return weapon(kMagicTag, 1, {-0.55f, 0.3f, -0.5f}, {0.55f, 2.25f, 2.35f});
     }},
    {ItemId::Metal, "Metal", metalProp,
     [] {
       return bare(span({-0.8f, 0.2f, -0.75f}, {0.8f, 1.4f, 0.75f}));
     }},
    {ItemId::Bone, "Bone", boneProp,
     [] {
       return bare(span({-0.95f, 0, -0.3f}, {0.95f, 1.7f, 0.3f}));
     }},
    {ItemId::Emerald, "Emerald", emeraldProp,
     [] {
       return bare(upright({-0.75f, 0.2f, -0.75f}, {0.75f, 1.6f, 0.75f}));
     }},
    {ItemId::Pearl, "Pearl", pearlProp,
     [] {
       return bare(span({-0.9f, 0.1f, -0.65f}, {0.9f, 1.4f, 0.8f}));
     }},
    {ItemId::Rope, "Rope", ropeProp,
     [] {
       return bare(span({-0.9f, 0.1f, -0.45f}, {0.9f, 1.6f, 0.5f}));
     },
     "props/rope"},
    {ItemId::CoralPink, "Coral Pink", pinkCoralProp,
     [] {
       return bare(upright({-0.8f, 0, -0.8f}, {0.8f, 1.85f, 0.8f}));
     }},
    {ItemId::CoralOrange, "Coral Orange", orangeCoralProp,
     [] {
       return bare(span({-0.8f, 0, -0.8f}, {0.6f, 1.7f, 0.8f}));
     }},
    {ItemId::CoralRed, "Coral Red", redCoralProp,
     [] {
       return bare(span({-0.65f, 0, -0.9f}, {0.95f, 1.9f, 0.75f}));
     }},
    {ItemId::PowderBowl, "Powder Bowl", powderBowlProp,
     [] {
       return bare(upright({-0.85f, 0.1f, -0.85f}, {0.85f, 1.75f, 0.85f}));
     }},
    {ItemId::Compass, "Compass", compassProp,
     [] {
       return bare(span({-0.8f, 0.1f, -0.35f}, {0.8f, 2, 0.35f}));
     }},
    {ItemId::BoomBox, "BoomBox", boomBoxProp,
     [] {
       return bare(span({-0.95f, 0.15f, -0.4f}, {0.95f, 1.6f, 0.4f}));
     }},
    {ItemId::CraftPage, "Craft Page", pageProp, pageShape, "props/craft_page"},
    {ItemId::ShieldRound, "Shield Round", roundShieldProp,
     [] {
       return bare(span({-0.9f, 0, -0.25f}, {0.9f, 1.9f, 0.25f}));
     }},
    {ItemId::ShieldHeater, "Shield Heater", heaterShieldProp,
     [] {
       return bare(span({-0.8f, 0, -0.25f}, {0.8f, 1.95f, 0.25f}));
     }},
    {ItemId::Sign, "Sign Beach", sign<SignBoard::Square, kOrange>, squareSign, "props/sign_beach"},
    {ItemId::Sign, "Sign Beer", sign<SignBoard::Square, kSun>, squareSign, "props/sign_beer"},
    {ItemId::Sign, "Sign Fish", sign<SignBoard::Diamond, kOcean>, diamondSign, "props/sign_fish"},
    {ItemId::Sign, "Sign Slip", sign<SignBoard::Diamond, kNavy>, diamondSign, "props/sign_slip"},
    {ItemId::Sign, "Sign Smoke", sign<SignBoard::Round, kFoam>, roundSign, "props/sign_smoke"},
    {ItemId::Sign, "Sign Sparta", sign<SignBoard::Square, kCoral>, squareSign, "props/sign_sparta"},
    {ItemId::Sign, "Sign Sun", sign<SignBoard::Round, kOrange>, roundSign, "props/sign_sun"},
    {ItemId::Sign, "Sign Swim", sign<SignBoard::Round, kFoam>, roundSign, "props/sign_swim"},
    {ItemId::TutorialPage, "Tutorial Page", pageProp, pageShape, "props/craft_page"},
    // Around the middle of the food, which stands 1.5 above the floor.
    {ItemId::Seaweed, "Seaweed", seaweedProp,
     [] {
       return bare(span({-1.3f, -1.55f, -0.9f}, {1.3f, 1.8f, 1.5f}));
     }},
    {ItemId::Cake, "Cake", cakeProp,
     [] {
       return bare(span({-1.4f, -1.5f, -1.4f}, {1.4f, 1.35f, 1.4f}));
     }},
    {ItemId::FishCracker, "FishCracker", crackerProp,
     [] {
       return bare(span({-1.1f, -1.5f, -1.1f}, {1.25f, 1.1f, 1.2f}));
     }},
    {ItemId::FishFlakes, "FishFlakes", flakesProp, nullptr},
    {ItemId::FishPellets, "FishPellets", pelletsProp, nullptr},
};

// Walks the table once and compares it with the item rows. The last item seen starts at -1, so the
// first row has to be item 0.
constexpr bool everyItemHasAModelAndAShape() {
  int last = -1;
  for (const Prop& prop : kProps) {
    const int item = static_cast<int>(prop.item);
    // A row may repeat the item before it or go on to the next one: 0, 1, 1, 2 passes, while 0, 2
    // and 1, 0 fail.
    if (item != last && item != last + 1) return false;
    // shapeOfProp calls the function without a test, so a missing one is allowed just for drifting
    // items, which its callers sort out.
    if (!prop.shape && !itemRow(prop.item).is(kDrifts)) return false;
    // Signs are exempt because several names share their one item.
    if (prop.item != ItemId::Sign && prop.name != itemRow(prop.item).name) return false;
    last = item;
  }
  // Catches a table that stops short: the last row must be the last item.
  return last + 1 == static_cast<int>(kItemCount);
}
static_assert(everyItemHasAModelAndAShape(),
              "kProps has a model and a shape for each item, in the order of kItems and under its name; only drifting "
              "food has no shape");

// Fills in the name and the item, which the functions in the table leave out. The row must have a
// shape function, so callers first rule out drifting food.
ItemShape shapeOfProp(const Prop& prop) {
  ItemShape shape = prop.shape();
  shape.name = prop.name;
  shape.item = prop.item;
  return shape;
}

// Searches by name and not by item, since the name is what tells one sign from another.
const Prop& propNamed(std::string_view name) {
  const Prop* prop = std::ranges::find(kProps, name, &Prop::name);
  // An unknown name is a mistake in the caller and ends in fail. The line below counts on fail not
  // returning, as it would otherwise read past the table.
  if (prop == std::end(kProps)) fail("there is no model of " + std::string(name));
  return *prop;
}

// Props glow a little, so that they stand out from the scenery and can be found at high tide.
Material propLook(std::string_view name) {
  return {.name = std::string(name), .glow = 0.42f, .gloss = 0.3f, .rim = 0.35f, .swaySpeed = 0.35f};
}

// Props without a picture ask for one common look called "prop"; the others are named after their
// picture. The craft page and the tutorial page name the same picture and so ask for the same
// look.
const Material* propMaterial(Assets& assets, std::string_view pictureName = {}) {
  Material look = propLook(pictureName.empty() ? "prop" : pictureName);
  if (!pictureName.empty()) look.texture = picture(assets, pictureName);
  return sharedMaterial(assets, look);
}

// The den's core and eyes and the armed mine use this. Its sway runs about seven times as fast as
// that of other props, 2.5 against 0.35, which makes the mine's throb quick.
const Material* unlitMaterial(Assets& assets) {
  return sharedMaterial(assets, {.name = "unlit prop", .glow = 1, .swaySpeed = 2.5f});
}

// Adds the mesh to the object and returns its renderer, so that a caller can append materials, as
// addDenModel does. Without a material the common one is used.
MeshRenderer& addProp(SceneObject& object, std::string_view name, Shape (*shape)(),
                      const Material* material = nullptr) {
  return addModel(object, "prop " + std::string(name), shape,
                  material ? material : propMaterial(object.engine().assets()));
}

// Hangs the lid on the chest as a child whose origin is the hinge, so that turning the child about
// x opens it. The Animation sits on the chest itself, and its tracks name the lid as what they
// move.
void addChestLid(SceneObject& chest) {
  SceneObject& lid = chest.addChild("lid", kChestHinge);
  addProp(lid, "chest lid", chestLidProp);
  const auto swing = [&](const char* name, std::vector<AnimationTrack::Key> keys) {
    // The clip lasts until its last key, so the list of keys must not be empty and has to be in
    // order of time.
    return AnimationClip{name, keys.back().time, false, {{lid, AnimationTrack::Channel::EulerAngles, keys}}};
  };
  auto& animation = chest.add<Animation>();
  // Neither clip says where the lid starts: the cross-fade takes it from wherever it is.
  animation.clips = {swing("ChestClose", {{0.3f, {}}, {0.4f, {7, 0, 0}}, {0.5f, {}}}),
                     swing("ChestOpen", {{0.3f, {112, 0, 0}}, {0.5f, {100, 0, 0}}})};
  // The chest keeps still until one of the clips is asked for.
  animation.playsAtOnce = false;
}

}  // namespace

// Gives the shapes in the table's order, one for each sign, so several entries can carry the same
// item and differ in name.
std::vector<ItemShape> itemShapes() {
  std::vector<ItemShape> shapes;
  for (const Prop& prop : kProps) {
    const ItemRow& row = itemRow(prop.item);
    // Food and the tutorial's page are left out. The test for food also keeps rows without a shape
    // away from shapeOfProp, which counts on drifting items being food.
    if (!row.is(kFood) && !row.is(kTutorialOnly)) shapes.push_back(shapeOfProp(prop));
  }
  return shapes;
}

// The shape of a single item, food included, or nothing for food that drifts.
std::optional<ItemShape> shapeOf(ItemId item) {
  // A search by item would stop at the first sign and return its board for all of them.
  if (item == ItemId::Sign) fail("each sign has a shape of its own");
  // The result is not compared with the table's end, because the static_assert has shown that each
  // item has a row. The argument must therefore be a real item and not kItemCount.
  const Prop* prop = std::ranges::find(kProps, item, &Prop::item);
  if (!prop->shape) return std::nullopt;
  return shapeOfProp(*prop);
}

// The name must be one from kProps, or propNamed fails. It picks the row, and the row decides on
// the mesh, the picture and whether a lid is added.
void addItemModel(SceneObject& object, std::string_view name) {
  const Prop& prop = propNamed(name);
  addProp(object, name, prop.model, propMaterial(object.engine().assets(), prop.picture));
  // The lid depends on the item's kOpens flag and not on its name, so another item given that flag
  // would get the chest's lid too.
  if (itemRow(prop.item).is(kOpens)) addChestLid(object);
}

// Builds the marker and leaves it switched off, so it does not show until the object is made
// active.
void addMineMarkerModel(SceneObject& object) {
  // The child carries the offset and the rotation, which leaves the object's own transform free
  // for whoever places the marker.
  SceneObject& skin = object.addChild("skin", {0, 0, -0.82f});
  // The model has its ring of dashes lying level round the y axis. The quarter turn about x stands
  // the ring up, facing along the object's z.
  skin.setLocalRotation(fromEuler({90, 0, 0}));
  addProp(skin, "armed mine", armedMineProp, unlitMaterial(object.engine().assets()));
  // The pulse goes on the skin, so the object that holds it is left alone.
  addWarningPulse(skin);
  object.setActive(false);
}

// Food takes its mesh from the same table as the items but has a material of its own, and the
// row's picture is not used.
void addFoodModel(SceneObject& object, std::string_view name) {
  Material look = propLook("food");
  // Leaves and flakes are single sheets and would vanish when seen from behind. For this reason no
  // food model may use inked.
  look.twoSided = true;
  addProp(object, name, propNamed(name).model, sharedMaterial(object.engine().assets(), look));
}

// Gold and silver share one material, since their colours are painted into the meshes.
void addCoinModel(SceneObject& object, bool gold) {
  Material look = propLook("coin");
  look.glow = 0.65f;
  look.gloss = 0.9f;
  const Material* shiny = sharedMaterial(object.engine().assets(), look);
  if (gold) {
    // The two coins go under different names because their meshes differ. The lambda must not
    // capture anything, or it could not be passed as a plain function pointer.
    addProp(
        object, "gold coin", [] { return coinProp(0xFFD23CU, 0xF28C12U); }, shiny);
  } else {
    addProp(
        object, "silver coin", [] { return coinProp(0xE4EDF7U, 0x8497B4U); }, shiny);
  }
}

// The materials must come in the order of the mesh's parts: the rock first, then what denProp adds
// after nextMaterial.
void addDenModel(SceneObject& object) {
  Assets& assets = object.engine().assets();
  const Material* rock = sharedMaterial(assets, {.name = "den", .gloss = 0, .rim = 0.2f});
  // Fills the second slot, for the core and the eyes, through the renderer that addProp returns.
  addProp(object, "den", denProp, rock).materials.push_back(unlitMaterial(assets));
}

// Passes no material, so the stone gets the common look of the props, whose slow sway speed also
// sets the pace of its wings.
void addTombstoneModel(SceneObject& object) {
  addProp(object, "tombstone", tombstoneProp);
}

}  // namespace zul
