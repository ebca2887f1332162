#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>

#include "online/real_world.h"

namespace zul {
namespace {

constexpr const char* kServicesAddress = "198.51.100.1";

// Like any home router, it lets in only answers to what went out, and does not turn its own traffic round.
constexpr const char* kRouterRules = R"(nft '
  table ip router {
    chain leaving { type nat hook postrouting priority srcnat; oifname wan masquerade; }
    chain passing { type filter hook forward priority 0; iifname wan ct state != established drop; }
    chain arriving { type filter hook input priority 0; drop; }
  }')";

int currentNamespace() {
  return open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
}

// A network namespace. It has no name, so nothing of it is left behind.
class Machine : public Sockets {
 public:
  Machine() {
    if (unshare(CLONE_NEWNET) != 0) return;
    namespace_ = currentNamespace();
    setns(home_, CLONE_NEWNET);
  }
  ~Machine() override {
    close(namespace_);
    close(home_);
  }

  bool exists() const { return namespace_ >= 0; }
  std::string path() const { return "/proc/" + std::to_string(getpid()) + "/fd/" + std::to_string(namespace_); }

  // Sockets and processes belong for good to the namespace that they were made in.
  template <class Action>
  auto inside(const Action& action) const {
    setns(namespace_, CLONE_NEWNET);
    auto result = action();
    setns(home_, CLONE_NEWNET);
    return result;
  }
  bool run(const std::string& commands) const {
    const std::string script = "set -e; PATH=$PATH:/usr/sbin; ip link set lo up; " + commands;
    return inside([&] { return std::system(script.c_str()) == 0; });
  }

  std::unique_ptr<Transport> open(std::uint16_t port, int mostLinks, Admission admission) override {
    return inside([&] { return sockets_->open(port, mostLinks, admission); });
  }
  Lookup lookUp(std::string_view hostName) override { return sockets_->lookUp(hostName); }
  Ip localIp() const override {
    return inside([&] { return sockets_->localIp(); });
  }

 private:
  int home_ = currentNamespace();
  int namespace_ = -1;
  std::shared_ptr<Sockets> sockets_ = makeUdpSockets();
};

// Makes `upper` the gateway of `lower`; they are numbers 1 and 2 of the network.
bool wire(const Machine& upper, const Machine& lower, const std::string& network) {
  return upper.run("ip link add to" + network + " up type veth peer name wan netns " + lower.path() +
                   "; ip address add " + network + ".1/24 dev to" + network +
                   "; echo 1 >/proc/sys/net/ipv4/ip_forward") &&
         lower.run("ip address add " + network + ".2/24 dev wan; ip link set wan up; ip route add default via " +
                   network + ".1");
}

struct Home {
  bool connect(const Machine& internet, const std::string& publicNetwork) const {
    return wire(internet, router, publicNetwork) && wire(router, *computer, "192.168.1") && router.run(kRouterRules);
  }

  Machine router;
  std::shared_ptr<Machine> computer = std::make_shared<Machine>();
};

struct NatTest : testing::Test {
  void SetUp() override {
    if (!internet.exists()) GTEST_SKIP() << "making network namespaces needs the rights of root";
    if (!homes[0].connect(internet, "198.51.100") || !homes[1].connect(internet, "203.0.113")) {
      GTEST_SKIP() << "this system does not let us set up virtual cables, forwarding or NAT";
    }
    services = internet.inside([] { return std::make_unique<RealServices>(kServicesAddress); });
    world.emplace(*services);
  }

  TestGame& enterLobby(const std::string& name, const Home& home) {
    TestGame& game = world->addPlayer(name, home.computer);
    game.open("-List");
    return game;
  }

  Machine internet;
  std::array<Home, 2> homes;
  std::unique_ptr<RealServices> services;
  std::optional<RealWorld> world;
};

TEST_F(NatTest, PunchThroughJoinsTwoHomesAndNeighboursUseTheirLocalAddresses) {
  TestGame& host = enterLobby("Ann", homes[0]);
  host.state().connectionTester = "on";
  RealWorld::host(host);
  for (const Home& home : homes) {
    TestGame& guest = enterLobby("Bob", home);
    world->join(guest, "Ann");
    ASSERT_TRUE(entersMatch(guest));
  }
  using testing::Field;
  EXPECT_THAT(host.engine.network().connections(), testing::ElementsAre(Field(&Connection::address, "192.168.1.2"),
                                                                        Field(&Connection::address, "203.0.113.2")));
}

TEST_F(NatTest, WithoutPunchThroughTheJoinFails) {
  RealWorld::host(enterLobby("Ann", homes[0]));
  TestGame& guest = enterLobby("Bob", homes[1]);
  world->join(guest, "Ann");
  EXPECT_TRUE(world->runUntil([&] { return guest.shows("Connection\nfailed"); }, 15));
}

}  // namespace
}  // namespace zul
