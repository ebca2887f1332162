/*
 * Checks the master server and the facilitator over a simulated network. TestGame players go
 * through the game's own client, while a Stranger sends chosen bytes over a bare link. Its order
 * is fixed: the constructor connects and hears the Challenge, prove returns the token, and only
 * then does say get an answer. These calls advance the shared world, so replies are in heard or
 * hostList by the time they return.
 */
#include <gmock/gmock.h>

#include "engine/master/master_client.h"
#include "support/test_services.h"

namespace zul {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Talks to a service without the game's client, and so can say anything.
class Stranger {
 public:
  Stranger(OnlineWorld& world, Sockets& machine, std::uint16_t servicePort = kMasterPort)
      : world_(world),
        socket_(machine.open(0, 1)),
        link_(socket_->connect({world.main.ip, servicePort})),
        address({machine.localIp(), socket_->port()}) {
    listen();
  }

  void prove() { say(encode(Proof{std::get<Challenge>(heard.at(0)).token})); }
  void say(const Bytes& bytes) {
    socket_->send(link_, Delivery::Reliable, bytes);
    listen();
  }

  // Closes its link, and gives the services time to see it go.
  void leave() {
    socket_->close(link_);
    world_.run(1);
  }

  // Steps the whole world, services included, for five frames. Bytes that do not decode are
  // dropped, and closed stays set once the link has ended.
  void listen() {
    for (int frame = 0; frame < 5; ++frame) {
      world_.step();
      while (const std::optional<TransportEvent> event = socket_->poll()) {
        closed |= event->kind == TransportEvent::Kind::Closed;
        if (const auto message = decodeServiceMessage(event->bytes)) heard.push_back(*message);
      }
    }
  }

  std::vector<ServiceMessage> heard;
  bool closed = false;

 private:
  OnlineWorld& world_;
  std::unique_ptr<Transport> socket_;
  LinkId link_;

 public:
  // Where the services see it; after the socket, from which it is made.
  const Address address;
};

Bytes registration(Address claimed, const std::string& gameType = "zul") {
  return encode(Registration{gameType, {"Stranger", "", 1, 9, claimed}});
}

struct MasterServerTest : testing::Test {
  TestGame& addPlayer(Devices devices = {}) {
    TestGame& game = world.addPlayer("Ann", std::move(devices));
    game.engine.master().setAddress(world.main.name, kBuiltInMasterPort, kBuiltInFacilitatorPort);
    return game;
  }

  TestGame& addHost() {
    TestGame& host = addPlayer();
    EXPECT_TRUE(host.engine.network().startServer(8, 25005));
    host.engine.master().allowPunchThrough();
    host.engine.master().registerHost("zul", "Ann", "first");
    world.run(1);
    return host;
  }

  std::vector<HostRecord> listFor(TestGame& game) {
    // Emptied first, so that an unanswered request gives an empty list and not the one from
    // before.
    game.engine.master().clearHostList();
    game.engine.master().requestHostList("zul");
    world.run(1);
    return game.engine.master().hostList();
  }

  // Must come first: the initialisers of onlooker and machine already use it.
  OnlineWorld world;
  TestGame& onlooker = addPlayer();
  std::shared_ptr<Sockets> machine = world.network.addMachine(0x63000001);
};

TEST_F(MasterServerTest, AListingFollowsItsHostUntilItEndsInAnyWay) {
  const std::function<void(TestGame&)> endings[] = {
      [](TestGame& host) { host.engine.master().unregisterHost(); },
      [](TestGame& host) { host.engine.network().disconnect(); },
      [&](TestGame& host) {
        world.network.setUnplugged(host.ip, true);
        // An unplugged host cannot say goodbye, so the services need this time to give up on its
        // silence.
        world.run(28);
      },
  };
  for (const auto& end : endings) {
    TestGame& host = addHost();
    host.engine.master().registerHost("zul", "Ann", "second");
    world.run(40);
    EXPECT_THAT(listFor(onlooker), ElementsAre(Field(&HostRecord::comment, "second")));
    end(host);
    world.run(0.5);
    EXPECT_THAT(listFor(onlooker), IsEmpty());
  }
}

TEST_F(MasterServerTest, AMatchOutlivesTheServicesAndIsListedAgainAfterTheirRestart) {
  addHost();
  const HostRecord listed = listFor(onlooker).at(0);
  world.network.setUnplugged(world.main.ip, true);
  world.main.stop();
  // The record alone must be enough to join, as the services are down and out of reach.
  onlooker.engine.master().join(listed);
  world.run(45);
  ASSERT_TRUE(onlooker.engine.network().isClient());

  world.network.setUnplugged(world.main.ip, false);
  world.main.start();
  // The test registers nothing again: the host does so by itself, now with its own player and the
  // onlooker counted.
  world.run(12);
  EXPECT_THAT(listFor(onlooker), ElementsAre(Field(&HostRecord::connectedPlayers, 2)));
}

TEST_F(MasterServerTest, AnAddressListsOnlyAFewGamesAndOnlyAsItself) {
  const Address claimed{0xc0a80005, 25005};
  std::deque<Stranger> hosts;
  // One more than allowed, and the last is turned away. The first plays another game, which uses
  // up a place but is not in the list for zul, hence one less than the limit below.
  for (int i = 0; i <= MasterServer::kGamesPerAddress; ++i) {
    hosts.emplace_back(world, *machine).prove();
    hosts.back().say(registration(claimed, i == 0 ? "another game" : "zul"));
  }
  EXPECT_TRUE(hosts.back().closed);

  const std::vector<HostRecord> fromAfar = listFor(onlooker);
  ASSERT_EQ(std::ssize(fromAfar), MasterServer::kGamesPerAddress - 1);
  // Players afar get the address the service saw, with the claimed port; the claimed private
  // address goes only to players behind the same public one.
  EXPECT_EQ(fromAfar[0].address, (Address{0x63000001, 25005}));

  const HostRecord fromNextDoor = listFor(addPlayer({.sockets = machine})).at(0);
  EXPECT_EQ(fromNextDoor.route, Route::SameNetwork);
  EXPECT_EQ(fromNextDoor.address, claimed);
}

TEST_F(MasterServerTest, ANeighbourIsToldOnlyALocalAddressInThePrivateRanges) {
  // The edges of a private range matter most: 0xac1f is 172.31, the last block inside, and 0xac20
  // is 172.32, the first outside. Loopback, multicast, zero and public addresses are withheld too,
  // and the neighbour then gets the address the service saw.
  const struct {
    Ip claimed;
    bool passedOn;
  } claims[] = {
      {0x0a000001, true},  {0xac1f0001, true},  {0xc0a80005, true},  {0xac200001, false},
      {0x08080808, false}, {0x7f000001, false}, {0x00000000, false}, {0xe0000001, false},
  };
  Ip ip = 0x64000001;
  for (const auto& [claimed, passedOn] : claims) {
    SCOPED_TRACE(ipText(claimed));
    const std::shared_ptr<Sockets> router = world.network.addMachine(++ip);
    Stranger host(world, *router);
    host.prove();
    host.say(registration({claimed, 25005}));
    const HostRecord told = listFor(addPlayer({.sockets = router})).at(0);
    EXPECT_EQ(told.address, (Address{passedOn ? claimed : ip, 25005}));
    EXPECT_EQ(told.route == Route::SameNetwork, passedOn);
    // The next round reads the first record of the list, so this one must be gone by then.
    host.leave();
  }
}

// Every listing shows a host's key, and so anyone behind its router could claim it.
TEST_F(MasterServerTest, TheFirstHostOfAKeyKeepsItsIntroductions) {
  Stranger host(world, *machine, kFacilitatorPort);
  host.prove();
  host.say(encode(Presence{7}));
  Stranger impostor(world, *machine, kFacilitatorPort);
  impostor.prove();
  impostor.say(encode(Presence{7}));
  EXPECT_TRUE(impostor.closed);

  for (Ip ip = 0x64000001; ip < 0x64000003; ++ip) {
    const std::shared_ptr<Sockets> elsewhere = world.network.addMachine(ip);
    Stranger joiner(world, *elsewhere, kFacilitatorPort);
    joiner.prove();
    joiner.say(encode(IntroductionRequest{machine->localIp(), 7}));
    ASSERT_EQ(joiner.heard.size(), 2U);
    EXPECT_EQ(std::get<Introduction>(joiner.heard[1]).other, host.address);
    host.listen();
    EXPECT_EQ(std::get<Introduction>(host.heard.back()).other, joiner.address);
    // The impostor shares the host's machine and key, so its departure must not remove the host's
    // entry; the second joiner shows that it does not.
    impostor.leave();
  }
}

TEST_F(MasterServerTest, NothingIsToldWithoutTheHandshakeAndGarbageEndsTheLink) {
  const TestGame& host = addHost();
  const Bytes listRequest = encode(ListRequest{"zul"});
  // Built with a real host and key, so that only the missing proof or the wrong port can be the
  // reason for refusal.
  const Bytes introduction = encode(IntroductionRequest{host.ip, listFor(onlooker).at(0).key});
  const Bytes sound = registration({});
  const struct {
    std::uint16_t port;
    bool proves;
    std::vector<Bytes> says;
  } visits[] = {
      {kMasterPort, false, {listRequest}},       {kMasterPort, false, {encode(Proof{1}), listRequest}},
      {kFacilitatorPort, false, {introduction}}, {kMasterPort, true, {Bytes(sound.begin(), sound.end() - 1)}},
      {kMasterPort, true, {Bytes(2000, 0xff)}},  {kMasterPort, true, {introduction}},
      {kFacilitatorPort, true, {listRequest}},
  };
  for (const auto& visit : visits) {
    SCOPED_TRACE(&visit - visits);
    Stranger stranger(world, *machine, visit.port);
    if (visit.proves) stranger.prove();
    for (const Bytes& bytes : visit.says) stranger.say(bytes);
    EXPECT_EQ(stranger.heard.size(), 1U);
    EXPECT_TRUE(stranger.closed);
  }
  EXPECT_EQ(listFor(onlooker).size(), 1U);
}

TEST_F(MasterServerTest, ALongListOfTheLongestRecordsArrivesWhole) {
  std::string longest;
  // The fish takes four bytes in UTF-8, so the text is over the limit whether that counts
  // characters or bytes.
  for (int i = 0; i < 2 * kLongestListedText; ++i) longest += "\U0001F41F";
  std::vector<std::shared_ptr<Sockets>> machines;
  std::deque<Stranger> hosts;
  for (Ip ip = 0x64000001; hosts.size() < 30; ++ip) {
    // A machine each, since one address may list only a few games.
    hosts.emplace_back(world, *machines.emplace_back(world.network.addMachine(ip))).prove();
    hosts.back().say(encode(Registration{"zul", {longest, longest, 1, 9}}));
  }
  EXPECT_EQ(listFor(onlooker).size(), hosts.size());
}

}  // namespace
}  // namespace zul
