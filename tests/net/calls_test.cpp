#include "engine/core/text.h"
#include "small_match.h"

namespace zul {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Calls : public SmallMatch {
 protected:
  Peer& first = join();
  Peer& second = join();
};

TEST_F(Calls, ReachTheirAudienceStampedWithTheTrueSender) {
  first.board().call("say", To::All, "all");
  EXPECT_THAT(first.heard, ElementsAre("all 1 10.0.0.2"));
  first.board().call("say", To::Others, "others");
  first.board().callPlayer("say", 2, "two");
  first.board().callPlayer("say", kHost, "host");
  settle();
  host.board().callPlayer("say", 1, "one");
  settle();

  EXPECT_THAT(host.heard, ElementsAre("all 1 10.0.0.2", "others 1 10.0.0.2", "host 1 10.0.0.2"));
  EXPECT_THAT(first.heard, ElementsAre("all 1 10.0.0.2", "one 0 10.0.0.1"));
  EXPECT_THAT(second.heard, ElementsAre("all 1 10.0.0.2", "others 1 10.0.0.2", "two 1 10.0.0.2"));
}

TEST_F(Calls, CarryEveryTypeIntoARoutine) {
  first.board().call("mix", To::Others, -7, 2.5f, "żółw", Vec3(1, 2, 3), Quat(0, 0, 1, 0), first.board().id());
  settle();
  EXPECT_THAT(second.heard, ElementsAre("-7 2.5 żółw 3 1 Board"));
}

TEST_F(Calls, ArriveOnceAndInOrderOnABadLine) {
  world.conditions = kBadLine;
  for (int i = 0; i < 200; ++i) {
    first.board().call("say", To::All, toText(i));
    step();
  }
  settle();
  EXPECT_EQ(second.heard, first.heard);
}

TEST_F(Calls, WhatOthersWouldDropDoesNotRunAtHomeEither) {
  first.board().call("order", To::All, 1);
  first.board().call("say", To::All, "\xff");
  first.board().call("say", To::All, 5);
  EXPECT_THAT(first.heard, IsEmpty());
  EXPECT_EQ(first.log.size(), 3U);
}

TEST_F(Calls, AStoppedQueueHoldsFromTheNextMessageOnAndRelaysNothing) {
  first.board().callPlayer("halt", kHost);
  first.board().call("say", To::Others, "held");
  first.network().disconnect();
  const Peer& joiner = beginJoining();
  run(1);
  host.network().setQueueRunning(true);
  EXPECT_THAT(host.heard, IsEmpty());
  EXPECT_THAT(second.heard, IsEmpty());
  EXPECT_EQ(host.events.back(), "joined 2");
  settle();

  EXPECT_THAT(second.heard, ElementsAre("held 1 10.0.0.2"));
  EXPECT_THAT(host.events, ElementsAre("loaded Marine", "joined 1", "joined 2", "left 1", "joined 3"));
  EXPECT_THAT(joiner.events, ElementsAre("loaded Marine"));
}

TEST_F(Calls, APausedGroupSendsNoCallsAndItsStateWaits) {
  Identity& creature = *first.creature(1);
  first.network().setSending(creature.group, false);
  creature.call("own", To::Others);
  creature.object().setPosition({5, 0, 0});
  run(1);
  EXPECT_EQ(second.copyOf(creature)->position(), Vec3(0));
  first.network().setSending(creature.group, true);
  run(1);
  EXPECT_EQ(second.copyOf(creature)->position(), Vec3(5, 0, 0));
  EXPECT_THAT(second.heard, IsEmpty());
}

TEST_F(Calls, AJoinerGetsWhatIsStillBufferedAfterEachObjectsFirstFrame) {
  Identity& food = host.create("Holder", {1, 2, 3});
  Identity& rock = host.create("Rock");
  food.call("order", To::AllBuffered, 1);
  rock.call("order", To::AllBuffered, 2);
  host.board().group = 3;
  host.board().call("order", To::AllBuffered, 3);
  host.network().removeBufferedCallsInGroup(3);
  host.board().call("order", To::AllBuffered, 4);
  host.board().call("order", To::All, 5);
  host.network().removeBufferedCalls(rock.id());

  Peer& joiner = join();
  EXPECT_THAT(joiner.heard, ElementsAre("order 1", "order 4"));
  EXPECT_EQ(joiner.copyOf(food)->position(), Vec3(1, 2, 3));
  EXPECT_FALSE(joiner.copyOf(rock));
}

TEST_F(Calls, DestructionTakesTheWholeInstanceAndLeavesNothingBuffered) {
  const size_t bufferedBefore = host.network().bufferedCallCount();
  Identity& food = host.create("Holder");
  food.call("order", To::AllBuffered, 1);
  settle();
  first.copyOf(food)->get<Identity>()->call("say", To::AllBuffered, "too late");
  host.network().destroy(food.object());
  host.create("Rock");
  settle();

  for (const auto& peer : peers) EXPECT_FALSE(peer->engine.scene().find("Holder(Clone)"));
  EXPECT_THAT(second.heard, ElementsAre("order 1"));
  EXPECT_EQ(host.network().bufferedCallCount(), bufferedBefore + 1);
}

TEST_F(Calls, PassThroughAndReachInactiveObjects) {
  const Identity& rock = host.create("Rock");
  settle();
  rock.object().setActive(false);
  first.copyOf(rock)->get<Identity>()->call("say", To::Others, "hit");
  settle();
  for (Peer* peer : {&host, &second}) EXPECT_THAT(peer->heard, ElementsAre("hit 1 10.0.0.2"));
}

}  // namespace
}  // namespace zul
