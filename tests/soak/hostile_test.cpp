/*
 * Sends one game what a changed partner could send and checks that it copes. One test floods the
 * host with calls from the guest, the other sends the guest hand-made destroy messages from the
 * host.
 */
#include "engine/net/messages.h"
#include "engine/net/network.h"
#include "game/ingame/chat.h"
#include "game/world/tide_control.h"
#include "world/world_fixture.h"

namespace zul {
namespace {

// What a changed game can do with calls that are well formed and its own to send.
using Hostile = WorldTest;

TEST_F(Hostile, AFloodOfCallsLeavesLittleBehindHoweverOftenTheCreatureIsMadeAnew) {
  Network& network = guest.engine.network();
  SceneObject* creature = &creatureOf(guest).object();
  for (int round = 0; round < 6; ++round) {
    Identity& identity = *creature->get<Identity>();
    for (int call = 0; call < 20; ++call) {
      identity.call("dropExp", To::Others, int{kLargeReward});
      identity.call("splashNetwork", To::Others);
      identity.call("playerDefeatedView", To::Others, call % 2, 1, identity.id());
    }
    world.run(0.7);
    // What the flood left on the host. More than 0 shows that calls arrived; the upper bound holds
    // over all six rounds, up to 120 calls of each kind.
    size_t litter = 0;
    for (const char* tag : {kGoldCoinTag, kSilverCoinTag}) litter += host.scene().findAllTagged(tag).size();
    for (const Ref<SceneObject>& object : host.scene().findAllTagged(kUntagged)) {
      litter += object->name == "Tombstone(Clone)" || object->name == "Splash(Clone)";
    }
    EXPECT_THAT(litter, testing::AllOf(testing::Gt(0), testing::Le(64)));
    network.destroy(*creature);
    // A new creature each round, so that limits counted per creature would start afresh and be
    // caught here.
    creature = network.create(hubOf(guest).playerPrefab, {}, kCreatureGroup);
  }
}

TEST_F(Hostile, AHostCannotTakeAwayWhatBelongsToTheScene) {
  constexpr LinkId kGuestsLink = 1;
  const SceneObject& rope = spawn(host, "Rope", {0, kFloor, 0});
  const pauseMenu& hub = hubOf(guest);
  for (const Identity* doomed : {&hub.chat->identity(), &hub.tideControl->identity(), rope.get<Identity>()}) {
    const Bytes packet = WireWriter().block(encode(DestroyMessage{1, doomed->id()})).bytes;
    // Sent past Network::destroy, so the host's own copies stay.
    host.engine.network().socket()->send(kGuestsLink, Delivery::Reliable, packet);
  }
  world.run(0.5);
  EXPECT_TRUE(hub.chat && hub.tideControl);
  // The rope was spawned by the host, so its message is obeyed, which shows that the packets are
  // well formed and arrive.
  EXPECT_FALSE(copyOn(guest, rope));
}

}  // namespace
}  // namespace zul
