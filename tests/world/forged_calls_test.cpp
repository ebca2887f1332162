/*
 * Sends calls from the guest's game without the checks that game would make, and asserts what the
 * other peers let through. Calls are forged on the guest's own copy of an object, and the world
 * must then run for a while before anything is compared, since they have to arrive first. Some
 * tests watch a single value; the long list takes a digest of the host and of a third peer around
 * each forgery. The last test sends permitted calls in great numbers and looks at the bounds
 * instead.
 */
#include "engine/core/text.h"
#include "engine/net/network.h"
#include "game/ingame/chat.h"
#include "game/player/hits.h"
#include "game/player/network_customisation.h"
#include "game/world/network_enemy.h"
#include "game/world/tide_control.h"
#include "support/forgery.h"
#include "world/world_fixture.h"

namespace zul {
namespace {

// The guest's game has been changed: what it sends has passed none of its own checks.
struct ForgedCalls : WorldTest {
  // Applies to the host and the guest only; a game that joins later keeps the value it starts
  // with.
  ForgedCalls() {
    for (TestGame* game : {&host, &guest}) game->state().expNeeded = 100000;
  }
  // Callers pass the host's object, and the call goes out through the guest's copy of it, so that
  // copy must exist by then.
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
  // Covers negative damage, none, amounts that are no weapon's, and one close to the largest
  // float. If the 21 alone were taken, the health would read 979.
  for (const float forged : {-1e6f, -20.0f, 0.0f, 5.0f, 21.0f, 3e38f}) forge(predator, "ApplyEDamage", {forged});
  world.run(0.5);
  // An inactive predator would make the unchanged health below meaningless.
  ASSERT_TRUE(predator.active());
  EXPECT_EQ(enemy.healthAmount, 1000);
  // The same sender and the same call, now with the exact amounts of the weapons: both must count,
  // so the refusals above were about the amount.
  for (const float weapon : {StaticV::swordDamage, StaticV::mineDamage}) forge(predator, "ApplyEDamage", {weapon});
  world.run(0.5);
  EXPECT_EQ(enemy.healthAmount, 1000 - StaticV::swordDamage - StaticV::mineDamage);
}

TEST_F(ForgedCalls, OnlyTheCarriersOwnerHidesOrShowsWhatItCarries) {
  const SceneObject& pearl = spawn(host, "Pearl", {0, kFloor, 0});
  const SceneObject& rope = spawn(host, "Rope", {10, kFloor, 0});
  pickUp(host, rope);
  // The pearl lies free and the rope is in the host's hands, so in neither case does the guest own
  // a carrier.
  for (const SceneObject* item : {&pearl, &rope}) forge(*item, "HideStatus", {1});
  world.run(0.5);
  for (const SceneObject* item : {&pearl, &rope}) EXPECT_TRUE(item->get<TriggerObject>()->hideObject->active());

  // Once the guest carries the pearl, the very same call takes effect, which shows that the
  // earlier refusal depended on who carries it.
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
  // Of 100 forged coins exactly 64 lie there, so the bound is reached and not passed.
  EXPECT_EQ(count(host, kGoldCoinTag), 64);
  // The host has collected none of them, so its own sum must not have moved.
  EXPECT_EQ(host.state().expCurrent, before);
}

// Every peer may tell the others to arm a mine that it saw dropped, or to disarm one that it saw touched.
TEST_F(ForgedCalls, AMineArmsOnlyAfterADropAndDisarmsOnlyWhereSomethingCanTouchIt) {
  // The first mine is never picked up. The second is carried and dropped, after which the host
  // swims far away so that nothing is near enough to touch it.
  const SceneObject& fresh = spawn(host, "Mine", {20, kFloor, 20});
  const SceneObject& laid = spawn(host, "Mine", {10, kFloor, -20});
  pickUp(host, laid);
  placeCreature(host, {40, 3, -40});
  drop(host);
  placeCreature(host, {-40, 10, -40});
  world.run(3);
  // Makes sure that the laid mine is armed; otherwise the forged disarming below would have
  // nothing to undo.
  ASSERT_TRUE(laid.get<TriggerObject>()->effectActive);

  forge(fresh, "mineActivate", {});
  forge(laid, "mineDeactivate", {});
  world.run(4);
  EXPECT_FALSE(fresh.get<TriggerObject>()->effectActive) << "nobody dropped it";
  EXPECT_TRUE(laid.get<TriggerObject>()->effectActive) << "nothing came near it";
}

// Whatever a peer shows of the match that a forged call could change.
std::vector<std::string> digest(TestGame& viewer) {
  // Each fact becomes a line of text, so two digests can be compared as a whole and a failure
  // shows the lines that differ. Only digests of the same viewer are compared with each other.
  std::vector<std::string> seen;
  for (const char* tag : {kPickupTag, kFoodTag}) {
    for (const Ref<SceneObject>& item : viewer.scene().findAllTagged(tag)) {
      const auto* script = item->get<TriggerObject>();
      // The parent's name gives away a change of carrier. Every object with one of these tags must
      // therefore have a parent.
      seen.push_back(item->name + " " + toText(item->position().x) + " " + item->parent()->name + " " +
                     toText(script->hidden) + toText(script->actionStatus) + toText(script->effectActive) +
                     toText(script->canEat));
    }
  }
  for (const Ref<SceneObject>& creature : viewer.scene().findAllTagged(kPlayerTag)) {
    const auto& player = *creature->get<NetworkPlayers>();
    seen.push_back(player.networkCustomisation->text3d + " " + player.colourRPC);
  }
  for (const char* coin : {kGoldCoinTag, kSilverCoinTag}) {
    // Coins are counted without their positions, because they can drift between two digests with
    // no call involved.
    seen.push_back(coin + toText(static_cast<int>(viewer.scene().findAllTagged(coin).size())));
  }
  for (const char* litter : {"Splash(Clone)", "Tombstone(Clone)"}) {
    if (viewer.scene().find(litter)) seen.emplace_back(litter);
  }
  const StaticV& state = viewer.state();
  seen.push_back("exp " + toText(state.expCurrent) + " tide " + toText(state.tideStatus));
  for (const ChatEntry& line : hubOf(viewer).chat->entries) seen.push_back("chat " + line.text);
  for (const std::string& notice : hubOf(viewer).adventureText) seen.push_back("notice " + notice);
  return seen;
}

TEST_F(ForgedCalls, NoneOfTheseChangesAnythingOnTheOtherPeers) {
  // A third peer shows whether a forged call takes effect on someone other than the host.
  TestGame& witness = joinMatch(host);
  // The forged lines below speak as Ann or as Bob, so both names have to be known to the peers
  // first.
  host.state().name = "Ann";
  guest.state().name = "Bob";
  for (TestGame* game : {&host, &guest}) creatureOf(*game).updateNameRank();
  const SceneObject& pearl = spawn(host, "Pearl", {0, kFloor, 0});
  const SceneObject& rope = spawn(host, "Rope", {10, kFloor, 0});
  // Two pieces of metal lie side by side as a proper pair, so that the distant craft below does
  // not fail merely for want of a partner.
  spawn(host, "Metal", {20, kFloor, 0});
  spawn(host, "Metal", {20, kFloor, 0.2f});
  spawn(host, "Seaweed", {-20, kFloor, 0});
  const SceneObject& bone = spawn(host, "Bone", {-30, kFloor, 20});
  // This leaves one object in the host's hands, one in the guest's and the pearl free, which the
  // forgeries below rely on.
  pickUp(host, rope);
  pickUp(guest, bone);
  awaitAnnouncements(world);
  // Takes the guest far from everything that lies about, as the rows with "afar" require.
  placeCreature(guest, {-40, 10, 40});

  const pauseMenu& hub = hubOf(host);
  const SceneObject& chat = hub.chat->object();
  const SceneObject& tide = hub.tideControl->object();
  const SceneObject& own = creatureOf(guest).object();
  const SceneObject& hosts = creatureOf(host).object();
  const SceneObject& loader = *host.scene().find(kLevelLoaderName);
  const IdentityId ownId = creatureOf(guest).viewId;
  const IdentityId hostsId = creatureOf(host).viewId;
  const SceneObject* metal = nullptr;
  for (const Ref<SceneObject>& item : host.scene().findAllTagged(kPickupTag)) {
    // Either piece will do, since they lie together; the last one found is kept.
    if (item->name == "Metal") metal = item.get();
  }
  const SceneObject* food = host.scene().findAllTagged(kFoodTag).front().get();
  // Each row holds a description for the trace, the host's object, the name of the call and its
  // arguments. A new row needs an object that the guest has a copy of as well.
  const std::tuple<const char*, const SceneObject*, const char*, CallArguments> forgeries[] = {
      {"hiding what lies free", &pearl, "HideStatus", {1}},
      {"hiding what another carries", &rope, "HideStatus", {1}},
      {"an unknown state", &pearl, "HideStatus", {7}},
      {"an unknown action", &pearl, "action", {7, ownId, Vec3(), Quat{}}},
      {"an unknown shown state", &pearl, "setItemLocal", {ownId, Vec3(), Quat{}, 5}},
      {"a craft from afar", metal, "combineServer", {}},
      {"a meal from afar", food, "actionEat", {}},
      {"another's line", &chat, "ApplyGlobalChatText", {"Ann: I give up", 0, "white"}},
      {"an unknown sender code", &chat, "ApplyGlobalChatText", {"Bob: hi", 9, "red"}},
      {"an unknown colour", &chat, "ApplyGlobalChatText", {"Bob: hi", 0, "mauve"}},
      {"a notice of the game", &chat, "ApplyGlobalChatText", {" - The host leaves now - ", 2, "red"}},
      {"an answer to an order that nobody gave",
       &chat,
       "ApplyGlobalChatText",
       {" - Temporary banned Bob - ", 2, "red"}},
      {"another's defeat", &tide, "networkAT", {"Ann was defeated"}},
      {"any words as a notice", &tide, "networkAT", {"visit example.c0m"}},
      {"a tide", &tide, "setTide", {int{kHighTide}}},
      {"a label of no name and rank", &own, "NetworkSetup", {"Kelp", "red", "1,2,3,1,1,0"}},
      {"an unknown colour of its own", &own, "NetworkSetup", {"Bob - rank: 1", "mud", "1,2,3,1,1,0"}},
      {"a censored name", &own, "remoteNameRankUpdate", {"visit example.c0m - rank: 3"}},
      {"a name of signs that the censor takes out", &own, "remoteNameRankUpdate", {"Bob <\u5350> - rank: 3"}},
      {"a colour of no name", &own, "colourSetup", {"mauve"}},
      {"an unknown coin", &own, "dropExp", {9}},
      {"another's defeat view", &own, "playerDefeatedView", {1, 2, hostsId}},
      {"another's look", &hosts, "NetworkSetup", {"Bob - rank: 1", "red", "0,2,3,1,1,0"}},
      {"another's label", &hosts, "remoteNameRankUpdate", {"Bob - rank: 9"}},
      {"another's colour", &hosts, "colourSetup", {"red"}},
      {"another's defeat", &hosts, "playerDefeatedView", {1, 2, hostsId}},
      {"another's coins", &hosts, "dropExp", {int{kLargeReward}}},
      {"another's splash", &hosts, "splashNetwork", {}},
      {"handing over to another", &pearl, "action", {int{TriggerObject::kPickUp}, hostsId, Vec3(), Quat{}}},
      {"another's grip", &rope, "actionLocal", {hostsId, Vec3(3), Quat{}}},
      {"another's late carry", &pearl, "setItemLocal", {hostsId, Vec3(), Quat{}, 0}},
      {"another's carry", &pearl, "setItem", {hostsId, Vec3(), Quat{}, 0}},
      {"a pick-up far from its carrier",
       &pearl,
       "action",
       {int{TriggerObject::kPickUp}, ownId, pearl.position(), Quat{}}},
      {"a drop far from its carrier", &bone, "action", {int{TriggerObject::kDrop}, ownId, Vec3(60, 0, -60), Quat{}}},
      {"a grip far from its carrier", &bone, "actionLocal", {ownId, Vec3(50, 0, 0), Quat{}}},
      {"a late grip far from its carrier", &bone, "setItemLocal", {ownId, Vec3(50, 0, 0), Quat{}, 0}},
      {"a late carry far from its carrier", &bone, "setItem", {ownId, Vec3(60, 0, -60), Quat{}, 0}},
      {"taking what lies afar", &pearl, "action", {int{TriggerObject::kPickUp}, ownId, own.position(), Quat{}}},
      {"gripping what lies afar", &pearl, "actionLocal", {ownId, Vec3(1), Quat{}}},
      {"a late carry of what lies afar", &pearl, "setItemLocal", {ownId, Vec3(1), Quat{}, 0}},
      {"letting go of what another carries",
       &rope,
       "action",
       {int{TriggerObject::kDrop}, ownId, own.position(), Quat{}}},
      {"the server's placing", &pearl, "setPosition", {Vec3(9), Quat{}}},
      {"the server's arming", &pearl, "setMine", {}},
      {"the server's joins", &tide, "PlayerConnected", {}},
      {"the server's level", &loader, "LoadLevel", {"City", 7, "S", "S"}},
  };
  for (const auto& [what, on, call, arguments] : forgeries) {
    SCOPED_TRACE(what);
    const std::string level = host.engine.sceneName();
    // The metal is searched for and may be null, and it is dereferenced below.
    ASSERT_TRUE(on);
    // Taken afresh for every row, so a forgery that gets through fails its own row and not all
    // that follow.
    const std::vector<std::string> before = digest(host);
    const std::vector<std::string> seenBefore = digest(witness);
    forgeCall(guest, *copyOn(guest, *on)->get<Identity>(), call, arguments);
    world.run(0.6);
    EXPECT_EQ(digest(host), before);
    EXPECT_EQ(digest(witness), seenBefore);
    // A changed level is compared separately, because the digest does not contain it.
    EXPECT_EQ(host.engine.sceneName(), level);
  }
  // The counterpart to the list: a call forged in the same way, but with content the guest may
  // send, must arrive. Without it, unchanged digests could simply mean that nothing was ever
  // delivered.
  const std::vector<std::string> before = digest(witness);
  forgeCall(guest, *copyOn(guest, chat)->get<Identity>(), "ApplyGlobalChatText", {"Bob: an honest line", 0, "red"});
  world.run(0.6);
  EXPECT_NE(digest(witness), before) << "a forged call that the game could have sent arrives";
}

TEST_F(ForgedCalls, AFloodOfWhatTheGameCouldSendStaysWithinBoundsAndTheMatchGoesOn) {
  host.state().name = "Ann";
  guest.state().name = "Bob";
  for (TestGame* game : {&host, &guest}) creatureOf(*game).updateNameRank();
  world.run(0.5);
  const pauseMenu& hub = hubOf(host);
  const SceneObject& chat = hub.chat->object();
  const SceneObject& tide = hub.tideControl->object();
  const SceneObject& own = creatureOf(guest).object();
  // Unlike the rows above, these are calls that the guest's game could send itself; only their
  // number is out of the ordinary.
  const std::tuple<const SceneObject*, const char*, CallArguments> floods[] = {
      {&chat, "ApplyGlobalChatText", {"Bob: again", 0, "red"}},
      {&tide, "networkAT", {"Bob completed a quest !"}},
      {&tide, "setupPlayersRPC", {}},
      {&own, "dropExp", {int{kLargeReward}}},
      {&own, "splashNetwork", {}},
  };
  for (const auto& [on, call, arguments] : floods) {
    // All 750 calls are sent before the world runs again.
    for (int copy = 0; copy < 150; ++copy) forgeCall(guest, *copyOn(guest, *on)->get<Identity>(), call, arguments);
  }
  world.run(3);
  // The bound of 64 holds for gold and silver together.
  EXPECT_LE(count(host, kGoldCoinTag) + count(host, kSilverCoinTag), 64U);
  // The 150 chat lines alone would overfill the list, so it must stand at exactly 25 entries.
  EXPECT_EQ(hub.chat->entries.size(), 25U);

  // After a pause, an ordinary line from the same guest must come through again as the newest
  // entry, so the flood has not silenced it for good.
  world.run(5);
  forgeCall(guest, *copyOn(guest, chat)->get<Identity>(), "ApplyGlobalChatText", {"Bob: still here", 0, "red"});
  world.run(0.5);
  EXPECT_EQ(hub.chat->entries.back().text, "Bob: still here");
  // The repeated player setup must not have added or lost anyone: there are still the host and the
  // guest.
  EXPECT_EQ(hub.playersArray.size(), 2U);
}

}  // namespace
}  // namespace zul
