#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/lobby/network_level_load.h"
#include "measurements.h"
#include "players.h"
#include "process.h"

namespace zul::bench {
namespace {

constexpr double kFrameTime = 1.0 / 30;
// Rounds of one change to each map. After the first, they add up to at least 50 map changes.
constexpr size_t kRounds = 8;
// Growth compares the middle of this many rounds at either end, since the heap is never laid out the same twice and
// one sample can be several MB from the next.
constexpr size_t kRoundsCompared = 3;
static_assert((kRounds - 1) * kMapTypes.size() >= 50 && 2 * kRoundsCompared <= kRounds);
// In MB.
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
  const ForkedCopy guests([&] { return playGuests(portPipe[0]); });
  ShownHost shown;
  const std::uint16_t port = host(shown.game, fullMatchOn(kMapTypes.front())).port;
  require(write(portPipe[1], &port, sizeof port) == sizeof port, "the guests are told the port");
  const double first = shown.playFullMatch();
  report.atMost("Above an empty window's", first - empty, 80, "MB", "that is " + rounded(empty));

  // Each round ends where it began, so that like is compared with like.
  std::vector<double> rounds;
  while (rounds.size() < kRounds) {
    for (size_t change = kMapTypes.size(); change-- > 0;) shown.changeMap(kMapTypes[change]);
    rounds.push_back(shown.playFullMatch() - empty);
  }
  const auto [fewest, most] = std::ranges::minmax(rounds);
  report.atMost(
      "The same once every map has been seen", median(rounds), 80, "MB",
      "the middle of " + std::to_string(kRounds) + " rounds, from " + rounded(fewest) + " to " + rounded(most));
  const std::vector<double> earliest(rounds.begin(), rounds.begin() + kRoundsCompared);
  const std::vector<double> latest(rounds.end() - kRoundsCompared, rounds.end());
  report.atMost("Growth over " + std::to_string((kRounds - 1) * kMapTypes.size()) + " more map changes",
                median(latest) - median(earliest), kNoise, "MB", "the middle of the last rounds against the first");
}

}  // namespace zul::bench
