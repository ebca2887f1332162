#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zul {

// Every item of the sea: what lies about to be picked up, crafted or eaten. Each has one row in `kItems`, and the
// content gives each row its shape and its model.
enum class ItemId : std::uint8_t {
  Wood,
  Window,
  Fence,
  WoodLong,
  WindowLong,
  FenceLong,
  Corner,
  Patio,
  DrawBridge,
  Chair,
  Table,
  PatioTable,
  Bed,
  Rug,
  Chest,
  FishTrap,
  Anchor,
  Mine,
  AtlantisSword,
  Trident,
  BoneWand,
  Metal,
  Bone,
  Emerald,
  Pearl,
  Rope,
  CoralPink,
  CoralOrange,
  CoralRed,
  PowderBowl,
  Compass,
  BoomBox,
  CraftPage,
  ShieldRound,
  ShieldHeater,
  Sign,
  TutorialPage,
  Seaweed,
  Cake,
  FishCracker,
  FishFlakes,
  FishPellets,
};
inline constexpr size_t kItemCount = static_cast<size_t>(ItemId::FishPellets) + 1;

// What an item does besides being carried, dropped and crafted with. An item may have several.
enum Trait : std::uint16_t {
  kFood = 1 << 0,
  // Food that sinks from the surface, and shrinks back up to it as it is eaten.
  kDrifts = 1 << 1,
  // Its tip costs health: a sword's or a wand's.
  kBlade = 1 << 2,
  kWand = 1 << 3,
  // Carried, it halves the damage that its carrier takes.
  kShield = 1 << 4,
  // Dropped, it arms after a wait, and then goes off at the first touch.
  kArmsWhenDropped = 1 << 5,
  // It plays a tune while it is carried.
  kPlaysWhileCarried = 1 << 6,
  // Picking it up gives its finder the compass for good.
  kGivesCompass = 1 << 7,
  // Picking it up unlocks a page of the log book, once for each page.
  kUnlocksPage = 1 << 8,
  // It has a lid that opens, and a sound for it.
  kOpens = 1 << 9,
  // Only the tutorial has one; there is no template of it for a match.
  kTutorialOnly = 1 << 10,
};

struct ItemRow {
  ItemId id;
  // What its objects are called, without "(Clone)".
  std::string_view name;
  unsigned traits = 0;

  constexpr bool is(Trait trait) const { return (traits & trait) != 0; }
};

inline constexpr auto kItems = std::to_array<ItemRow>({
    {ItemId::Wood, "Wood"},
    {ItemId::Window, "Window"},
    {ItemId::Fence, "Fence"},
    {ItemId::WoodLong, "Wood Long"},
    {ItemId::WindowLong, "Window Long"},
    {ItemId::FenceLong, "Fence Long"},
    {ItemId::Corner, "Corner"},
    {ItemId::Patio, "Patio"},
    {ItemId::DrawBridge, "Draw Bridge"},
    {ItemId::Chair, "Chair"},
    {ItemId::Table, "Table"},
    {ItemId::PatioTable, "Patio Table"},
    {ItemId::Bed, "Bed"},
    {ItemId::Rug, "Rug"},
    {ItemId::Chest, "Chest", kOpens},
    {ItemId::FishTrap, "Fish Trap"},
    {ItemId::Anchor, "Anchor"},
    {ItemId::Mine, "Mine", kArmsWhenDropped},
    {ItemId::AtlantisSword, "Atlantis Sword", kBlade},
    {ItemId::Trident, "Trident", kBlade},
    {ItemId::BoneWand, "Bone Wand", kWand},
    {ItemId::Metal, "Metal"},
    {ItemId::Bone, "Bone"},
    {ItemId::Emerald, "Emerald"},
    {ItemId::Pearl, "Pearl"},
    {ItemId::Rope, "Rope"},
    {ItemId::CoralPink, "Coral Pink"},
    {ItemId::CoralOrange, "Coral Orange"},
    {ItemId::CoralRed, "Coral Red"},
    {ItemId::PowderBowl, "Powder Bowl"},
    {ItemId::Compass, "Compass", kGivesCompass},
    {ItemId::BoomBox, "BoomBox", kPlaysWhileCarried},
    {ItemId::CraftPage, "Craft Page", kUnlocksPage},
    {ItemId::ShieldRound, "Shield Round", kShield},
    {ItemId::ShieldHeater, "Shield Heater", kShield},
    // Eight signs, each with a picture of its own, are all just "Sign".
    {ItemId::Sign, "Sign"},
    {ItemId::TutorialPage, "Tutorial Page", kUnlocksPage | kTutorialOnly},
    {ItemId::Seaweed, "Seaweed", kFood},
    {ItemId::Cake, "Cake", kFood},
    {ItemId::FishCracker, "FishCracker", kFood},
    {ItemId::FishFlakes, "FishFlakes", kFood | kDrifts},
    {ItemId::FishPellets, "FishPellets", kFood | kDrifts},
});

constexpr bool rowsFollowTheIds() {
  for (size_t index = 0; index < kItems.size(); ++index) {
    if (static_cast<size_t>(kItems[index].id) != index) return false;
  }
  return kItems.size() == kItemCount;
}
static_assert(rowsFollowTheIds(), "kItems has one row for each item, in the order of ItemId");

constexpr const ItemRow& itemRow(ItemId id) {
  return kItems[static_cast<size_t>(id)];
}

// What an object made from that template is called: "(Clone)" goes, and all eight signs are just "Sign".
std::string itemName(std::string_view objectName);
// The row of an object by its name, or null for what is no item.
const ItemRow* itemOf(std::string_view objectName);
// False for what is no item.
bool itemIs(std::string_view objectName, Trait trait);

}  // namespace zul
