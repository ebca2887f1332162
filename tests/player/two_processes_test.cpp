#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/core/text.h"
#include "engine/net/network.h"
#include "engine/net/udp_sockets.h"
#include "game/player/network_customisation.h"
#include "support/match.h"

namespace zul {
namespace {

constexpr Ip kLoopback = 0x7f000001;
constexpr double kPatience = 60;

struct Swimmer {
  const char* name;
  int character;
  Vec3 goal;
};
const Swimmer kHostPlayer{"Marlow", 7, {-10, 12, 10}};
const Swimmer kGuestPlayer{"Pip", 12, {10, 12, -10}};

// One game on real sockets, at about the pace of the real clock.
struct RealTimeGame {
  explicit RealTimeGame(const Swimmer& player)
      : self(player), game(world.addGame({.sockets = makeUdpSockets(kLoopback)})) {
    world.beforeFrame = [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); };
    game.state().name = self.name;
    game.state().character = self.character;
  }

  // Whether a creature with that player's look, and this in its label, is where that player meant to go.
  bool sees(const Swimmer& other, std::string_view label) {
    return std::ranges::any_of(hubOf(game).playersArray, [&](const Ref<SceneObject>& player) {
      if (!player) return false;
      CreatureLook& look = player->get<NetworkCustomisation>()->look;
      return contains(look.textMesh->text, label) && look.character(other.character).active() &&
             glm::distance(player->position(), other.goal) < 1;
    });
  }

  bool swimsToItsGoal() {
    enterMatch(game);
    placeCreature(game, self.goal - kForward * 8.0f);
    return swimTo(game, self.goal) && game.state().MapType == "Atlantis";
  }

  const Swimmer& self;
  TestWorld world;
  TestGame& game;
};

// The guest says that it is content by changing its label, and stays until the host leaves.
bool playGuest(Address host) {
  RealTimeGame guest(kGuestPlayer);
  startJoining(guest.game, host);
  if (!guest.swimsToItsGoal()) return false;
  if (!guest.world.runUntil([&] { return guest.sees(kHostPlayer, kHostPlayer.name); }, kPatience)) return false;
  guest.game.state().name = "Content";
  creatureOf(guest.game).updateNameRank();
  return guest.world.runUntil([&] { return guest.game.engine.sceneName() == "-List"; }, kPatience);
}

TEST(TwoProcesses, SeeEachOtherSwimOverLoopback) {
  RealTimeGame host(kHostPlayer);
  Network& network = host.game.engine.network();
  startHosting(host.game, {.type = "Atlantis"}, 0);
  const pid_t guest = fork();
  ASSERT_GE(guest, 0);
  if (guest == 0) _exit(playGuest({kLoopback, network.socket()->port()}) ? 0 : 1);

  EXPECT_TRUE(host.swimsToItsGoal());
  EXPECT_TRUE(host.world.runUntil([&] { return host.sees(kGuestPlayer, "Content"); }, kPatience));
  network.disconnect();
  host.world.run(0.5);
  int status = -1;
  waitpid(guest, &status, 0);
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace zul
