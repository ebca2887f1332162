/*
 * Plays the tide and its predators across several peers on a simulated network. The first two
 * tests build their own matches, one to let the tide turn by the clock and one to try each map
 * size. The others use the fixture's host and guest, turn the tide by calling setTide and release
 * predators on the host. Calls and positions need time to cross the line, so the world runs on
 * before a result is read on another peer.
 */
#include "engine/net/network.h"
#include "engine/render/graphics.h"
#include "game/world/network_enemy.h"
#include "game/world/tide_control.h"
#include "world/world_fixture.h"

namespace zul {
namespace {

// Counts in one peer's own scene, so that host and guest can be compared or added up.
int predatorsAbout(TestGame& game) {
  return static_cast<int>(game.scene().findAllTagged(kEnemyTag).size());
}

struct TideTest : WorldTest {
  // Skips the two minutes that the tide would take.
  void turnTide(int tide) {
    // The host's control sends the call, since a guest's is to have no effect; the 0.2 seconds
    // outlast the fixture's delay of 0.04.
    hubOf(host).tideControl->identity().call("setTide", To::All, tide);
    world.run(0.2);
  }
  SceneObject& releasePredator(Vec3 position, float heading = 0) { return spawn(host, "Angler", position, heading); }
};

TEST(Tides, TurnEveryTwoMinutesForEveryPeerWithTheirPredatorsRewardsAndQuests) {
  TestWorld world;
  world.frameTime = 1.0 / 30;
  world.network.conditions = {.delay = 0.05, .jitter = 0.02, .loss = 0.05f};
  TestGame& host = hostMatch(world, {.type = "Lighthouse", .enemies = "L"});
  TestGame& guest = joinMatch(host);
  guest.state().quest[1].text = "Survive a high tide.";
  // Runs to a time on the host's clock, not for a duration, and may overshoot by up to half a
  // second. Health is refilled at each step so that bites cannot end a player's game during the
  // long wait.
  const auto runTo = [&](double time) {
    while (host.engine.clock().now < time) {
      for (const auto& game : world.games) game->state().healthAmount = 100;
      world.run(0.5);
    }
  };
  const auto expectEverywhere = [&](int tide, int predators) {
    for (const auto& game : world.games) {
      EXPECT_EQ(std::pair(game->state().tideStatus, predatorsAbout(*game)), std::pair(tide, predators));
      EXPECT_EQ(game->engine.graphics().fogColour, tide == kHighTide ? rgb(0) : hubOf(*game).tideControl->Atlantis);
    }
  };

  runTo(1.5);
  expectEverywhere(kLowTide, 3);
  runTo(119);
  expectEverywhere(kLowTide, 0);
  runTo(121);
  // Joins just after the turn at 120 seconds. The check at 130 covers all games, so this newcomer
  // too must have learnt of the high tide and see its three predators.
  joinMatch(host);
  runTo(130);
  expectEverywhere(kHighTide, 3);
  runTo(280);
  EXPECT_EQ(guest.state().highTidesSurvived, 1);
  EXPECT_EQ(guest.state().quest[1].state, QuestState::Done);

  // One who joins now is told of this tide alone, and is rewarded for it.
  TestGame& late = joinMatch(host);
  runTo(287);
  expectEverywhere(kLowTide, 0);
  EXPECT_EQ(late.state().highTidesSurvived, 1);
}

TEST(Tides, OnEveryMapSizeAPredatorLeavesItsDenFindsAPlayerBitesAndGoesHome) {
  for (const char* size : {"S", "M", "L"}) {
    SCOPED_TRACE(size);
    TestWorld world;
    world.frameTime = 1.0 / 30;
    TestGame& host = hostMatch(world, {.size = size});
    TestGame& guest = joinMatch(host);
    const auto allHidden = [&] { return predatorsAbout(host) + predatorsAbout(guest) == 0; };
    // Before the predators appear the count is zero as well, which would end the wait below at
    // once.
    world.run(2);
    ASSERT_TRUE(world.runUntil(allHidden, 60));

    const Vec3 den = hubOf(host).enemyParent->children().front()->position();
    // Puts the guest 20 nearer the middle of the map than the den and 4 above it, with the host on
    // the far side: for a den at (60, 0, 0) they are at (40, 4, 0) and (-60, 0, 0). The den must
    // not lie at the origin, which has no direction to normalise.
    placeCreature(guest, den - glm::normalize(den) * 20.0f + kUp * 4.0f);
    placeCreature(host, -den);
    Identity& tide = hubOf(host).tideControl->identity();
    tide.call("setTide", To::All, 1);
    EXPECT_TRUE(world.runUntil([&] { return guest.state().healthAmount < 100; }, 30));
    tide.call("setTide", To::All, 0);
    EXPECT_TRUE(world.runUntil(allHidden, 60));
  }
}

TEST_F(TideTest, OnlyTheServerTurnsTheTideOrPaysForAPredator) {
  const SceneObject& predator = releasePredator({0, 5, 0});
  // Both calls come from the guest and go to the others, so they do reach the host, which must
  // ignore them.
  hubOf(guest).tideControl->identity().call("setTide", To::Others, 1);
  copyOn(guest, predator)->get<Identity>()->call("dropExp", To::Others, 2);
  world.run(0.5);
  EXPECT_FALSE(host.state().highTide());
  EXPECT_THAT(host.scene().findAllTagged(kGoldCoinTag), testing::IsEmpty());
}

TEST_F(TideTest, APredatorBitesOnceASecondAndAgainAfterHidingInMidBite) {
  turnTide(kHighTide);
  placeCreature(guest, {0, 5, 3});
  SceneObject& predator = releasePredator({0, 5, 0});
  // Refills the health first, so that each call waits for a new bite, one that costs at least 5.
  const auto bitten = [&] {
    guest.state().healthAmount = 100;
    return world.runUntil([&] { return guest.state().healthAmount <= 95; }, 3);
  };
  ASSERT_TRUE(bitten());
  const double first = guest.engine.clock().now;
  ASSERT_TRUE(bitten());
  // Time is only sampled once a frame, 1/30 of a second, hence the tolerance.
  EXPECT_NEAR(guest.engine.clock().now - first, 1, 0.1);
  EXPECT_EQ(host.state().healthAmount, 100);

  // Hides the guest's copy alone, just after a bite. Sending the same tide again must leave it
  // able to bite, not stuck in the broken-off one.
  copyOn(guest, predator)->setActive(false);
  turnTide(kHighTide);
  EXPECT_TRUE(bitten());
}

TEST_F(TideTest, AShelterKeepsAPredatorOut) {
  // Two walls on each side, 6 from the middle, close a square around the guest: heading 0 gives
  // (-3, 6) and (3, 6) in x and z. The four patios below roof it at height 1.5.
  for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
    for (const float along : {-3.0f, 3.0f}) {
      spawn(host, "Wood Long", turnAbout(kUp, heading) * Vec3(along, kFloor, 6), heading);
    }
  }
  for (const Vec2& corner : {Vec2(3, 3), Vec2(3, -3), Vec2(-3, 3), Vec2(-3, -3)}) {
    spawn(host, "Patio", {corner.x, 1.5f, corner.y});
  }
  placeCreature(guest, {0, kLow, 0});
  turnTide(kHighTide);
  const SceneObject& predator = releasePredator({0, 0, -9});
  for (int second = 0; second < 20; ++second) {
    world.run(1);
    const Vec3 at = predator.position();
    // Outside means beyond the walls or above the roof: (0, 2, 0) passes, (5, 0, 0) fails.
    EXPECT_TRUE(std::max(std::abs(at.x), std::abs(at.z)) > 6 || at.y > 1.5f);
  }
}

TEST_F(TideTest, ASwordOrAMineBeatsAPredatorWhichPaysGoldAndHealsInItsDen) {
  for (const std::string weapon : {"Trident", "Mine"}) {
    SCOPED_TRACE(weapon);
    turnTide(kHighTide);
    // Both lie below the predator's line of sight to the bait, which they would hide. The trident's blade reaches up
    // into its path.
    SceneObject& trap = spawn(host, weapon, {0, weapon == "Mine" ? 2 : 3, 0});
    trap.get<Identity>()->call("setMine", To::All);
    placeCreature(guest, {0, 6, 14});
    const SceneObject& predator = releasePredator({0, 6, -8});
    const NetworkEnemy& enemy = *predator.get<NetworkEnemy>();
    ASSERT_TRUE(world.runUntil([&] { return enemy.healthAmount <= 0; }));
    world.run(0.5);
    // Read on the guest, as are the coins, to show that the outcome on the host reaches the other
    // peer.
    EXPECT_FALSE(itemOn(guest, trap).effectActive);
    EXPECT_FALSE(guest.scene().findAllTagged(kGoldCoinTag).empty());

    EXPECT_TRUE(world.runUntil([&] { return !predator.active(); }, 40));
    // As if a report of the hit had been long on its way.
    copyOn(guest, predator)->get<Identity>()->call("ApplyEDamage", To::Others, StaticV::swordDamage);
    world.run(0.2);
    // The late hit must not count against a predator that is already back in its den and healed.
    EXPECT_EQ(enemy.healthAmount, enemy.healthAmountMax);
    clearSea(host);
  }
}

// A predator that comes close enough to bite, straight ahead, a little above or to either side of the creature's nose,
// is close enough to strike with what the creature holds.
TEST_F(TideTest, ASwordStrikesAPredatorThatTouchesTheCreaturesFront) {
  // Ball to ball.
  constexpr float kTouching = 1.1f + 0.55f;
  const struct {
    float heading;
    float pitch;
  } kSides[] = {{0, 0}, {0, -30}, {30, 0}, {-30, 0}};
  for (const char* weapon : {"Atlantis Sword", "Trident"}) {
    pickUp(guest, spawn(host, weapon, {0, kFloor, 0}));
    for (const auto& side : kSides) {
      SCOPED_TRACE(std::string(weapon) + " against a predator " + std::to_string(side.heading) + " to the right and " +
                   std::to_string(side.pitch) + " below");
      const Vec3 at(0, 5, 0);
      placeCreature(guest, at);
      // A negative pitch points upwards: at -30 the predator's centre is 1.65 * sin 30, or about
      // 0.8, above the creature's. Its heading is turned by 180 so that it faces the creature.
      const Vec3 way = turnAbout(kUp, side.heading) * turnAbout(kRight, side.pitch) * kForward;
      SceneObject& predator = releasePredator(at + way * kTouching, 180 + side.heading);
      const NetworkEnemy& enemy = *predator.get<NetworkEnemy>();
      EXPECT_TRUE(world.runUntil([&] { return enemy.healthAmount < enemy.healthAmountMax; }, 0.5));
      // The removal has to reach the guest before the next predator takes nearly the same place.
      host.engine.network().destroy(predator);
      world.run(0.3);
    }
    drop(guest);
  }
}

}  // namespace
}  // namespace zul
