#include <unistd.h>

#include "game/lobby/network_level_load.h"
#include "measurements.h"
#include "players.h"
#include "process.h"

namespace zul::bench {
namespace {

constexpr double kFrameTime = 1.0 / 30;
constexpr int kMapChanges = 50;
// In MB. The heap is never laid out the same twice.
constexpr double kNoise = 1;

// Waits for the host's port on the pipe, and then plays until it is killed.
bool playGuests(int pipe) {
  Address address{kLoopbackIp};
  if (read(pipe, &address.port, sizeof address.port) != sizeof address.port) return false;
  TestWorld world(2);
  world.frameTime = kFrameTime;
  for (int seat = 1; seat < kFullMatchPlayers; ++seat) startJoining(addPlayer(world, seat), address);
  for (Pace pace;; world.step()) {
    pace.waitForFrame(kFrameTime);
    for (int seat = 1; seat < kFullMatchPlayers; ++seat) swim(*world.games[seat - 1], seat);
  }
}

class ShownHost {
 public:
  ShownHost() {
    shown_.world.frameTime = kFrameTime;
    shown_.world.beforeFrame = [this] {
      shown_.window->present(0);
      pace_.waitForFrame(kFrameTime);
      swim(game, 0);
    };
  }

  // Plays the full match for a while, and returns the resident memory.
  double playFullMatch() {
    require(game.world.runUntil([&] { return creaturesShown(game) == kFullMatchPlayers; }, 60), "all get in");
    fillSea(game);
    if (hubOf(game).loadingBook) game.press(Button::A);
    meetEverybody();
    game.world.run(4);
    requireFullMatch(game);
    return residentMemory(getpid());
  }

  // Returns once everybody is in the new map.
  void changeMap(std::string_view map) {
    game.state().MapType = map;
    const Ref<pauseMenu> oldHub = hubOf(game);
    oldHub->networkLL->LevelLoad();
    const auto allIn = [&] { return !oldHub && game.scene().findAllTagged(kPlayerTag).size() == kFullMatchPlayers; };
    require(game.world.runUntil(allIn, 60), "all follow a change of map");
  }

 private:
  // A skin is only painted once it comes into view, so chance meetings would pass for growth.
  void meetEverybody() {
    for (const char* tag : {kPlayerTag, kEnemyTag}) {
      for (const Ref<SceneObject>& creature : game.scene().findAllTagged(tag)) {
        if (creature) creatureOf(game).object().setPosition(creature->position() + 2.0f * kUp);
        game.world.run(0.1);
      }
    }
  }

  ShownGame shown_;
  Pace pace_;

 public:
  TestGame& game = shown_.game;
};

}  // namespace

void measureMemory(Report& report) {
  const double empty = runToFirstFrame("zul-empty-window").residentMemory;
  std::array<int, 2> portPipe{};
  require(pipe(portPipe.data()) == 0, "a pipe can be opened");
  const Process guests([&] { return playGuests(portPipe[0]); });
  ShownHost shown;
  const std::uint16_t port = host(shown.game, fullMatchOn(kMapTypes.front())).port;
  require(write(portPipe[1], &port, sizeof port) == sizeof port, "the guests are told the port");
  const double first = shown.playFullMatch();
  report.atMost("Above an empty window's", first - empty, 80, "MB", "that is " + rounded(empty));

  // Ends where it began, so that like is compared with like.
  const auto afterChanges = [&](size_t changes) {
    while (changes-- > 0) shown.changeMap(kMapTypes[changes % kMapTypes.size()]);
    return shown.playFullMatch();
  };
  const double allSeen = afterChanges(kMapTypes.size());
  report.atMost("The same once every map has been seen", allSeen - empty, 80, "MB");
  report.atMost("Growth over 50 more map changes", afterChanges(kMapChanges) - allSeen, kNoise, "MB",
                "less is the heap's noise");
}

}  // namespace zul::bench
