#include <chrono>
#include <thread>

#include "engine/core/text.h"
#include "engine/net/udp_sockets.h"
#include "small_match.h"
#include "support/udp_relay.h"

namespace zul {
namespace {

using testing::ElementsAre;

class RealSockets : public testing::Test {
 protected:
  RealSockets() {
    host.createLoader();
    client.createLoader();
    EXPECT_TRUE(host.network().startServer(8, 0));
    hostPort = host.network().socket()->port();
  }

  [[nodiscard]] bool runUntil(const std::function<bool()>& condition) {
    for (double last = wallTime(), deadline = last + 60; !condition() && last < deadline;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      const double elapsed = wallTime() - last;
      last += elapsed;
      if (relay) relay->pump();
      host.engine.frame(elapsed);
      client.engine.frame(elapsed);
    }
    return condition();
  }

  Peer host{makeUdpSockets()};
  Peer client{makeUdpSockets()};
  std::uint16_t hostPort = 0;
  std::optional<UdpRelay> relay;
};

TEST_F(RealSockets, AMatchIsJoinedPlayedAndLeft) {
  EXPECT_FALSE(client.network().startServer(8, hostPort));
  client.network().connect({kLoopbackIp, hostPort});
  ASSERT_TRUE(runUntil([&] { return host.creature(1); }));
  client.creature(1)->object().setPosition({1, 2, 3});
  EXPECT_TRUE(runUntil([&] { return host.creature(1)->object().position() == Vec3(1, 2, 3); }));

  const std::string longText(2000, 'x');
  host.board().call("say", To::Others, longText);
  host.network().disconnect();
  EXPECT_TRUE(runUntil([&] { return client.engine.sceneName() == "-List"; }));
  EXPECT_THAT(client.heard, ElementsAre(longText + " 0 127.0.0.1"));
  EXPECT_TRUE(host.network().startServer(8, hostPort));
}

TEST_F(RealSockets, ALargeMatchIsJoinedOverABadLine) {
  ASSERT_TRUE(runUntil([&] { return host.inMatch(); }));
  const Identity* last = nullptr;
  for (int i = 0; i < 700; ++i) last = &host.create("Statue");
  relay.emplace(hostPort).conditions = kBadLine;
  client.network().connect({kLoopbackIp, relay->port});
  ASSERT_TRUE(runUntil([&] {
    // A line this bad may lose every packet of one attempt, and a player would simply try again.
    if (!std::exchange(client.failures, {}).empty()) client.network().connect({kLoopbackIp, relay->port});
    return client.copyOf(*last);
  }));

  client.board().call("say", To::Others, "hello");
  ASSERT_TRUE(runUntil([&] { return !host.heard.empty(); }));
  EXPECT_THAT(host.heard, ElementsAre("hello " + toText(client.network().ownId()) + " 127.0.0.1"));
}

TEST_F(RealSockets, AGuestGetsDatagramsFromTheSocketOfTheMatch) {
  struct Guest : SocketGuest {
    void onSocketEvent(const TransportEvent& event) override { events.push_back(event); }
    void onSocketClosing() override {}
    std::vector<TransportEvent> events;
  } guest;
  client.network().setSocketGuest(&guest);
  host.network().socket()->sendDatagram({kLoopbackIp, client.network().socket()->port()}, Bytes{1, 2});
  ASSERT_TRUE(runUntil([&] { return !guest.events.empty(); }));

  EXPECT_EQ(guest.events[0].kind, TransportEvent::Kind::Datagram);
  EXPECT_EQ(guest.events[0].from, (Address{kLoopbackIp, hostPort}));
  EXPECT_THAT(guest.events[0].bytes, ElementsAre(1, 2));
}

TEST_F(RealSockets, AHostNameIsLookedUpWhileFramesRun) {
  Sockets& sockets = *host.engine.devices().sockets;
  ASSERT_TRUE(runUntil([&] { return sockets.lookUp("localhost").status == Lookup::Status::Found; }));
  EXPECT_EQ(sockets.lookUp("localhost").ip, kLoopbackIp);
}

}  // namespace
}  // namespace zul
