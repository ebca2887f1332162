/*
 * Checks the guest's health, energy, experience and rank in a match of two, where the host spawns
 * the swords and also serves as the witness for coins, sounds and labels. Tests write values
 * straight into the guest's state, let the world run and read them back. Hits go through touch,
 * which moves the creature onto a blade and home again. Sound and coin counts are running totals,
 * so later cases build on earlier ones.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/gui/screen_element.h"
#include "game/player/network_customisation.h"
#include "game/player/network_players_dummy.h"
#include "support/match.h"

namespace zul {
namespace {

using testing::ElementsAre;

class Vitals : public testing::Test {
 protected:
  Vitals() {
    placeCreature(guest, kHome);
    placeCreature(host, {20, 5, 0});
    clearSea(host);
    awaitAnnouncements(world);
    // Set high so that experience gained in a test does not cause a rank up, which would reset it
    // to zero.
    state.expNeeded = 1000;
  }

  // A place on the blade, out of reach of the grip.
  static Vec3 bladeOf(const SceneObject& sword) {
    const SceneObject& blade = *sword.findChild("blade");
    return blade.position() + blade.forward() * 2.2f;
  }

  // The health that the guest loses by touching the place.
  float touch(Vec3 place) {
    const float before = state.healthAmount;
    creatureOf(guest).object().setPosition(place);
    // Waits only for the first drop and reads the loss at once, before healing can blur it. The
    // trip home then parts creature and blade, so that the next touch is a new hit.
    EXPECT_TRUE(world.runUntil([&] { return state.healthAmount < before; }, 0.1));
    const float loss = before - state.healthAmount;
    placeCreature(guest, kHome);
    world.run(0.1);
    return loss;
  }

  static size_t count(TestGame& game, const char* tag) { return game.scene().findAllTagged(tag).size(); }

  const Vec3 kHome{0, 5, 0};
  TestWorld world;
  TestGame& host = hostMatch(world);
  TestGame& guest = joinMatch(host);
  StaticV& state = guest.state();
};

// Energy falls by about 0.1 and health rises by about 0.7 a second. In 3.1 seconds both would
// overshoot, by 0.16 below zero and by 1.17 above 100, so the exact ends show the clamping.
TEST_F(Vitals, EnergyDrainsAndHealthReturnsWithinTheirLimits) {
  state.energyAmount = 50;
  state.healthAmount = 50;
  world.run(10);
  EXPECT_NEAR(state.energyAmount, 49, 0.01f);
  EXPECT_NEAR(state.healthAmount, 57, 0.01f);

  state.energyAmount = 0.15f;
  state.healthAmount = 99;
  world.run(3.1);
  EXPECT_EQ(state.energyAmount, 0);
  EXPECT_EQ(state.healthAmount, 100);
}

TEST_F(Vitals, PerksRaiseTheMaximaOfANewCreature) {
  for (const auto& [perk, health, energy] : {std::tuple{kWhale, 105, 100}, {kEel, 100, 105}, {kCrab, 100, 100}}) {
    TestGame& game = world.addGame();
    game.state().perk = perk;
    // Both start above the usual 100, so entering the match must cut back whatever the perk does
    // not raise.
    game.state().healthAmount = game.state().energyAmount = 105;
    startJoining(game, host);
    enterMatch(game);
    EXPECT_EQ(Vec2(game.state().healthAmount, game.state().energyAmount), Vec2(health, energy)) << perk;
  }
}

TEST_F(Vitals, LowHealthReddensTheScreenAndWarnsUnlessHealing) {
  // The warnings are totals so far. Climbing from 20 by way of 30 and 60 to 80 adds none, while
  // falling through the same bands sounds each in turn. The jump from 5 to 50 is expected to sound
  // health1 again.
  const struct {
    float health;
    float alpha;
    std::array<int, 3> warnings;
  } steps[] = {{20, 0.45f, {0, 0, 1}}, {30, 0.32f, {0, 0, 1}}, {60, 0.18f, {0, 0, 1}}, {80, 0, {0, 0, 1}},
               {60, 0.18f, {1, 0, 1}}, {30, 0.32f, {1, 1, 1}}, {5, 0.45f, {1, 1, 2}},  {50, 0.18f, {2, 1, 2}}};
  const ScreenPicture& overlay = *hubOf(guest).hurtImage;
  const auto played = [&](const char* name) { return guest.engine.audio().timesPlayed(name); };
  for (const auto& step : steps) {
    state.healthAmount = step.health;
    world.run(1);
    EXPECT_EQ(overlay.enabled() ? overlay.colour.a : 0, step.alpha) << step.health;
    EXPECT_THAT(step.warnings, ElementsAre(played("health1"), played("health2"), played("health3"))) << step.health;
  }
}

TEST_F(Vitals, ASwordCostsWhatPerkShieldAndExperienceSay) {
  const Vec3 blade = bladeOf(spawn(host, "Trident", {0, 5, 10}));
  // A hit costs 20, the crab perk takes off a tenth and the shield half: 20 * 0.9 / 2 = 9.
  // Experience is lost only without either, and not below zero.
  const struct {
    bool shield;
    int perk;
    int experience;
    float loss;
    int experienceLeft;
    const char* notice;
  } cases[] = {{false, kNoPerk, 3, 20, 2, "Hit, -20 health and -1 exp"},
               {false, kNoPerk, 0, 20, 0, "Hit, -20 health"},
               {false, kCrab, 3, 18, 3, "Hit, -18 health"},
               {true, kNoPerk, 3, 10, 3, "Hit, -10 health"},
               {true, kCrab, 3, 9, 3, "Hit, -9 health"}};
  for (const auto& row : cases) {
    // The shield is picked up once and then stays in hand, which is why the rows with it come
    // last.
    if (row.shield && !creatureOf(guest).inventory.inHand()) {
      spawn(host, "Shield Heater", kHome);
      guest.press(Button::A);
    }
    state.perk = row.perk;
    state.expCurrent = row.experience;
    state.healthAmount = 100;
    EXPECT_EQ(touch(blade), row.loss) << row.notice;
    EXPECT_EQ(state.expCurrent, row.experienceLeft) << row.notice;
    EXPECT_TRUE(guest.control(row.notice)) << row.notice;
  }
  EXPECT_EQ(host.state().healthAmount, 100);
}

TEST_F(Vitals, FiveHitsDropCoinsForTheOthersAndNoMore) {
  const Vec3 blade = bladeOf(spawn(host, "Trident", {0, 5, 10}));
  for (int hit = 0; hit < 6; ++hit) {
    // Refilled before each hit, so that six hits at 20 each do not defeat the creature early.
    state.healthAmount = 100;
    touch(blade);
  }
  state.healthAmount = 10;
  touch(blade);
  world.run(1.5);
  EXPECT_TRUE(creatureOf(guest).defeated);
  // Five hits at two coins each. The sixth and the defeating one add nothing, not even the gold
  // that a defeat otherwise leaves.
  EXPECT_EQ(count(host, kSilverCoinTag), 10);
  EXPECT_EQ(count(host, kGoldCoinTag), 0);
  EXPECT_EQ(count(guest, kSilverCoinTag), 0);
}

TEST_F(Vitals, TheDefeatingHitDropsGoldAndEndsSwimmingAndHealing) {
  // Less than the 20 a hit costs, so the first touch defeats and health must stop at 0, not -5.
  state.healthAmount = 15;
  touch(bladeOf(spawn(host, "Trident", {0, 5, 10})));
  guest.setAxis(Axis::Vertical, 1);
  world.run(2);
  EXPECT_EQ(count(host, kGoldCoinTag), 2);
  EXPECT_EQ(state.healthAmount, 0);
  EXPECT_EQ(creatureOf(guest).object().position(), kHome);
}

TEST_F(Vitals, RewardCoinsComeTwiceAndPayMoreToAGoldfish) {
  const struct {
    int set;
    int perk;
    int experience;
  } cases[] = {
      {kSmallReward, kNoPerk, 8}, {kMiddleReward, kGoldfish, 22}, {kLargeReward, kNoPerk, 20}, {6, kNoPerk, 0}};
  for (const auto& row : cases) {
    placeCreature(guest, kHome);
    state.perk = row.perk;
    state.expCurrent = 0;
    creatureOf(guest).identity().call("dropExp", To::All, row.set);
    world.run(2.5);
    for (const char* tag : {kSilverCoinTag, kGoldCoinTag}) {
      for (const Ref<SceneObject>& coin : guest.scene().findAllTagged(tag)) {
        // The list was taken before collecting began, and a coin in it may be gone by the time its
        // turn comes.
        if (coin) placeCreature(guest, coin->position());
      }
    }
    EXPECT_EQ(state.expCurrent, row.experience) << "set " << row.set;
  }
  // Three of the four sets exist. The unknown set 6 neither pays nor sounds.
  EXPECT_EQ(host.engine.audio().timesPlayed("completeddefault"), 3);
}

TEST_F(Vitals, ARankUpLosesTheSurplusAndReachesEveryLabel) {
  state.name = "Nemi";
  state.rank = 2;
  state.expNeeded = 20;
  state.expCurrent = 25;
  world.run(1.3);
  EXPECT_THAT((std::array{state.rank, state.expCurrent, state.expNeeded}), ElementsAre(3, 0, 30));
  EXPECT_TRUE(guest.control("Ranked up! '3'"));
  for (TestGame* viewer : {&host, &guest}) {
    EXPECT_EQ(creatureOn(*viewer, guest)->nameText->get<TextMesh>()->text, "Nemi - rank: 3");
  }
}

TEST_F(Vitals, TheDummyPaysForThreeSwordHitsOnEveryPeerThatSawThem) {
  const SceneObject& dummy = spawn(host, "Dummy", {0, 5, -20});
  const SceneObject& sword = spawn(host, "Trident", kHome - kUp * 0.5f);
  guest.press(Button::A);
  world.run(1);
  // The offset from creature to blade, measured on the guest's own copy. Placing the guest at the
  // dummy minus this puts the blade, not the body, on the dummy.
  const Vec3 reach = bladeOf(*copyOn(guest, sword)) - kHome;
  for (int hit = 0; hit < 4; ++hit) {
    placeCreature(guest, dummy.position() - reach);
    EXPECT_TRUE(dummy.get<NetworkPlayersDummy>()->effectHit->active());
    // Lifts the blade clear so that the next pass is a fresh hit. Three hits pay two gold coins
    // each, and the fourth pays nothing.
    placeCreature(guest, dummy.position() - reach + kUp * 5.0f);
    world.run(0.5);
  }
  EXPECT_EQ(count(host, kGoldCoinTag), 6);
  EXPECT_EQ(count(guest, kGoldCoinTag), 6);
  EXPECT_EQ(state.healthAmount, 100);
}

}  // namespace
}  // namespace zul
