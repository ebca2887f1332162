#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "content/models/creatures.h"
#include "engine/audio/audio_output.h"
#include "engine/core/assets.h"
#include "game/lobby/network_level_load.h"
#include "measurements.h"
#include "players.h"
#include "process.h"

namespace zul::bench {
namespace {

constexpr double kFrameTime = 1.0 / 30;
// Rounds of one change to each map. After the first, they add up to at least 50 map changes.
constexpr size_t kRounds = 8;
static_assert((kRounds - 1) * kMapTypes.size() >= 50);

// What the engine itself holds, which must come back to the same after every round of maps. Resident memory need
// not: the heap is never laid out the same twice.
struct Held {
  double objects = 0;
  double assets = 0;
  // In MB: the textures but the creatures' skins, which the renderer keeps once they have been drawn, and all of them.
  double textures = 0;
  double allTextures = 0;
  // A count of the skins.
  double skins = 0;
  double meshes = 0;
  double clips = 0;
};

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

  Held held() const {
    const FrameStats drawn = shown_.window->stats();
    return {.objects = static_cast<double>(game.engine.scene().objectCount()),
            .assets = static_cast<double>(game.engine.assets().count()),
            .textures = static_cast<double>(drawn.textureBytes - drawn.keptTextureBytes) / 1e6,
            .allTextures = static_cast<double>(drawn.textureBytes) / 1e6,
            .skins = static_cast<double>(drawn.keptTextures),
            .meshes = static_cast<double>(drawn.meshBytes) / 1e6,
            .clips = static_cast<double>(game.engine.devices().speakers->heldClips())};
  }

  // The skins that the match can show, and so the most that the renderer keeps: every skin of each kind of creature
  // that its players and predators are. A player's creature is seen in the first skin of its kind for a moment as it
  // comes into a map, a predator takes any of its kind's, and a copy can be seen in another in the moment it is
  // dressed, so only the kinds bound the set; a leak would pass that bound over the map changes.
  double skinsShown() {
    std::set<int> kinds;
    for (int seat = 0; seat < kFullMatchPlayers; ++seat) kinds.insert(seatCreature(seat));
    for (const Ref<SceneObject>& predator : game.scene().findAllTagged(kEnemyTag)) predators_.insert(predator->name);
    return static_cast<double>((kinds.size() + predators_.size()) * kCreatureSkins);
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
  // The kinds seen so far, by name.
  std::set<std::string> predators_;

 public:
  TestGame& game = shown_.game;
};

}  // namespace

void measureMemory(Report& report) {
  const double empty = runToFirstFrame("zul-empty-window").residentMemory;
  // The first match fills the cache, and the second finds it filled, as every match after a player's first does.
  const ShaderCache cache;
  cache.use();
  for (const bool filled : {false, true}) {
    ForkedCopy measurer([&] {
      const ShippedMatch match = shippedMatchMemory();
      require(match.settings == std::string(kMapTypes.front()) + " L L", "the wizard chose the full match");
      const std::string remark = "in its own window, read from outside, on " + match.settings + ", " +
                                 std::to_string(match.players) + " players";
      if (!filled) {
        Report::mention("The program itself, no shader cached", match.memory - empty, "MB", remark);
        return true;
      }
      Report own;
      own.atMost("The program itself, shaders cached", match.memory - empty, 80, "MB",
                 remark + ", above an empty window's");
      own.atLeast("Players in its match", match.players, kFullMatchPlayers, "", "the host among them");
      return own.allMet();
    });
    report.include(measurer.succeeds());
  }
  std::array<int, 2> portPipe{};
  require(pipe(portPipe.data()) == 0, "a pipe can be opened");
  const ForkedCopy guests([&] { return playGuests(portPipe[0]); });
  ShownHost shown;
  const std::uint16_t port = host(shown.game, fullMatchOn(kMapTypes.front())).port;
  require(write(portPipe[1], &port, sizeof port) == sizeof port, "the guests are told the port");
  const double first = shown.playFullMatch();
  report.atMost("The host inside the bench, above an empty window's", first - empty, 80, "MB",
                "that is " + rounded(empty));

  // Each round ends where it began, so that like is compared with like, and each is judged.
  std::vector<double> rounds;
  std::vector<Held> held;
  double skins = 0;
  while (rounds.size() < kRounds) {
    for (size_t change = kMapTypes.size(); change-- > 0;) shown.changeMap(kMapTypes[change]);
    rounds.push_back(shown.playFullMatch() - empty);
    held.push_back(shown.held());
    skins = shown.skinsShown();
    report.atMost("After round " + std::to_string(rounds.size()) + " of every map", rounds.back(), 80, "MB",
                  "above the empty window");
  }

  // What is in view and what sounds at the moment differ a little from round to round: the coins and effects, a
  // picture or two, a splash.
  const auto back = [&](const char* what, double Held::*figure, const char* unit, double share, double some) {
    const double start = held.front().*figure;
    const double end = held.back().*figure;
    report.atMost(std::string(what) + ", the last round against the first", end - start, share * start + some, unit,
                  rounded(start) + " then " + rounded(end));
  };
  const std::string changes = std::to_string((kRounds - 1) * kMapTypes.size());
  // The shipped program can be taken through map changes by its keys, from its host's menu, but it tells nobody what
  // its engine holds; a probe between it and its libraries would see the card's bytes and the sound buffers, but not
  // the objects and the assets.
  std::printf("     Over %s more map changes, on the host inside the bench, where what the engine holds can be read:\n",
              changes.c_str());
  back("Objects", &Held::objects, "", 0.01, 0);
  back("Assets", &Held::assets, "", 0, 0);
  // A picture or two in view, as much as before the skins were counted apart.
  report.atMost("Texture memory on the card but the skins, the last round against the first",
                held.back().textures - held.front().textures, 0.02 * held.front().allTextures, "MB",
                rounded(held.front().textures) + " then " + rounded(held.back().textures));
  // Every skin that has been drawn stays, so those first drawn after the first round may be added, up to all of them.
  report.atMost("Skins kept on the card, the last round against the first", held.back().skins - held.front().skins,
                skins - held.front().skins, "",
                rounded(held.front().skins) + " then " + rounded(held.back().skins) + " of the " + rounded(skins) +
                    " that the match shows");
  Report::mention("Texture memory on the card, skins and all", held.back().allTextures - held.front().allTextures, "MB",
                  rounded(held.front().allTextures) + " then " + rounded(held.back().allTextures));
  back("Mesh memory on the card", &Held::meshes, "MB", 0.02, 0);
  back("Clips held", &Held::clips, "", 0, 2);
  Report::mention("Resident memory, last round against the first", rounds.back() - rounds.front(), "MB",
                  "the heap is never laid out the same twice");
}

}  // namespace zul::bench
