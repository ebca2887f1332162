#include "content/templates/player_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/net/network.h"
#include "world/world_fixture.h"

namespace zul {
namespace {

using ObjectsTest = WorldTest;

TEST_F(ObjectsTest, TheSentCarrierGetsTheObjectWhoeverTouchedItLast) {
  const SceneObject& pearl = spawn(host, "Pearl", {0, kFloor, 0});
  approach(guest, pearl.position(), "pickup");
  guest.feed(PadButtonEvent{Button::A});
  creatureOf(host).object().setPosition({1.2f, kLow, 0});
  world.run(0.3);
  // On the host the pick-up is waiting now; neither a parting nor the grip's correction may lose it.
  creatureOf(host).object().setPosition({20, 5, 0});
  world.run(1.5);
  EXPECT_EQ(pearl.parent(), &creatureOn(host, guest)->object());
  EXPECT_LT(glm::distance(pearl.position(), copyOn(guest, pearl)->position()), 0.05f);
}

TEST_F(ObjectsTest, ADropDuringTheWaitCancelsThePickUp) {
  const SceneObject& pearl = spawn(host, "Pearl", {0, kFloor, 0});
  placeCreature(guest, {3, 4, 7});
  for (const int action : {TriggerObject::kPickUp, TriggerObject::kDrop}) {
    itemOn(guest, pearl).identity().call("action", To::All, action, creatureOf(guest).viewId, Vec3(3, 4, 5), Quat{});
    world.run(0.2);
  }
  world.run(2);
  for (TestGame* game : {&host, &guest}) {
    EXPECT_EQ(itemOn(*game, pearl).actionStatus, TriggerObject::kFree);
    EXPECT_EQ(copyOn(*game, pearl)->position(), Vec3(3, 4, 5));
  }
}

TEST_F(ObjectsTest, AKickDuringTheWaitLeavesTheObjectVisible) {
  const SceneObject& pearl = spawn(host, "Pearl", {0, kFloor, 0});
  TriggerObject& taken = itemOn(guest, pearl);
  placeCreature(guest, {0, 3, 3});
  taken.identity().call("action", To::All, int{TriggerObject::kPickUp}, creatureOf(guest).viewId, Vec3(), Quat{});
  taken.hideOBJ();
  world.run(0.2);
  host.engine.network().kick(guest.engine.network().ownId());
  world.run(1);
  EXPECT_TRUE(pearl.get<TriggerObject>()->hideObject->active());
}

// A peer that waits for the carrier of a pick-up, which leaves before the wait ends, leaves the object where it lies,
// as the host does, and not at the place of a let-go from the middle of the sea.
TEST_F(ObjectsTest, APickUpWhoseCarrierLeavesDuringTheWaitLeavesTheObjectWhereItLies) {
  TestGame& witness = joinMatch(host);
  awaitAnnouncements(world);
  const Vec3 lies(10, kFloor, 10);
  const SceneObject& sign = spawn(host, "Sign Sun", lies);
  placeCreature(guest, lies + Vec3(0, 2, -2));
  itemOn(guest, sign)
      .identity()
      .call("action", To::All, int{TriggerObject::kPickUp}, creatureOf(guest).viewId, copyOn(guest, sign)->position(),
            Quat{});
  world.run(0.15);
  host.engine.network().kick(guest.engine.network().ownId());
  world.run(2);
  for (TestGame* game : {&host, &witness}) {
    EXPECT_EQ(itemOn(*game, sign).actionStatus, TriggerObject::kFree);
    EXPECT_LT(glm::distance(copyOn(*game, sign)->position(), lies), 0.01f)
        << (game == &host ? "host" : "witness") << " at " << copyOn(*game, sign)->position().x << ", "
        << copyOn(*game, sign)->position().z;
  }
}

TEST_F(ObjectsTest, TwoWhoGrabAtOnceLeaveItFreeWhenBothHaveDropped) {
  const SceneObject& pearl = spawn(host, "Pearl", {0, kFloor, 0});
  world.network.conditions.delay = 0.2;
  approach(host, pearl.position() + kRight * 0.7f, "pickup");
  placeCreature(host, {1.2f, kLow, 0});
  creatureOf(guest).object().setPosition({-1.2f, kLow, 0});
  world.run(0.1);
  ASSERT_TRUE(host.control("pickup") && guest.control("pickup"));
  host.feed(PadButtonEvent{Button::A});
  guest.press(Button::A);
  world.run(2);
  drop(host);
  drop(guest);
  for (TestGame* game : {&host, &guest}) EXPECT_EQ(copyOn(*game, pearl)->parent()->name, kPickupParentName);
}

// The others see the carrier a moment late, more so on a poor line, and must still take what it sends.
TEST_F(ObjectsTest, WhatACarrierAtFullSpeedOnAPoorLineTakesAndDropsCountsEverywhere) {
  const SceneObject& rope = spawn(host, "Rope", {0, kFloor, 0});
  TestGame& witness = joinMatch(host);
  awaitAnnouncements(world);
  world.network.conditions = {.delay = 0.25, .jitter = 0.2, .loss = 0.2};
  pickUp(guest, rope);
  guest.setAxis(Axis::Vertical, 1);
  world.run(1.5);
  guest.press(Button::B);
  guest.setAxis(Axis::Vertical, 0);
  world.run(4);
  const SceneObject& dropped = *copyOn(guest, rope);
  ASSERT_GT(glm::distance(dropped.position(), Vec3(0, kFloor, 0)), 10);
  for (TestGame* game : {&host, &witness}) {
    const TriggerObject& copy = itemOn(*game, rope);
    EXPECT_EQ(copy.actionStatus, TriggerObject::kFree);
    EXPECT_LT(glm::distance(copy.object().position(), dropped.position()), 0.01f);
  }
}

// Only the host and the sender judge where a carrier is: a client can show it far behind, as here for a moment.
TEST_F(ObjectsTest, AClientThatShowsTheCarrierFarBehindStillTakesWhatTheHostPassedOn) {
  const SceneObject& pearl = spawn(host, "Pearl", {0, kFloor, 0});
  SceneObject& carrier = creatureOf(host).object();
  const SceneObject& seen = *copyOn(guest, carrier);
  carrier.setPosition({0, kLow, -1.5f});
  itemOn(host, pearl)
      .identity()
      .call("action", To::All, int{TriggerObject::kPickUp}, creatureOf(host).viewId, pearl.position(), Quat{});
  world.run(0.06);
  ASSERT_GT(glm::distance(seen.position(), pearl.position()), 40);
  world.run(1);
  EXPECT_EQ(copyOn(guest, pearl)->parent(), &seen);
}

TEST_F(ObjectsTest, AGuestCanNeitherHandThingsToOthersNorSpeakForTheServer) {
  const SceneObject& mine = spawn(host, "Mine", {0, kFloor, 0});
  Identity& forged = itemOn(guest, mine).identity();
  const IdentityId victim = creatureOf(host).viewId;
  forged.call("action", To::Others, int{TriggerObject::kPickUp}, victim, Vec3(), Quat{});
  forged.call("actionLocal", To::Others, victim, Vec3(), Quat{});
  forged.call("setItem", To::Others, victim, Vec3(), Quat{}, 0);
  forged.call("setItemLocal", To::Others, victim, Vec3(), Quat{}, 0);
  forged.call("setPosition", To::Others, Vec3(9), Quat{});
  forged.call("setMine", To::Others);
  guest.engine.network().create(guest.engine.templates().named("Trident"), {}, kWorldGroup);
  world.run(2);
  EXPECT_EQ(mine.position(), Vec3(0, kFloor, 0));
  EXPECT_FALSE(mine.get<TriggerObject>()->effectActive);
  EXPECT_THAT(pickupsOn(host), testing::ElementsAre("Mine"));
}

TEST_F(ObjectsTest, WhatAKickedPlayerHeldStaysBehindVisibleAndFree) {
  const SceneObject& box = spawn(host, "BoomBox", {0, kFloor, 0});
  TestGame& witness = joinMatch(host);
  pickUp(guest, box);
  EXPECT_TRUE(box.get<AudioSource>()->isPlaying());
  guest.press(Button::R1);
  placeCreature(guest, {10, 5, 10});
  ASSERT_TRUE(box.get<TriggerObject>()->hidden);
  // Stowed, it is held at the side all the same.
  const Vec3 heldAt = box.position();
  ASSERT_LT(glm::distance(heldAt, Vec3(10, 5, 10)), 5);

  host.engine.network().kick(guest.engine.network().ownId());
  world.run(1);
  TestGame& late = joinMatch(host);
  awaitAnnouncements(world);
  EXPECT_LT(glm::distance(box.position(), heldAt), 0.1f);
  EXPECT_FALSE(box.get<AudioSource>()->isPlaying());
  for (TestGame* game : {&host, &witness, &late}) {
    const TriggerObject& copy = itemOn(*game, box);
    EXPECT_TRUE(copy.actionStatus == TriggerObject::kFree && copy.hideObject->active());
    EXPECT_LT(glm::distance(copy.object().position(), box.position()), 0.01f);
  }
}

TEST_F(ObjectsTest, ALateJoinerSeesMovedAndHeldObjectsAndArmedMines) {
  const SceneObject& mine = spawn(host, "Mine", {0, kFloor, 0});
  const SceneObject& rope = spawn(host, "Rope", {20, kFloor, 0});
  pickUp(guest, mine);
  placeCreature(guest, {-15, 3, 5});
  drop(guest);
  pickUp(guest, rope);
  guest.press(Button::R1);

  TestGame& late = joinMatch(host);
  placeCreature(late, {40, 10, 40});
  awaitAnnouncements(world);
  EXPECT_TRUE(itemOn(late, mine).effectActive);
  EXPECT_EQ(copyOn(late, mine)->position(), mine.position());
  EXPECT_EQ(copyOn(late, rope)->parent(), &creatureOn(late, guest)->object());
  EXPECT_FALSE(itemOn(late, rope).hideObject->active());
}

// The host tells the others where it has freed an object, as when its carrier left. A creature that takes it up before
// that word arrives keeps it in its grip, and a newcomer sees it there.
TEST_F(ObjectsTest, WordOfWhereAnObjectWasFreedDoesNotTakeItFromANewCarrier) {
  const SceneObject& rope = spawn(host, "Rope", {0, kFloor, 0});
  approach(guest, rope.position(), "pickup");
  guest.feed(PadButtonEvent{Button::A});
  rope.get<Identity>()->call("setPosition", To::Others, Vec3(15, kFloor, 15), Quat{});
  world.run(kActionLock);
  const SceneObject& carrier = creatureOf(guest).object();
  ASSERT_EQ(copyOn(guest, rope)->parent(), &carrier);
  EXPECT_LT(glm::distance(copyOn(guest, rope)->position(), carrier.position()), 5) << "held at its side";

  TestGame& late = joinMatch(host);
  placeCreature(late, {40, 10, 40});
  awaitAnnouncements(world);
  EXPECT_EQ(copyOn(late, rope)->parent(), &creatureOn(late, guest)->object());
}

TEST_F(ObjectsTest, ANewcomerLearnsOfWhatIsLetGoBeforeItsCarrierHasAnnouncedIt) {
  for (const bool kicked : {false, true}) {
    const SceneObject& rope = spawn(host, "Rope", {0, kFloor, 0});
    pickUp(guest, rope);
    placeCreature(guest, {-15, 3, 5});

    world.network.conditions.delay = 0.4;
    TestGame& late = world.addGame();
    const size_t guests = host.engine.network().connections().size();
    startJoining(late, host);
    ASSERT_TRUE(world.runUntil([&] { return host.engine.network().connections().size() > guests; }));
    // The host tells a newcomer of the free objects after a second, and the carrier speaks up later still.
    if (kicked) guest.feed(PadButtonEvent{Button::R1});
    world.run(1.1);
    kicked ? host.engine.network().kick(guest.engine.network().ownId()) : guest.feed(PadButtonEvent{Button::B});
    awaitAnnouncements(world);
    EXPECT_LT(glm::distance(copyOn(late, rope)->position(), rope.position()), 0.01f);
    EXPECT_FALSE(itemOn(late, rope).hidden);
  }
}

TEST_F(ObjectsTest, AMineArmsAfterItsWarningHurtsOnceAndCanBeTakenAgain) {
  const SceneObject& mine = spawn(host, "Mine", {0, kFloor, 0});
  pickUp(guest, mine);
  guest.press(Button::B);
  placeCreature(guest, {0, 10, -20});
  world.run(2);
  EXPECT_FALSE(itemOn(host, mine).effectActive);
  world.run(0.5);
  EXPECT_TRUE(itemOn(host, mine).effectActive && itemOn(guest, mine).effectActive);

  // Let go, it lies at the guest's side, where it was held.
  placeCreature(host, {mine.position().x, kLow, -7});
  swimUntil(host, [&] { return host.state().healthAmount < 50; });
  EXPECT_NEAR(host.state().healthAmount, 1, 0.8f);
  world.run(0.5);
  EXPECT_FALSE(itemOn(guest, mine).effectActive);
  placeCreature(host, {20, 5, 0});
  world.run(4);
  pickUp(guest, mine);
  EXPECT_EQ(mine.get<TriggerObject>()->actionStatus, TriggerObject::kCarried);
  EXPECT_EQ(guest.state().healthAmount, 100);
}

TEST_F(ObjectsTest, AMineTakenBackWhileItArmsIsHarmlessUntilTheWholeWaitAfterItsNextDrop) {
  const SceneObject& mine = spawn(host, "Mine", {0, kFloor, 0});
  pickUp(guest, mine);
  guest.press(Button::B);
  world.run(kActionLock);
  // Let go, it lies at the creature's side, where it was held, and the creature comes back to it at once.
  placeCreature(guest, {mine.position().x, kLow, mine.position().z - 2});
  swimUntil(guest, [&] { return guest.control("pickup") != nullptr; });
  guest.press(Button::A);
  world.run(4);
  for (TestGame* game : {&host, &guest}) {
    EXPECT_EQ(copyOn(*game, mine)->parent(), &creatureOn(*game, guest)->object());
    EXPECT_FALSE(itemOn(*game, mine).effectActive) << "armed in its carrier's hand";
  }

  const double dropped = guest.engine.clock().now;
  guest.press(Button::B);
  // It swims clear, as the notice tells it to.
  placeCreature(guest, {20, 5, 0});
  EXPECT_TRUE(world.runUntil([&] { return itemOn(host, mine).effectActive && itemOn(guest, mine).effectActive; }, 5));
  EXPECT_NEAR(guest.engine.clock().now - dropped, 3.1, 0.2);
  EXPECT_EQ(guest.state().healthAmount, 100);
}

// Each peer's call to arm a dropped mine arrives at a time of its own. One that comes late, after the mine has armed
// and gone off, arms it no second time: on the peers where it would, the mine could no longer be taken.
TEST_F(ObjectsTest, AMineThatHasGoneOffIsNotArmedAgainByALateCallToArmIt) {
  const SceneObject& mine = spawn(host, "Mine", {0, kFloor, 0});
  pickUp(guest, mine);
  placeCreature(guest, {20, 5, 0});
  guest.press(Button::B);
  world.run(1);
  itemOn(guest, mine).identity().call("mineActivate", To::All);
  ASSERT_TRUE(world.runUntil([&] { return itemOn(host, mine).effectActive && itemOn(guest, mine).effectActive; }, 3));
  itemOn(guest, mine).identity().call("mineDeactivate", To::All);
  world.run(2);
  for (TestGame* game : {&host, &guest}) {
    EXPECT_FALSE(itemOn(*game, mine).effectActive) << "armed again on the " << (game == &host ? "host" : "guest");
  }
}

// What is let go comes down where it was seen held, at the creature's side, and onto the floor close under it, however
// tall it is: held by a creature close over the floor, a tall piece reaches into it.
TEST_F(ObjectsTest, WhatIsLetGoComesDownWhereItWasHeldOntoTheFloor) {
  for (const char* name : {"Pearl", "Bone", "Mine", "Fence", "Wood Long"}) {
    for (const float heading : {0.0f, 120.0f}) {
      SCOPED_TRACE(testing::Message() << name << ", heading " << heading);
      SceneObject& item = spawn(host, name, {0, kFloor, 0});
      pickUp(guest, item);
      placeCreature(guest, {10, kLow, 10}, heading);
      const Vec3 heldAt = copyOn(guest, item)->position();
      drop(guest);
      const Collider::Shape& body = item.get<Collider>()->shape();
      for (TestGame* game : {&host, &guest}) {
        const Vec3 at = copyOn(*game, item)->position();
        EXPECT_LT(glm::distance(Vec2(at.x, at.z), Vec2(heldAt.x, heldAt.z)), 0.01f);
        EXPECT_NEAR(at.y + body.centre.y - body.size.y / 2, kFloor, 0.05f) << "its underside";
      }
      host.engine.network().destroy(item);
      world.run(0.2);
    }
  }
}

// Held by a creature close over the floor, level or diving, a piece stays out of the floor, where it would be out of
// sight, on every peer; higher up it is back where the creature holds it.
TEST_F(ObjectsTest, WhatIsHeldCloseOverTheFloorStaysOutOfIt) {
  constexpr float kLowest = kFloor + kCreatureRadius;
  for (const char* name : {"Sign Sun", "Metal", "Wood Long"}) {
    for (const float pitch : {0.0f, 40.0f}) {
      SCOPED_TRACE(testing::Message() << name << ", pitch " << pitch);
      SceneObject& item = spawn(host, name, {0, kFloor, 0});
      pickUp(guest, item);
      const Collider::Shape& body = item.get<Collider>()->shape();
      const auto underside = [&](const SceneObject& copy) {
        float lowest = 1e9f;
        for (int corner = 0; corner < 8; ++corner) {
          const Vec3 side((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
          lowest = std::min(lowest, Vec3(copy.matrix() * Vec4(body.centre + side * body.size, 1)).y);
        }
        return lowest;
      };
      creatureOf(guest).object().setPose({{10, kLowest, 10}, fromEuler({pitch, 0, 0})});
      // Through the moment the creature's peer tells the others its grip.
      world.run(1);
      for (TestGame* game : {&host, &guest}) {
        EXPECT_NEAR(underside(*copyOn(*game, item)), kFloor, 0.05f) << (game == &host ? "host" : "guest");
      }
      creatureOf(guest).object().setPose({{10, kFloor + 8, 10}, fromEuler({pitch, 0, 0})});
      world.run(0.5);
      // The other peers are told the grip, not the lift.
      for (TestGame* game : {&host, &guest}) {
        const SceneObject& held = *copyOn(*game, item);
        EXPECT_LT(glm::distance(held.localPosition(), held.get<TriggerObject>()->hold().position), 1e-3f)
            << (game == &host ? "host" : "guest");
      }
      drop(guest);
      host.engine.network().destroy(item);
      world.run(0.2);
    }
  }
}

// Let go by a creature close over the floor, level or diving, what it held comes to rest on the floor, not under it:
// diving, where it was held lies in the floor.
TEST_F(ObjectsTest, WhatIsLetGoCloseOverTheFloorRestsOnIt) {
  constexpr float kLowest = kFloor + kCreatureRadius;
  for (const char* name : {"Metal", "Bone", "Wood Long"}) {
    for (const float pitch : {0.0f, 30.0f, 60.0f}) {
      SCOPED_TRACE(testing::Message() << name << ", pitch " << pitch);
      SceneObject& item = spawn(host, name, {0, kFloor, 0});
      pickUp(guest, item);
      creatureOf(guest).object().setPose({{10, kLowest, 10}, fromEuler({pitch, 0, 0})});
      world.run(0.5);
      drop(guest);
      const Collider::Shape& body = item.get<Collider>()->shape();
      for (TestGame* game : {&host, &guest}) {
        const SceneObject& copy = *copyOn(*game, item);
        const float underside = (copy.matrix() * Vec4(body.centre - kUp * (body.size.y / 2), 1)).y;
        EXPECT_NEAR(underside, kFloor, 0.1f) << "the middle of its underside";
      }
      host.engine.network().destroy(item);
      placeCreature(guest, {-40, 10, 40});
      world.run(0.2);
    }
  }
}

// A creature that lets a mine go and waits where it is, close over the floor or in open water, level or diving, is
// not hurt when the mine arms beside it.
TEST_F(ObjectsTest, AMineLetGoBesideAStillCreatureArmsWithoutHurtingIt) {
  struct Still {
    Vec3 at;
    Vec3 turn;
  };
  // Diving, the creature is turned as far as it may be.
  constexpr Still kStills[] = {{{0, kLow, 0}, {0, 0, 0}}, {{0, kLow, 0}, {0, 135, 0}}, {{0, -0.9f, 0}, {-30, 45, 0}},
                               {{0, 6, 0}, {0, 0, 0}},    {{0, 6, 0}, {-89, 0, 0}},    {{0, 6, 0}, {60, 90, 0}}};
  for (const Still& still : kStills) {
    SCOPED_TRACE(testing::Message() << "pitch " << still.turn.x << ", heading " << still.turn.y << " at "
                                    << still.at.y);
    SceneObject& mine = spawn(host, "Mine", {0, kFloor, 30});
    pickUp(guest, mine);
    creatureOf(guest).object().setPose({still.at, fromEuler(still.turn)});
    world.run(0.5);
    guest.press(Button::B);
    world.run(5);
    EXPECT_TRUE(itemOn(guest, mine).effectActive);
    EXPECT_EQ(guest.state().healthAmount, 100);
    guest.state().healthAmount = 100;
    host.engine.network().destroy(mine);
    placeCreature(guest, {-40, 10, 40});
  }
}

TEST_F(ObjectsTest, ASwordHurtsOthersButNotWhoeverTakesOrCarriesIt) {
  for (const char* weapon : {"Atlantis Sword", "Trident"}) {
    host.state().healthAmount = 100;
    placeCreature(host, {0, 0.4f, 12});
    pickUp(guest, spawn(host, weapon, {0, kFloor, 0}));
    swimUntil(guest, [&] { return host.state().healthAmount < 100; });
    EXPECT_NEAR(host.state().healthAmount, 80, 1);
    placeCreature(guest, {20, 5, -20});
    drop(guest);
    EXPECT_EQ(guest.state().healthAmount, 100);
  }
}

TEST_F(ObjectsTest, FoodIsEatenEverywhereAndRegrowsByTideAndWand) {
  const SceneObject& food = *spawn(host, "Seaweed", {0, 0, 0}).findChild("food");
  const auto secondsToRegrow = [&] {
    approach(guest, food.position(), "eat");
    guest.press(Button::Y);
    const double eaten = host.engine.clock().now - 0.3;
    EXPECT_FALSE(itemOn(host, food).canEat);
    EXPECT_LT(itemOn(host, food).hideObject->localScale().x, 1);
    EXPECT_TRUE(world.runUntil([&] { return itemOn(host, food).canEat; }, 40));
    return host.engine.clock().now - eaten;
  };
  EXPECT_NEAR(secondsToRegrow(), 17, 0.3);
  EXPECT_EQ(itemOn(host, food).hideObject->localScale(), Vec3(1));

  // Out of the way of the wand.
  placeCreature(guest, {-20, 5, 0});
  pickUp(host, spawn(host, "Bone Wand", {0, kFloor, -12}));
  swimUntil(host, [&] { return itemOn(guest, food).growTime < 1; });
  placeCreature(host, {20, 5, 0});
  EXPECT_NEAR(secondsToRegrow(), 2.6, 0.3);

  host.state().tideStatus = kHighTide;
  EXPECT_NEAR(secondsToRegrow(), 33, 0.3);
}

// A creature that stays where it ate is offered the food again once it has grown back.
TEST_F(ObjectsTest, FoodThatGrowsBackWhereTheCreatureStaysIsOfferedAgain) {
  const SceneObject& food = *spawn(host, "Seaweed", {0, 0, 0}).findChild("food");
  approach(guest, food.position(), "eat");
  guest.press(Button::Y);
  world.run(0.5);
  EXPECT_FALSE(guest.control("eat")) << "eaten";
  ASSERT_TRUE(world.runUntil([&] { return itemOn(guest, food).canEat; }, 40));
  world.run(0.2);
  EXPECT_TRUE(guest.control("eat"));
}

TEST_F(ObjectsTest, AChestOpensForAVisitorWhoCanHideInsideButNotSwimThroughIt) {
  const SceneObject& chest = spawn(host, "Chest", {0, kFloor, 0});
  const Animation& lid = *chest.get<TriggerObject>()->chestAnimation;
  placeCreature(guest, {0, 2, -1}, 0);
  ASSERT_TRUE(swimTo(guest, {0, -0.3f, 0}, 0.7f));
  EXPECT_FALSE(swimTo(guest, {0, -1, 6}, 1, 3));
  EXPECT_EQ(lid.current()->name, "ChestOpen");
  placeCreature(guest, {0, 8, 0});
  EXPECT_EQ(lid.current()->name, "ChestClose");
}

TEST_F(ObjectsTest, ACoinSinksPaysOnceAfterItsFirstSecondAndExpires) {
  const Template& gold = *guest.engine.templates().named("CoinG");
  guest.scene().create(gold, creatureOf(guest).object().pose());
  const Ref<SceneObject> forgotten = guest.scene().create(gold, {creatureOf(host).object().position()});
  placeCreature(guest, creatureOf(guest).object().position() - kUp * 0.5f);
  world.run(0.4);
  EXPECT_EQ(guest.state().expCurrent, 0);
  world.run(25);
  EXPECT_EQ(guest.state().expCurrent, 4);
  EXPECT_NEAR(forgotten->position().y, kFloor + 0.5f, 0.1f);
  world.run(10);
  EXPECT_FALSE(forgotten);
}

TEST(Culling, FarObjectsAreHiddenOnLargeMapsOnly) {
  for (const std::string size : {"M", "L"}) {
    TestWorld world;
    TestGame& host = hostMatch(world, {.size = size});
    placeCreature(host, {-60, 1, 0});
    const SceneObject& near = spawn(host, "Pearl", {59, 1, 0});
    const SceneObject& far = spawn(host, "Anchor", {63, 1, 0});
    world.run(5);
    EXPECT_TRUE(near.get<TriggerObject>()->hideObject->active());
    EXPECT_EQ(far.get<TriggerObject>()->hideObject->active(), size == "M");
  }
}

}  // namespace
}  // namespace zul
