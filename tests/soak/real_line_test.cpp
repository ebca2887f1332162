#include <gtest/gtest.h>

#include <thread>

#include "engine/net/network.h"
#include "engine/net/udp_sockets.h"
#include "game/ingame/chat.h"
#include "support/match.h"
#include "support/udp_relay.h"

namespace zul {
namespace {

constexpr double kPatience = 90;

TEST(RealBadLine, JoiningACraftAndAChatLineAllArrive) {
  TestWorld world;
  world.frameTime = 1.0 / 20;
  TestGame& host = world.addGame({.sockets = makeUdpSockets()});
  TestGame& guest = world.addGame({.sockets = makeUdpSockets()});
  guest.state().name = "Guest";
  startHosting(host, {}, 0);
  enterMatch(host);
  clearSea(host);
  placeCreature(host, {40, 10, 40});
  for (const float z : {0.0f, 0.3f}) spawn(host, "Rope", {0, -1.5f, z});

  UdpRelay relay(host.engine.network().socket()->port());
  relay.conditions = kBadLine;
  // Game time never runs faster than the real one, so a busy machine causes no time-outs.
  world.beforeFrame = [&] {
    std::this_thread::sleep_for(std::chrono::duration<double>(world.frameTime));
    relay.pump();
  };
  const auto joined = [&] {
    // A line this bad may lose every packet of one attempt, and a player would simply try again.
    if (guest.engine.network().state() == PeerState::Disconnected) startJoining(guest, {kLoopbackIp, relay.port});
    return guest.scene().find(kLocalPlayerName) && guest.scene().find("Rope") && creatureOn(host, guest);
  };
  ASSERT_TRUE(world.runUntil(joined, kPatience));
  enterMatch(guest);

  const Vec3 betweenTheRopes = {0, -0.8f, 0};
  placeCreature(guest, betweenTheRopes);
  // The host judges the craft by where it shows the guest, which on this line can be a second behind: a player would
  // have swum there meanwhile.
  ASSERT_TRUE(world.runUntil(
      [&] { return glm::distance(creatureOn(host, guest)->object().position(), betweenTheRopes) < 0.1f; }, kPatience));
  guest.press(Button::X);
  guest.press(Button::Left);
  guest.type(" sea");
  guest.press(Button::A);
  const auto heard = [&] {
    return std::ranges::count(hubOf(host).chat->entries, "Guest: hello sea", &ChatEntry::text) == 1;
  };
  EXPECT_TRUE(world.runUntil([&] { return heard() && guest.scene().find("Rug"); }, kPatience)) << [&] {
    // What each side made of the line, should it not arrive once.
    std::string lines;
    for (TestGame* game : {&host, &guest}) {
      const Chat& chat = *hubOf(*game).chat;
      lines += game == &host ? "host:" : "\nguest:";
      for (const ChatEntry& entry : chat.entries) lines += " [" + entry.pn + "] " + entry.text + ";";
      lines += " field \"" + chat.inputField + "\"";
    }
    return lines;
  }();
  for (TestGame* game : {&host, &guest}) EXPECT_TRUE(game->scene().find("Rug"));
  EXPECT_TRUE(world.runUntil([&] { return !guest.scene().find("Rope"); }, kPatience));
}

}  // namespace
}  // namespace zul
