#pragma once

#include <chrono>
#include <thread>

#include "engine/net/network.h"
#include "engine/net/udp_sockets.h"
#include "game/lobby/network_host_game.h"
#include "support/real_services.h"
#include "support/test_services.h"

namespace zul {

// Games on real sockets. Their time never runs faster than the real one, so a busy machine causes no time-outs.
struct RealWorld : TestWorld {
  explicit RealWorld(const RealServices& services) {
    settings = services.settings();
    frameTime = 1.0 / 30;
    beforeFrame = [this] { std::this_thread::sleep_for(std::chrono::duration<double>(frameTime)); };
  }

  TestGame& addPlayer(const std::string& name, std::shared_ptr<Sockets> sockets = makeUdpSockets()) {
    TestGame& game = addGame({.http = makeHttpClient(20, settings.trustedAuthority), .sockets = std::move(sockets)});
    game.state().name = name;
    game.state().rank = 5;
    return game;
  }

  // From the game list into a match of its own, on a free port.
  static void host(TestGame& game) {
    game.scene().find<NetworkHostGame>("Lobby")->serverPort = 0;
    fillInWizard(game);
    game.press(Button::A);
    ASSERT_TRUE(entersMatch(game));
  }

  void join(TestGame& game, const std::string& hostName) {
    ASSERT_TRUE(runUntil([&] { return game.control(hostName); }, 20));
    game.tap(hostName);
  }
};

}  // namespace zul
