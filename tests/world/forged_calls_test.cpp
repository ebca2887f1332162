#include "engine/net/network.h"
#include "game/player/hits.h"
#include "game/world/network_enemy.h"
#include "game/world/tide_control.h"
#include "support/forgery.h"
#include "world/world_fixture.h"

namespace zul {
namespace {

// The guest's game has been changed: what it sends has passed none of its own checks.
struct ForgedCalls : WorldTest {
  ForgedCalls() {
    for (TestGame* game : {&host, &guest}) game->state().expNeeded = 100000;
  }
  void forge(const SceneObject& original, std::string name, CallArguments arguments) {
    forgeCall(guest, *copyOn(guest, original)->get<Identity>(), std::move(name), std::move(arguments));
  }
  static size_t count(TestGame& game, const char* tag) { return game.scene().findAllTagged(tag).size(); }
};

TEST_F(ForgedCalls, APredatorTakesOnlyTheDamageOfTheGamesOwnWeapons) {
  hubOf(host).tideControl->identity().call("setTide", To::All, int{kHighTide});
  const SceneObject& predator = spawn(host, "Angler", {0, 5, 0});
  NetworkEnemy& enemy = *predator.get<NetworkEnemy>();
  enemy.healthAmount = 1000;
  for (const float forged : {-1e6f, -20.0f, 0.0f, 5.0f, 21.0f, 3e38f}) forge(predator, "ApplyEDamage", {forged});
  world.run(0.5);
  ASSERT_TRUE(predator.active());
  EXPECT_EQ(enemy.healthAmount, 1000);
  for (const float weapon : {StaticV::swordDamage, StaticV::mineDamage}) forge(predator, "ApplyEDamage", {weapon});
  world.run(0.5);
  EXPECT_EQ(enemy.healthAmount, 1000 - StaticV::swordDamage - StaticV::mineDamage);
}

TEST_F(ForgedCalls, OnlyTheCarriersOwnerHidesOrShowsWhatItCarries) {
  const SceneObject& pearl = spawn(host, "Pearl", {0, kFloor, 0});
  const SceneObject& rope = spawn(host, "Rope", {10, kFloor, 0});
  pickUp(host, rope);
  for (const SceneObject* item : {&pearl, &rope}) forge(*item, "HideStatus", {1});
  world.run(0.5);
  for (const SceneObject* item : {&pearl, &rope}) EXPECT_TRUE(item->get<TriggerObject>()->hideObject->active());

  pickUp(guest, pearl);
  forge(pearl, "HideStatus", {1});
  world.run(0.5);
  EXPECT_FALSE(pearl.get<TriggerObject>()->hideObject->active()) << "the carrier's owner may";
}

TEST_F(ForgedCalls, TheDummysCoinsAreBoundedAndPayOnlyWhoeverCollectsThem) {
  const SceneObject& dummy = spawn(host, "Dummy", {0, 5, -20});
  const int before = host.state().expCurrent;
  for (int coin = 0; coin < 100; ++coin) forge(dummy, "dropExp", {int{kDefeatCoins}});
  world.run(2);
  EXPECT_EQ(count(host, kGoldCoinTag), 64);
  EXPECT_EQ(host.state().expCurrent, before);
}

}  // namespace
}  // namespace zul
