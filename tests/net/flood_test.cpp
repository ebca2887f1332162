#include "flood.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/net/game_socket.h"
#include "engine/net/udp_sockets.h"
#include "small_match.h"

namespace zul {
namespace {

using testing::ElementsAre;

// Addresses on the loopback of their own, each for one attacker or one household.
constexpr Ip kAttacker = 0x7f000002;
constexpr Ip kHousehold = 0x7f000006;
constexpr Ip kStranger = 0x7f000007;
constexpr int kAttackers = 3;
constexpr int kLinksOfEach = 70;
constexpr int kLevel = 1;
constexpr int kShareOfAnAddress = GameSocket::kAdmission.linksPerAddress;

// Real sockets on the loopback, frames on the wall clock, and whatever the attack does between frames.
class Flood : public testing::Test {
 public:
  Flood() {
    host.createLoader();
    EXPECT_TRUE(host.network().startServer(32, 0));
    hostAddress = {kLoopbackIp, host.network().socket()->port()};
  }

  Peer& beginJoining() {
    Peer& joiner = *joiners.emplace_back(std::make_unique<Peer>(makeUdpSockets()));
    joiner.createLoader();
    joiner.network().connect(hostAddress);
    return joiner;
  }

  [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds) {
    for (double last = wallTime(), deadline = last + seconds; !condition() && last < deadline;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(frameMs));
      const double elapsed = wallTime() - last;
      last += elapsed;
      if (attack) attack();
      host.engine.frame(elapsed);
      for (const auto& joiner : joiners) joiner->engine.frame(elapsed);
    }
    return condition();
  }
  void runFor(double seconds) {
    (void)runUntil([] { return false; }, seconds);
  }

  std::uint32_t catalogue() { return catalogueSum(host.engine.templates()); }

  Peer host{makeUdpSockets()};
  Address hostAddress;
  std::vector<std::unique_ptr<Peer>> joiners;
  std::function<void()> attack;
  // As often as a game draws.
  int frameMs = 16;
};

// Each attack comes from three addresses, with seventy links from each that never finish their handshake.
struct Attack {
  const char* name;
  std::function<std::function<void()>(Flood&)> begin;
  // How many links the host granted to the attackers, for evidence that they did fill its table.
  std::function<int()> granted;
};

// Requests for links whose answers are never acknowledged. Each is repeated four times a second, which the host
// takes as a duplicate while it holds the link and as a new request once it has let it go.
Attack unansweredKnocks() {
  auto knockers = std::make_shared<std::vector<std::unique_ptr<Knocker>>>();
  for (int i = 0; i < kAttackers; ++i) knockers->push_back(std::make_unique<Knocker>(kAttacker + i));
  const auto begin = [knockers](Flood& flood) {
    return [knockers, host = flood.hostAddress, next = 0.0]() mutable {
      for (const auto& knocker : *knockers) knocker->pump();
      if (wallTime() < next) return;
      next = wallTime() + 0.25;
      for (const auto& knocker : *knockers) {
        for (std::uint32_t id = 1; id <= kLinksOfEach; ++id) knocker->knock(host, id);
      }
    };
  };
  const auto granted = [knockers] {
    int count = 0;
    for (const auto& knocker : *knockers) count += std::ssize(knocker->verified);
    return count;
  };
  return {"requests that are never acknowledged", begin, granted};
}

// Links that are opened but never say hello, each opened again as soon as the host closes it.
Attack muteLinks() {
  auto crowds = std::make_shared<std::vector<std::unique_ptr<Crowd>>>();
  const auto begin = [crowds](Flood& flood) {
    for (int i = 0; i < kAttackers; ++i) {
      crowds->push_back(
          std::make_unique<Crowd>(kAttacker + i, flood.hostAddress, kLinksOfEach, Crowd::Manners{.reopens = true}));
    }
    return [crowds] {
      for (const auto& crowd : *crowds) crowd->pump();
    };
  };
  const auto granted = [crowds] {
    int count = 0;
    for (const auto& crowd : *crowds) count += crowd->connected;
    return count;
  };
  return {"links that never say hello", begin, granted};
}

struct AttackKind {
  const char* tag;
  Attack (*make)();
};

void PrintTo(const AttackKind& kind, std::ostream* out) {
  *out << kind.tag;
}

class StallingLinks : public Flood, public testing::WithParamInterface<AttackKind> {};

TEST_P(StallingLinks, KeepNoRealPlayerOutForTenSeconds) {
  const Attack flood = GetParam().make();
  attack = flood.begin(*this);
  runFor(3);
  ASSERT_GE(flood.granted(), GameSocket::kMostLinks - GameSocket::kAdmission.spareLinks)
      << "the attack never filled the host's table";

  const double start = wallTime();
  Peer& joiner = beginJoining();
  const bool joined = runUntil([&] { return joiner.inMatch(); }, 10);
  std::printf("under %d x %d %s a player took %.2f s to join\n", kAttackers, kLinksOfEach, flood.name,
              wallTime() - start);
  EXPECT_TRUE(joined) << flood.name;
  EXPECT_THAT(joiner.failures, testing::IsEmpty());

  // The host still reaches the services: some links are only for those that it opens itself.
  const std::shared_ptr<Sockets> elsewhere = makeUdpSockets();
  const std::unique_ptr<Transport> service = elsewhere->open(0, 1);
  host.network().socket()->connect({kLoopbackIp, service->port()});
  bool accepted = false;
  const auto hearService = [&] {
    while (const std::optional<TransportEvent> event = service->poll()) {
      accepted = accepted || event->kind == TransportEvent::Kind::Accepted;
    }
    return accepted;
  };
  EXPECT_TRUE(runUntil(hearService, 2)) << flood.name;
}

INSTANTIATE_TEST_SUITE_P(Flood, StallingLinks,
                         testing::Values(AttackKind{"Unanswered", &unansweredKnocks}, AttackKind{"Mute", &muteLinks}),
                         [](const testing::TestParamInfo<AttackKind>& kind) { return std::string(kind.param.tag); });

// What follows the header of each command that a peer may send, filled in as the transport's own client would.
using CommandBody = void (*)(EnetDatagram& datagram, ByteView packet);
constexpr std::pair<std::uint8_t, CommandBody> kCommands[] = {
    {1, [](EnetDatagram& d, ByteView) { d.u16(1).u16(0); }},
    {3, [](EnetDatagram& d, ByteView) { d.u16(0).u8(0).u8(0).u32(1392).u32(65536).u32(1).u32(0).u32(0).u32(5000); }},
    {4, [](EnetDatagram& d, ByteView) { d.u32(0); }},
    {5, [](EnetDatagram&, ByteView) {}},
    {6, [](EnetDatagram& d, ByteView packet) { d.u16(static_cast<std::uint16_t>(packet.size())).raw(packet); }},
    {7, [](EnetDatagram& d, ByteView packet) { d.u16(1).u16(static_cast<std::uint16_t>(packet.size())).raw(packet); }},
    {8,
     [](EnetDatagram& d, ByteView packet) {
       const auto size = static_cast<std::uint16_t>(packet.size());
       d.u16(1).u16(size).u32(1).u32(0).u32(size).u32(0).raw(packet);
     }},
    {9, [](EnetDatagram& d, ByteView packet) { d.u16(1).u16(static_cast<std::uint16_t>(packet.size())).raw(packet); }},
    {10, [](EnetDatagram& d, ByteView) { d.u32(0).u32(0); }},
    {11, [](EnetDatagram& d, ByteView) { d.u32(5000).u32(2).u32(2); }},
    {12,
     [](EnetDatagram& d, ByteView packet) {
       const auto size = static_cast<std::uint16_t>(packet.size());
       d.u16(1).u16(size).u32(1).u32(0).u32(size).u32(0).raw(packet);
     }},
};

// From an address that holds no link: requests cut short, compressed or repeated, every command to no peer, each
// command that carries a packet to every place of the host's table in every session, and datagrams too large to read.
std::vector<Bytes> everyKindOfDatagram(ByteView packet) {
  std::vector<Bytes> datagrams;
  const Bytes request = EnetDatagram().connect(7).bytes;
  for (size_t size = 0; size < request.size(); ++size) datagrams.emplace_back(request.begin(), request.begin() + size);
  datagrams.push_back(EnetDatagram(0xfff | 0x4000).connect(8).bytes);
  datagrams.push_back(Bytes{0xff, 0xff, 1, 2, 3});
  for (std::uint8_t number = 0; number < 16; ++number) {
    datagrams.push_back(EnetDatagram().command(number).raw(Bytes(48)).bytes);
  }
  for (std::uint16_t place = 0; place < GameSocket::kMostLinks; ++place) {
    for (int session = 0; session < 4; ++session) {
      for (const auto& [number, body] : kCommands) {
        EnetDatagram datagram(place, session);
        body(datagram.command(number), packet);
        datagrams.push_back(std::move(datagram.bytes));
      }
    }
  }
  for (int i = 0; i < 40; ++i) datagrams.emplace_back(5000, 0);
  return datagrams;
}

TEST_F(Flood, DatagramsOfEveryKindFromAStrangerReachNobodyAndStopNothing) {
  Peer& player = beginJoining();
  ASSERT_TRUE(runUntil([&] { return player.inMatch(); }, 10));
  const Bytes forged = encode(CallMessage{kLevel, host.board().id(), "say", {"forged"}});
  const std::vector<Bytes> datagrams = everyKindOfDatagram(WireWriter().block(forged).bytes);
  Knocker stranger(kStranger);
  attack = [&, next = 0.0]() mutable {
    if (wallTime() < next) return;
    next = wallTime() + 0.05;
    for (const Bytes& datagram : datagrams) stranger.send(hostAddress, datagram);
  };
  runFor(2);

  player.board().call("say", To::Others, "real");
  host.board().call("say", To::Others, "back");
  Peer& later = beginJoining();
  EXPECT_TRUE(runUntil([&] { return later.inMatch() && !host.heard.empty() && !player.heard.empty(); }, 10));
  EXPECT_THAT(host.heard, ElementsAre("real 1 127.0.0.1"));
  EXPECT_THAT(player.heard, ElementsAre("back 0 127.0.0.1"));
  EXPECT_THAT(host.events, ElementsAre("loaded ", "joined 1", "joined 2"));
}

TEST_F(Flood, AHouseholdBringsAWholeMatchFromOneAddressButNoMoreThanItsShareOfLinks) {
  Crowd players(kHousehold, hostAddress, 32, {.greeting = catalogue()});
  std::optional<Crowd> idlers;
  attack = [&] {
    players.pump();
    if (idlers) idlers->pump();
  };
  ASSERT_TRUE(runUntil([&] { return players.welcomed == 32; }, 10));
  idlers.emplace(kHousehold, hostAddress, kShareOfAnAddress - 32 + 2, Crowd::Manners{});
  ASSERT_TRUE(runUntil([&] { return idlers->connected == kShareOfAnAddress - 32; }, 2));

  // Well before the idlers are closed for saying nothing, which would make room for the two.
  runFor(1);
  EXPECT_EQ(idlers->connected, kShareOfAnAddress - 32);
  EXPECT_EQ(host.network().connections().size(), 32U);
}

TEST_F(Flood, AHouseholdOfAWholeMatchJoinsUnderAFloodWithinTenSeconds) {
  const std::function<void()> knocks = unansweredKnocks().begin(*this);
  std::optional<Crowd> players;
  attack = [&] {
    knocks();
    if (players) players->pump();
  };
  runFor(3);
  const double start = wallTime();
  players.emplace(kHousehold, hostAddress, 32, Crowd::Manners{.greeting = catalogue()});
  const bool joined = runUntil([&] { return players->welcomed == 32; }, 10);
  std::printf("under the same flood 32 players from one address took %.2f s to join\n", wallTime() - start);
  EXPECT_TRUE(joined) << players->welcomed << " joined";
}

TEST_F(Flood, UnansweredRequestsHoldTheirPlacesForSecondsAndARepeatHoldsNoMore) {
  Knocker knocker(kAttacker);
  attack = [&] { knocker.pump(); };
  for (int repeat = 0; repeat < 100; ++repeat) knocker.knock(hostAddress, 1);
  for (std::uint32_t id = 2; id <= kShareOfAnAddress; ++id) knocker.knock(hostAddress, id);
  ASSERT_TRUE(runUntil([&] { return std::ssize(knocker.verified) == kShareOfAnAddress; }, 2));

  const double start = wallTime();
  const std::uint32_t beyond = kShareOfAnAddress + 1;
  const auto answered = [&] {
    knocker.knock(hostAddress, beyond);
    return knocker.verified.contains(beyond);
  };
  EXPECT_TRUE(runUntil(answered, GameSocket::kAdmission.answerTime + 1.5));
  EXPECT_GT(wallTime() - start, GameSocket::kAdmission.answerTime - 1) << "the address went beyond its share";
}

TEST_F(Flood, AStrangerWhoNeverSaysHelloIsClosedWithinFourSeconds) {
  Crowd mute(kStranger, hostAddress, 1, {});
  attack = [&] { mute.pump(); };
  ASSERT_TRUE(runUntil([&] { return mute.connected == 1; }, 2));
  const double start = wallTime();
  ASSERT_TRUE(runUntil([&] { return mute.closed == 1; }, 10));
  // A busy machine may stretch the host's frames, and its clock with them.
  EXPECT_GT(wallTime() - start, 3.5);
  EXPECT_LT(wallTime() - start, 6);
}

}  // namespace
}  // namespace zul
