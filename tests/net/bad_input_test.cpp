/*
 * Plays a client that sends raw, wrong or excessive messages to a host, and checks that the match
 * goes on unharmed. The rogue's messages reach the host, whose heard list and buffered call count
 * show what it accepted, while the observer records what it passed on and the victim shows what an
 * ordinary player gets. Messages take effect only as the match is run, so each check follows
 * settle, run or step.
 */
#include "engine/net/state_stream.h"
#include "game/common/names.h"
#include "small_match.h"

namespace zul {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLevel = 1;

class BadInput : public SmallMatch {
 protected:
  // The final true asks for buffering, so a call wrongly accepted would also show in the buffered
  // call count.
  CallMessage call(const Identity& on, std::string name, CallArguments arguments = {}) {
    return {kLevel, on.id(), std::move(name), std::move(arguments), true};
  }
  CreateMessage creation(std::string_view recipe, std::uint32_t id) {
    return {kLevel, IdentityId{id}, static_cast<std::uint32_t>(host.engine.templates().named(recipe)->index)};
  }
  // Ten bytes is the size the host accepts; the cases below cut the state to 9 or stretch it to
  // 11.
  StatesMessage state(IdentityId id, Vec3 position, size_t size = 10) {
    StateStream stream;
    Quat rotation;
    stream.position(position);
    stream.rotation(rotation);
    Bytes bytes = stream.written();
    bytes.resize(size);
    return {kLevel, true, {{id, toMilliseconds(host.network().time()), bytes}}};
  }

  // From this, 33 + 2 = 35 is tried as a second creature of the rogue's and 33 + 16 = 49 as
  // another player's.
  static constexpr std::uint32_t kRogueCreature = 33;
  // Members are set up in this order, which makes the victim player 1 and the rogue player 2. The
  // tests rely on those numbers and their addresses.
  Peer& victim = join();
  Rogue& rogue = joinRogue();
  // Sees whatever the host passes on, also what a game would drop in its turn.
  Rogue& observer = joinRogue();
};

TEST_F(BadInput, IsNeitherRunNorRelayedNorBuffered) {
  rogue.send(creation("Creature", kRogueCreature));
  settle();
  ASSERT_THAT(victim.creatureOwners(), ElementsAre(0, 1, 2));
  const Identity& board = host.board();
  const Identity& other = *host.creature(1);
  const Identity& loader = *host.engine.scene().find<Identity>(kLevelLoaderName);
  const auto mix = [&](float real, Vec3 place, Quat turn) {
    return call(board, "mix", {1, real, "", place, turn, board.id()});
  };
  // Some cases are wrong in a less plain way. In the broken text, the byte c3 opens a two-byte
  // UTF-8 character that "(" cannot finish. The oversized text fills kLargestMessage by itself,
  // before the rest of the call is added.
  const std::pair<const char*, Message> cases[] = {
      {"a server's call", call(board, "order", {1})},
      {"a level load", call(loader, "LoadLevel", {"City", 2, "S", "S"})},
      {"a forged sender", CallMessage{kLevel, other.id(), "own", {}, true, kNoPlayer, {1, victim.ip()}}},
      {"another's carrier", call(board, "carry", {other.id()})},
      {"an unknown carrier", call(board, "carry", {IdentityId{999}})},
      {"an unknown call", call(board, "nonsense")},
      {"an unknown identity", CallMessage{kLevel, IdentityId{998}, "say", {"x"}}},
      {"another level", CallMessage{kLevel + 1, board.id(), "say", {"x"}}},
      {"a wrong type", call(board, "say", {1})},
      {"too few arguments", call(board, "say")},
      {"too many arguments", call(board, "say", {"x", "y"})},
      {"broken text", call(board, "say", {"\xc3("})},
      {"an oversized text", call(board, "say", {std::string(kLargestMessage, 'x')})},
      {"no number", mix(NAN, {}, {})},
      {"a place beyond reach", mix(0, Vec3(1e30f), {})},
      {"no rotation", mix(0, {}, Quat(0, 0, 0, 0))},
      {"a second creature", creation("Creature", kRogueCreature + 2)},
      {"the same creature again", creation("Creature", kRogueCreature)},
      {"a creature for another", creation("Creature", kRogueCreature + 16)},
      {"a server's object", creation("Rock", 1000)},
      {"an unknown template", CreateMessage{kLevel, IdentityId{kRogueCreature}, 999}},
      {"destroying another's", DestroyMessage{kLevel, other.id()}},
      {"destroying the scene's", DestroyMessage{kLevel, board.id()}},
      {"moving another's", state(other.id(), {9, 9, 9})},
      {"a short state", state(IdentityId{kRogueCreature}, {9, 9, 9}, 9)},
      {"a long state", state(IdentityId{kRogueCreature}, {9, 9, 9}, 11)},
      {"a second greeting", HelloMessage{.catalogue = catalogueSum(host.engine.templates())}},
      {"a welcome", WelcomeMessage{5}},
  };
  const size_t bufferedBefore = host.network().bufferedCallCount();
  for (const auto& [what, message] : cases) {
    SCOPED_TRACE(what);
    observer.received.clear();
    rogue.send(message);
    run(0.1);
    EXPECT_THAT(host.heard, IsEmpty());
    EXPECT_EQ(host.network().bufferedCallCount(), bufferedBefore);
    for (const Message& passedOn : observer.received) EXPECT_TRUE(std::holds_alternative<BeatMessage>(passedOn));
  }

  // Well-formed messages still get through, so the host is not simply refusing everything. The
  // second claims to come from player 1, yet the victim hears it as from player 2.
  rogue.send(call(board, "carry", {IdentityId{kRogueCreature}}));
  rogue.send(CallMessage{kLevel, board.id(), "say", {"as"}, false, kNoPlayer, {1, victim.ip()}});
  rogue.send(state(IdentityId{kRogueCreature}, {9, 9, 9}));
  settle();
  EXPECT_THAT(victim.heard, ElementsAre("carry", "as 2 10.0.0.3"));
  EXPECT_EQ(victim.creature(2)->object().position(), Vec3(9));
}

TEST_F(BadInput, AClientCannotUseItsOwnIdForAServersTemplate) {
  rogue.send(creation("Rock", kRogueCreature));
  settle();
  EXPECT_FALSE(host.network().find(IdentityId{kRogueCreature}));
}

TEST_F(BadInput, CutAndScrambledMessagesDoNotStopTheMatch) {
  const Bytes whole = encode(call(host.board(), "say", {"whole"}));
  // Sends each proper beginning, from no bytes up to one short of the whole, so nothing may be
  // heard.
  for (size_t size = 0; size < whole.size(); ++size) rogue.sendBytes(ByteView(whole).first(size));
  settle();
  EXPECT_THAT(host.heard, IsEmpty());

  Random random(1);
  const Bytes samples[] = {whole, encode(creation("Creature", kRogueCreature)), encode(BeatMessage{1, 1}),
                           encode(state(IdentityId{kRogueCreature}, {})),
                           encode(DestroyMessage{kLevel, IdentityId{kRogueCreature}})};
  for (int i = 0; i < 1500; ++i) {
    Bytes bytes = random.pick(samples);
    for (int flips = random.integer(0, 3); flips > 0; --flips) {
      random.pick(bytes) = static_cast<std::uint8_t>(random.next());
    }
    rogue.sendBytes(bytes);
    rogue.transport->send(rogue.link, Delivery::Unreliable, bytes);
    step();
  }
  victim.board().call("say", To::Others, "still here");
  settle();
  // Only the last entry is compared, as samples that stayed intact may have been heard before it.
  // It shows that the victim is still joined and the host still runs calls.
  EXPECT_EQ(host.heard.back(), "still here 1 10.0.0.2");
  EXPECT_EQ(host.creatureOwners(), victim.creatureOwners());
}

TEST_F(BadInput, AFloodFillsNeitherTheBufferNorTheOtherPlayers) {
  const size_t bufferedBefore = host.network().bufferedCallCount();
  CallMessage flood = call(host.board(), "say", {"x"});
  // 60 frames of 100 calls make 6000. The first three frames ask for buffering, 300 calls in all,
  // of which 64 are kept; the victim must hear fewer than 1250.
  for (int frame = 0; frame < 60; ++frame) {
    flood.buffered = frame < 3;
    for (int i = 0; i < 100; ++i) rogue.send(flood);
    step();
  }
  EXPECT_EQ(host.network().bufferedCallCount(), bufferedBefore + 64);
  EXPECT_LT(victim.heard.size(), 1250U);
}

TEST_F(BadInput, WhoeverOverfillsAStoppedQueueIsDropped) {
  host.network().setQueueRunning(false);
  for (int i = 0; i < 300; ++i) rogue.send(call(host.board(), "say", {std::string(1000, 'x')}));
  settle();
  EXPECT_TRUE(rogue.closed);
  EXPECT_TRUE(victim.network().isClient());

  host.network().setQueueRunning(true);
  victim.network().setQueueRunning(false);
  // The same from the other side: about 10 million characters go to the victim, player 1, whose
  // queue stands still, and it ends up back in the list scene.
  for (int i = 0; i < 5000; ++i) host.board().callPlayer("say", 1, std::string(2000, 'x'));
  settle();
  EXPECT_EQ(victim.engine.sceneName(), "-List");
}

}  // namespace
}  // namespace zul
