#include "game/common/static_v.h"
#include "small_match.h"

namespace zul {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Connecting = SmallMatch;

TEST_F(Connecting, PeersLearnEachOthersIdsAddressesPingsAndTheTime) {
  world.conditions = {.delay = 0.1, .jitter = 0.02};
  run(3);
  Peer& client = join();
  run(5);

  EXPECT_EQ(client.network().ownId(), 1);
  EXPECT_EQ(client.network().externalAddress(), "10.0.0.2");
  ASSERT_EQ(host.network().connections().size(), 1U);
  for (const auto& [peer, other] : {std::pair{&host, &client}, {&client, &host}}) {
    const Connection connection = peer->network().connections().at(0);
    EXPECT_EQ(connection.player, other->network().ownId());
    EXPECT_EQ(connection.address, ipText(other->ip()));
    EXPECT_NEAR(connection.ping, 235, 25);
  }
  EXPECT_NEAR(client.network().time(), host.network().time(), 0.02);
}

TEST_F(Connecting, EachFailureIsReportedOnceWithItsReason) {
  Peer& small = addPeer();
  ASSERT_TRUE(small.network().startServer(0, kPort));
  Peer& stranger = addPeer();
  stranger.engine.templates().add("Extra", {}, Creator::Server);
  Peer& member = join();
  const struct {
    Peer& peer;
    Address to;
    ConnectError error;
    PeerState after;
  } cases[] = {
      {addPeer(), {host.ip(), 1}, ConnectError::ConnectionFailed, PeerState::Disconnected},
      {addPeer(), {small.ip(), kPort}, ConnectError::TooManyPlayers, PeerState::Disconnected},
      {stranger, hostAddress, ConnectError::OtherVersion, PeerState::Disconnected},
      {member, hostAddress, ConnectError::AlreadyConnectedToThisServer, PeerState::Client},
      {small, hostAddress, ConnectError::AlreadyConnectedToAnotherServer, PeerState::Server},
  };
  for (const auto& attempt : cases) attempt.peer.network().connect(attempt.to);
  run(10);

  for (const auto& attempt : cases) {
    EXPECT_THAT(attempt.peer.failures, ElementsAre(attempt.error));
    EXPECT_EQ(attempt.peer.network().state(), attempt.after);
    EXPECT_THAT(attempt.peer.events, testing::Not(testing::Contains("disconnected")));
  }
  EXPECT_THAT(host.events, ElementsAre("loaded Marine", "joined 1"));
}

TEST_F(Connecting, AnotherProtocolVersionIsRefusedAndAMuteStrangerIsDropped) {
  Rogue& newer = connectRogue();
  Rogue& mute = connectRogue();
  newer.send(HelloMessage{kProtocolVersion + 1, catalogueSum(host.engine.templates())});
  run(10);

  EXPECT_TRUE(newer.closed && mute.closed);
  ASSERT_EQ(newer.received.size(), 1U);
  EXPECT_EQ(std::get<RefusalMessage>(newer.received[0]).error, ConnectError::OtherVersion);
  EXPECT_THAT(mute.received, IsEmpty());
}

TEST_F(Connecting, APortServesOneServerAtATimeAndIsFreedAfterwards) {
  Peer sameMachine(host.engine.devices().sockets);
  EXPECT_FALSE(sameMachine.network().startServer(8, kPort));
  EXPECT_EQ(sameMachine.network().state(), PeerState::Disconnected);
  host.network().disconnect();
  step();
  EXPECT_TRUE(sameMachine.network().startServer(8, kPort));
}

using Leaving = SmallMatch;

TEST_F(Leaving, LastCallsArriveThenTheLeaverIsForgottenAndItsIdIsNotReused) {
  Peer& stayer = join();
  const size_t bufferedBefore = host.network().bufferedCallCount();
  Peer& leaver = join();
  Peer& kicked = join();
  world.conditions = kBadLine;
  leaver.board().call("say", To::AllBuffered, "bye");
  leaver.network().disconnect();
  leaver.network().disconnect();
  host.network().kick(3);
  settle();

  EXPECT_THAT(stayer.heard, ElementsAre("bye 2 10.0.0.3"));
  EXPECT_THAT(host.events, testing::IsSupersetOf({"left 2", "left 3"}));
  EXPECT_EQ(host.network().bufferedCallCount(), bufferedBefore);
  for (Peer* gone : {&leaver, &kicked}) {
    EXPECT_THAT(gone->events, ElementsAre("loaded Marine", "disconnected"));
    EXPECT_EQ(gone->engine.sceneName(), "-List");
  }

  leaver.createLoader();
  leaver.network().connect(hostAddress);
  run(20);
  for (Peer* peer : {&host, &stayer, &leaver}) EXPECT_THAT(peer->creatureOwners(), ElementsAre(0, 1, 4));
}

TEST_F(Leaving, AHostThatShutsDownSendsEverybodyToTheList) {
  Peer& client = join();
  host.board().call("order", To::Others, 9);
  host.network().disconnect();
  settle();

  EXPECT_THAT(client.heard, ElementsAre("order 9"));
  for (Peer* peer : {&host, &client}) EXPECT_EQ(peer->engine.sceneName(), "-List");
}

TEST_F(Leaving, SilenceEndsALineWithinTenSecondsButLossDoesNot) {
  Peer& client = join();
  world.conditions = kBadLine;
  run(300);
  ASSERT_TRUE(client.network().isClient());

  world.setUnplugged(client.ip(), true);
  run(10);
  EXPECT_THAT(host.creatureOwners(), ElementsAre(0));
  EXPECT_EQ(client.engine.sceneName(), "-List");
}

using Loading = SmallMatch;

TEST_F(Loading, AJoinerGetsOnlyTheLatestLevelAndItsSettingsAfterTheScene) {
  for (const char* map : {"City", "Castle"}) {
    host.board().call("order", To::AllBuffered, 1);
    host.engine.shared<StaticV>().MapSize = "L";
    host.engine.shared<StaticV>().MapObjects = "S";
    host.changeMap(map);
    settle();
  }
  Peer& client = beginJoining();
  StaticV& state = client.engine.shared<StaticV>();
  state.tideStatus = kHighTide;
  ASSERT_TRUE(runUntil([&] { return client.engine.sceneName() == "-Scene"; }));
  EXPECT_EQ(state.tideStatus, kLowTide);
  EXPECT_EQ(state.MapType, "");
  settle();

  EXPECT_EQ(state.MapSize + state.MapObjects, "LS");
  EXPECT_THAT(client.events, ElementsAre("loaded Castle"));
  EXPECT_THAT(client.heard, IsEmpty());
}

TEST_F(Loading, AnOvertakenLoadIsNotAnnounced) {
  host.changeMap("City");
  step();
  host.changeMap("Castle");
  settle();
  host.changeMap("Tribute");
  step();
  host.network().disconnect();
  settle();
  EXPECT_THAT(host.events, ElementsAre("loaded Marine", "loaded Castle", "disconnected"));
}

TEST_F(Loading, WhatWasSentInTheOldLevelDoesNotReachTheNew) {
  world.conditions.delay = 0.1;
  Peer& client = join();
  client.board().call("say", To::AllBuffered, "under way");
  host.changeMap("City");
  host.board().call("say", To::Others, "from the old scene's last frame");
  settle();

  EXPECT_THAT(host.heard, IsEmpty());
  EXPECT_THAT(client.heard, ElementsAre("under way 1 10.0.0.2"));
}

TEST_F(Loading, AMapChangeAtAnyMomentOfAJoinEndsInAgreement) {
  world.conditions = {.delay = 0.02, .jitter = 0.03};
  Peer& resident = join();
  for (int frames = 0; frames < 20; ++frames) {
    SCOPED_TRACE(frames);
    Peer& joiner = beginJoining();
    run(frames * kFrame);
    host.changeMap("City");
    run(0.6);
    for (Peer* peer : {&host, &resident, &joiner}) {
      EXPECT_THAT(peer->creatureOwners(), ElementsAre(0, 1, joiner.network().ownId()));
    }
    peers.pop_back();
  }
}

TEST_F(Loading, ThirtyTwoPeersOnABadLineAgreeOnWhoIsThereAndWhere) {
  world.conditions = kBadLine;
  for (int i = 1; i < 32; ++i) beginJoining();
  run(2);
  host.changeMap("City");
  run(15);
  for (const auto& peer : peers) {
    ASSERT_TRUE(peer->inMatch());
    const PlayerId id = peer->network().ownId();
    peer->creature(id)->object().setPosition({id, 1, 0});
  }
  settle();

  for (const auto& peer : peers) {
    ASSERT_EQ(peer->creatureOwners().size(), 32U);
    for (const PlayerId id : peer->creatureOwners()) EXPECT_EQ(peer->creature(id)->object().position(), Vec3(id, 1, 0));
  }
}

}  // namespace
}  // namespace zul
