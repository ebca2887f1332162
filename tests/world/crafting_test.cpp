#include <set>

#include "engine/net/network.h"
#include "game/world/recipes.h"
#include "game/world/spawners.h"
#include "world/recipe_rows.h"
#include "world/world_fixture.h"

namespace zul {
namespace {

using testing::ElementsAre;

struct CraftingTest : WorldTest {
  SceneObject& place(std::string_view name, float z) {
    return spawn(host, name == "Sign" ? "Sign Sun" : name, {0, kFloor, z});
  }

  // The guest fetches the first object, sets it down against the second and crafts it.
  void craft(SceneObject& carried, SceneObject& lying) {
    const auto depth = [](const SceneObject& item) { return item.get<Collider>()->shape().size.z / 2; };
    const float touching = lying.position().z - depth(carried) - depth(lying) + 0.4f;
    const SceneObject& inHand = *copyOn(guest, carried);
    guest.state().energyAmount = 100;
    pickUp(guest, carried);
    // What is held rides at the creature's side: line it up with what it is to be set down against.
    const Vec3 at = creatureOf(guest).object().position();
    placeCreature(guest, at + Vec3(lying.position().x - inHand.position().x, 0, 0));
    swimUntil(guest, [&] { return inHand.position().z >= touching; });
    drop(guest);
    // Let go against its partner, at the creature's side and clear of it, it is offered for crafting where it lies.
    ASSERT_TRUE(guest.control("craft"));
    guest.press(Button::X);
    world.run(kActionLock);
  }
};

TEST_F(CraftingTest, EveryRecipeMakesTheSameOnEveryPeerFromEitherSide) {
  // Each row is one way round of a pair, so every pair is crafted carried one way and then the other.
  std::set<std::pair<std::string_view, std::string_view>> crafted;
  for (const RecipeRow& row : kRecipeRows) {
    for (const auto& [carried, lying] : {std::pair(row.own, row.other), std::pair(row.other, row.own)}) {
      if (!crafted.emplace(carried, lying).second) continue;
      SCOPED_TRACE(std::string(carried) + " onto " + std::string(lying));
      placeCreature(guest, {0, kLow, -20});
      craft(place(carried, 0), place(lying, 11));
      EXPECT_THAT(pickupsOn(guest), ElementsAre(row.result));
      ASSERT_THAT(pickupsOn(host), ElementsAre(row.result));
      host.engine.network().destroy(*host.scene().find(row.result));
      // A coin that drifts out of a pair would part it.
      for (const char* tag : {kSilverCoinTag, kGoldCoinTag}) {
        for (TestGame* game : {&host, &guest}) {
          for (const Ref<SceneObject>& coin : game->scene().findAllTagged(tag)) coin->destroy();
        }
      }
    }
  }
}

TEST_F(CraftingTest, ACraftedObjectIsAnIngredientInItsTurnAndAJoinerSeesOnlyTheEnd) {
  craft(place("Pearl", -10), place("Emerald", 0));
  craft(*host.scene().find("Powder Bowl"), place("Bone", 10));
  TestGame& late = joinMatch(host);
  EXPECT_THAT(pickupsOn(late), ElementsAre("Mine"));
}

TEST_F(CraftingTest, ACarriedPartnerIsNoPartner) {
  const SceneObject& near = place("Metal", 0);
  const SceneObject& far = spawn(host, "Metal", {1.5f, kFloor, 0});
  approach(guest, near.position() - kRight * 0.5f, "craft");
  pickUp(host, far);
  EXPECT_FALSE(guest.control("craft"));

  // As if the request had been on its way while the host reached out.
  itemOn(guest, near).identity().call("combineServer", To::All);
  world.run(0.5);
  EXPECT_THAT(pickupsOn(host), ElementsAre("Metal", "Metal"));

  placeCreature(host, {30, kLow, 30});
  drop(host);
  EXPECT_FALSE(guest.control("craft")) << "nor is one that was set down far away";
}

TEST_F(CraftingTest, TwoRequestsForOnePairMakeOneResult) {
  const SceneObject& left = place("Rope", 0);
  const SceneObject& right = spawn(host, "Rope", {1.7f, kFloor, 0});
  TestGame& third = joinMatch(host);
  awaitAnnouncements(world);
  approach(guest, left.position() - kRight * 0.5f, "craft");
  approach(third, right.position() + kRight * 0.5f, "craft");
  guest.feed(PadButtonEvent{Button::X});
  third.press(Button::X);
  for (const auto& game : world.games) EXPECT_THAT(pickupsOn(*game), ElementsAre("Rug"));
}

TEST(Spawners, TheSmallestMatchHasEverythingThatTheRecipesNeedWithinReach) {
  TestWorld world;
  TestGame& host = hostMatch(world);
  std::set<std::string, std::less<>> obtainable;
  for (const Ref<SceneObject>& item : host.scene().findAllTagged(kPickupTag)) {
    obtainable.insert(item->name);
    EXPECT_LT(std::max(std::abs(item->position().x), std::abs(item->position().z)), 47);
  }
  for (int round = 0; round < 4; ++round) {
    for (const RecipeRow& row : kRecipeRows) {
      if (obtainable.contains(row.own) && obtainable.contains(row.other)) obtainable.emplace(row.result);
    }
  }
  for (const RecipeRow& row : kRecipeRows) EXPECT_TRUE(obtainable.contains(row.result)) << row.result;
  EXPECT_TRUE(obtainable.contains("Anchor"));
}

TEST(Spawners, CountsFollowTheMatchSettings) {
  struct Case {
    MatchSettings settings;
    size_t atLoad;
    size_t byHand;
  };
  for (const Case& expected :
       {Case{{.size = "S", .objects = "M"}, 75, 50}, Case{{.size = "M", .objects = "M"}, 150, 66},
        Case{{.size = "L", .objects = "S"}, 133, 100}, Case{{.size = "L", .objects = "L"}, 500, 66}}) {
    TestWorld world;
    TestGame& host = hostMatch(world, expected.settings);
    EXPECT_EQ(host.scene().findAllTagged(kPickupTag).size(), expected.atLoad);
    hubOf(host).randomSN->remoteSpawn();
    EXPECT_EQ(host.scene().findAllTagged(kPickupTag).size(), expected.atLoad + expected.byHand);
  }
}

}  // namespace
}  // namespace zul
