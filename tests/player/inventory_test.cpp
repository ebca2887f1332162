/*
 * Lets a guest pick up, hold, switch, use and lose things in a hosted match, and checks the
 * outcome on the peers concerned. Items are spawned on the host and taken by the guest's presses
 * and taps, so a taking must reach the other games too. What spawn() and take() return is the
 * host's copy; copyOn() finds the same item in another game. A press soon after a taking is
 * refused, so time is run between them unless that lock is what is tested.
 */
#include <gmock/gmock.h>

#include "engine/gui/screen_element.h"
#include "engine/net/network.h"
#include "game/world/trigger_object.h"
#include "support/match.h"

namespace zul {
namespace {

class Carrying : public testing::Test {
 protected:
  // The host's creature waits 20 away, so that it does not touch the items meant for the guest.
  Carrying() {
    placeCreature(guest, kHome);
    placeCreature(host, {20, 5, 0});
    clearSea(host);
    awaitAnnouncements(world);
  }

  // The host's copy of a new item, which the guest has picked up by the time its hands are free again.
  SceneObject& take(std::string_view name) {
    // Spawned right at the creature, the item is within reach at once. The active slot must be
    // empty, or the press takes nothing.
    SceneObject& item = spawn(host, name, creatureOf(guest).object().position());
    guest.press(Button::A);
    world.run(1);
    return item;
  }

  // The wait lets the switch reach the other games as well, since shown() is mostly asked about
  // the host's copies.
  void switchTo(Button slot) {
    guest.press(slot);
    world.run(0.2);
  }

  // A stowed item stays in the scene under its carrier; only its hideObject is switched off.
  static bool shown(const SceneObject& item) { return item.get<TriggerObject>()->hideObject->active(); }

  const Vec3 kHome{0, 5, 0};
  // Order matters: members are initialised as declared, and each of these needs the one before it.
  // The inventory belongs to the guest's creature, so it must not be used once that creature is
  // gone.
  TestWorld world;
  TestGame& host = hostMatch(world);
  TestGame& guest = joinMatch(host);
  Inventory& inventory = creatureOf(guest).inventory;
};

TEST_F(Carrying, PickingUpAndDroppingCostEnergyAndLockTheButtons) {
  guest.state().quest[0].text = "Pickup a Pearl  ";
  // At 6 ahead the pearl is out of reach, so nothing is offered until the guest has swum up to it.
  const SceneObject& pearl = spawn(host, "Pearl", kHome + kForward * 6.0f);
  EXPECT_FALSE(guest.control("pickup"));
  ASSERT_TRUE(swimTo(guest, pearl.position(), 1));
  guest.state().energyAmount = 50;
  guest.tap("pickup");
  EXPECT_TRUE(guest.control("Pearl"));
  EXPECT_EQ(guest.state().quest[0].state, QuestState::Done);

  guest.press(Button::B);
  EXPECT_EQ(inventory.itemName(1), "Pearl") << "the lock should have refused the drop";
  // The drop is offered again once the lock ends, which must happen within 0.7 s of the refused
  // press.
  ASSERT_TRUE(world.runUntil([&] { return guest.control("drop"); }, 0.7));
  guest.press(Button::B);
  EXPECT_EQ(inventory.itemName(1), "Empty");
  // The pickup and the drop cost 1.4 each, and about 0.15 goes besides, which leaves 47.05. Had
  // the refused drop been charged too, 45.65 would be left.
  EXPECT_NEAR(guest.state().energyAmount, 50 - 2 * 1.4f - 0.15f, 0.06f);
  EXPECT_FALSE(guest.control("pickup"));
  world.run(1.3);
  // Let go, it lies beside the creature, where it was held, and the creature swims up to it.
  ASSERT_TRUE(swimTo(guest, pearl.position(), 1));
  EXPECT_TRUE(world.runUntil([&] { return guest.control("pickup"); }, 1));
}

TEST_F(Carrying, OnlyTheActiveSlotShowsAndSwitchingNeedsRest) {
  const SceneObject& rope = take("Rope");
  const SceneObject& bone = spawn(host, "Bone", kHome);
  // The bone is within reach, but the rope fills the active slot, so no pickup is offered.
  EXPECT_FALSE(guest.control("pickup"));

  // While the creature swims, the switch must be refused and slot 1 stay active.
  guest.setAxis(Axis::Vertical, 1);
  switchTo(Button::R1);
  EXPECT_EQ(inventory.itemActive, 1);
  guest.setAxis(Axis::Vertical, 0);
  // One step lets the game see the released axis before the tap asks for slot 2.
  world.step();
  guest.tap("textPEVs2");
  ASSERT_EQ(inventory.itemActive, 2);
  ASSERT_TRUE(swimTo(guest, kHome));
  guest.press(Button::A);
  world.run(1);
  EXPECT_TRUE(shown(bone) && !shown(rope));
  switchTo(Button::L1);
  EXPECT_TRUE(!shown(bone) && shown(rope));

  // Someone who joins now saw none of the takings or switches, and must still get both items under
  // the guest's creature with only the active slot's showing.
  TestGame& latecomer = joinMatch(host);
  awaitAnnouncements(world);
  for (const SceneObject* item : {&rope, &bone}) {
    const SceneObject& copy = *copyOn(latecomer, *item);
    EXPECT_EQ(copy.parent(), &creatureOn(latecomer, guest)->object());
    EXPECT_EQ(shown(copy), item == &rope);
  }
}

TEST_F(Carrying, TheGripIsTheSameOnEveryPeerWhateverIsTouchedMeanwhile) {
  // With a delay, and the guest still swimming on past the bone, the creature is elsewhere by the
  // time the others hear of the taking. A grip worked out from each peer's own positions would
  // then differ.
  world.network.conditions.delay = 0.05;
  const SceneObject& pearl = spawn(host, "Pearl", kHome + kForward * 3.0f);
  spawn(host, "Bone", kHome + kForward * 6.0f);
  guest.setAxis(Axis::Vertical, 1);
  ASSERT_TRUE(world.runUntil([&] { return guest.control("pickup"); }));
  guest.press(Button::A);
  world.run(1.5);
  ASSERT_EQ(inventory.itemName(1), "Pearl");
  EXPECT_LT(glm::distance(pearl.localPosition(), inventory.inHand()->localPosition()), 0.02f);
}

// Wherever it was touched, what is taken goes in front of the creature, where the camera sees both, in either slot
// and on every peer.
TEST_F(Carrying, WhatIsTakenIsHeldInFrontOfTheCreature) {
  // Both are touched away from where they must end up: the pearl at z -1 and the wood at x 1.2,
  // while the hold lies beyond z 1.
  const struct {
    const char* name;
    Vec3 from;
    Button slot;
  } kTakings[] = {{"Pearl", {0, -0.5f, -1}, Button::L1}, {"Wood", {1.2f, -1, 0}, Button::R1}};
  std::vector<const SceneObject*> taken;
  for (const auto& taking : kTakings) {
    switchTo(taking.slot);
    taken.push_back(&spawn(host, taking.name, kHome + taking.from));
    guest.press(Button::A);
    world.run(1);
    ASSERT_EQ(inventory.inHand()->name, taking.name);
  }
  TestGame& latecomer = joinMatch(host);
  awaitAnnouncements(world);
  for (const SceneObject* item : taken) {
    // The guest's copy says where the item belongs, and the three games, including one that joined
    // after the taking, are measured against that one pose.
    const Pose hold = copyOn(guest, *item)->get<TriggerObject>()->hold();
    EXPECT_GT(hold.position.z, 1) << "in front of the nose";
    for (TestGame* viewer : {&guest, &host, &latecomer}) {
      const SceneObject& copy = *copyOn(*viewer, *item);
      EXPECT_EQ(copy.parent(), &creatureOn(*viewer, guest)->object()) << item->name;
      EXPECT_LT(glm::distance(copy.localPosition(), hold.position), 0.02f) << item->name;
      EXPECT_LT(glm::angle(copy.localRotation() * glm::conjugate(hold.rotation)), 0.01f) << item->name;
    }
  }
}

TEST_F(Carrying, WhatIsInHandNeitherHurtsNorBlocksItsCarrier) {
  for (const char* name : {"Atlantis Sword", "Fish Trap", "Wood Long"}) {
    placeCreature(guest, kHome);
    SceneObject& item = spawn(host, name, kHome + Vec3(0, -0.9f, 0.9f));
    guest.press(Button::A);
    ASSERT_EQ(inventory.itemName(1), name);
    // An item that collided with its carrier would keep it from arriving, and one that hurts would
    // show in the health below.
    EXPECT_TRUE(swimTo(guest, {10, 8, 20}, 0.5f, 5)) << name;
    EXPECT_EQ(guest.state().healthAmount, 100) << name;
    // Removing the item over the network must also empty the slot, which the next round needs
    // free.
    host.engine.network().destroy(item);
    world.run(0.5);
    EXPECT_EQ(inventory.itemName(1), "Empty");
  }
}

TEST_F(Carrying, CompassPagesAndBoomBoxesDoMoreThanFillASlot) {
  StaticV& state = guest.state();
  // With 7 pages found, the first Craft Page below makes 8 and the second meets the limit, so it
  // brings another notice and leaves the count at 8.
  state.rank = 7;
  state.pagesFound = 7;
  const std::pair<const char*, const char*> finds[] = {{"Compass", "Compass Collected"},
                                                       {"Craft Page", "Captains Log page unlocked"},
                                                       {"Craft Page", "Max pages found for this version!"}};
  for (const auto& [name, notice] : finds) {
    SceneObject& item = take(name);
    EXPECT_TRUE(guest.control(notice)) << notice;
    // Each find is removed so that the next take() has a free hand.
    host.engine.network().destroy(item);
  }
  EXPECT_EQ(state.hasCompass, 7);
  EXPECT_TRUE(hubOf(guest).compass->enabled());
  EXPECT_EQ(state.pagesFound, 8);

  state.quest[1].text = "Surround sound BoomBoxes.";
  take("BoomBox");
  // The second BoomBox needs the other slot; the quest is done only when both are held.
  switchTo(Button::R1);
  EXPECT_EQ(state.quest[1].state, QuestState::Open);
  take("BoomBox");
  EXPECT_EQ(state.quest[1].state, QuestState::Done);
}

TEST_F(Carrying, ACraftThatIsRefusedCostsNothingAndCompletesNoQuest) {
  guest.state().quest[1].text = "Craft any object.";
  // The guest sees itself touch its partner, beyond, and then this one, which it is offered to craft.
  spawn(host, "Metal", kHome + Vec3(0, -0.6f, 2.4f));
  world.run(0.3);
  // The nearer piece comes second because the last one touched is the one offered; tempOBJ
  // confirms it before the host's creature moves in.
  const SceneObject& near = spawn(host, "Metal", kHome + Vec3(0, -0.6f, 1));
  world.run(0.3);
  ASSERT_EQ(creatureOf(guest).tempOBJ.get(), copyOn(guest, near));
  // The host now touched it last.
  placeCreature(host, near.position() + Vec3(1.4f, 0.6f, 0));
  const float energy = guest.state().energyAmount;
  guest.tap("craft");
  // Less than 0.2 may go while the tap runs. Both pieces of metal must also still be there, as
  // neither was used up.
  EXPECT_GT(guest.state().energyAmount, energy - 0.2f);
  EXPECT_EQ(guest.state().quest[1].state, QuestState::Open);
  EXPECT_EQ(host.scene().findAllTagged(kPickupTag).size(), 2);
}

TEST_F(Carrying, AMealNeedsAFreeHandAndCountsForItsOwnQuestToo) {
  StaticV& state = guest.state();
  state.quest[1].text = "Munch on cake.";
  state.quest[2].text = "Munch on seaweed.";
  take("Pearl");
  SceneObject& first = spawn(host, "Cake", kHome);
  // The pearl is in the active hand, so the cake within reach is not offered.
  EXPECT_FALSE(guest.control("eat"));

  switchTo(Button::R1);
  // Only the cake eaten is left, which is not offered while it grows back.
  host.engine.network().destroy(first);
  spawn(host, "Cake", kHome);
  state.energyAmount = 40;
  guest.tap("eat");
  // The cake gives 28, from 40 to 68; the tolerance leaves room for what is spent meanwhile. One
  // meal completes both the cake and the seaweed quest.
  EXPECT_NEAR(state.energyAmount, 68, 0.11f);
  EXPECT_EQ(state.quest[1].state, QuestState::Done);
  EXPECT_EQ(state.quest[2].state, QuestState::Done);
  EXPECT_FALSE(guest.control("eat"));
}

TEST_F(Carrying, WhatAKickedPlayerHeldStaysInTheSea) {
  TestGame& witness = joinMatch(host);
  // Refs are kept, not plain references, so that the check after the kick can tell whether the
  // item still exists.
  const Ref<SceneObject> stowed = take("Rope");
  switchTo(Button::R1);
  const Ref<SceneObject> inHand = take("Bone");
  placeCreature(guest, {-10, 5, 10});
  // Each is left where the creature held it, as if it had been let go there.
  const auto inFront = [&](const SceneObject& item) {
    const SceneObject& copy = *copyOn(guest, item);
    // The place is relative to the creature; a fourth component of 1 makes the matrix apply the
    // creature's position as well as its rotation.
    return Vec3(copy.parent()->matrix() * Vec4(copy.get<TriggerObject>()->letGoPlace(), 1));
  };
  // Worked out before the kick, while the guest's copies still hang on its creature.
  const Vec3 heldAt[] = {inFront(*stowed), inFront(*inHand)};
  host.engine.network().kick(guest.engine.network().ownId());
  world.run(1);
  for (int slot = 0; slot < 2; ++slot) {
    const Ref<SceneObject>& item = slot == 0 ? stowed : inHand;
    ASSERT_TRUE(item);
    for (TestGame* viewer : {&host, &witness}) {
      const SceneObject& copy = *copyOn(*viewer, *item);
      // The rope was stowed and hidden when its carrier left, so it has to be made visible again,
      // not just let go.
      EXPECT_TRUE(shown(copy));
      EXPECT_EQ(copy.parent()->name, kPickupParentName);
      EXPECT_LT(glm::distance(copy.position(), heldAt[slot]), 0.1f);
    }
  }
}

}  // namespace
}  // namespace zul
