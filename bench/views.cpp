#include <algorithm>
#include <numeric>
#include <thread>

#include "engine/core/text.h"
#include "measurements.h"
#include "players.h"
#include "process.h"
#include "support/udp_relay.h"

namespace zul::bench {
namespace {

constexpr int kCrowd = 16;
// Enough to swim to the middle of the map and once around it.
constexpr double kTourSeconds = 8;
constexpr Vec3 kTourStart{-20, 3, -35};
constexpr Vec3 kTourGoal{0, 3, 0};

// The worst value of a figure, and the map that has it.
struct Worst {
  double figure = 0;
  std::string remark;

  void consider(double candidate, std::string_view map, std::string_view more = {}) {
    if (candidate > figure) *this = {candidate, "on " + std::string(map) + std::string(more)};
  }
};

struct Views {
  Worst meanFrame;
  Worst longestFrame;
  Worst drawCalls;
  Worst triangles;
  // In cores, over the timed frames.
  Worst otherWork;
};

std::string besideOtherWork(double cores) {
  return ", beside " + rounded(cores) + " cores of other work";
}

// Four rows of four, right in front of the leader.
void keepInView(TestGame& guest, int place, const SceneObject& leader) {
  swim(guest, kTourGoal);
  if (!guest.scene().find(kLocalPlayerName)) return;
  const int row = place / 4;
  const Vec3 offset(2.4f * (static_cast<float>(place % 4) - 1.5f), place % 3 - 1, 3 + 2 * row);
  creatureOf(guest).object().setPose({leader.position() + leader.rotation() * offset, leader.rotation()});
}

// `preset` is the stored graphics preset, as the in-game menu sets it.
void tour(const MatchSettings& settings, int crowd, Views& views, int preset = kMediumQuality) {
  ShownGame shown;
  shown.game.state().quality = preset;
  TestWorld guests(2);
  shown.world.frameTime = guests.frameTime = 1.0 / 30;
  const Address address = host(shown.game, settings);
  shown.showMatch();
  SceneObject& leader = creatureOf(shown.game).object();
  const auto frame = [&] {
    for (int place = 0; place < crowd; ++place) keepInView(*guests.games[place], place, leader);
    guests.step();
    swim(shown.game, kTourGoal);
    return shown.frame();
  };

  for (int seat = 1; seat <= crowd; ++seat) startJoining(addPlayer(guests, seat), address);
  for (int tries = 0; tries < 600 && creaturesShown(shown.game) <= crowd; ++tries) frame();
  for (int settling = 0; settling < 30; ++settling) {
    leader.setPose({kTourStart, lookRotation(kTourGoal - kTourStart)});
    frame();
  }

  std::vector<double> frames(static_cast<size_t>(kTourSeconds / guests.frameTime));
  const OtherWork otherWork;
  for (double& seconds : frames) {
    seconds = frame();
    views.longestFrame.consider(seconds, settings.type);
    views.drawCalls.consider(shown.window->stats().drawCalls, settings.type);
    views.triangles.consider(shown.window->stats().triangles, settings.type);
  }
  const double others = otherWork.cores();
  require(creaturesShown(shown.game) == crowd + 1, "the whole crowd is there");
  views.meanFrame.consider(std::reduce(frames.begin(), frames.end()) / static_cast<double>(frames.size()),
                           settings.type, besideOtherWork(others));
  views.otherWork.consider(others, settings.type);
}

Views tourEveryMap(const char* size, int crowd, double leastFrameRate, Report& report) {
  Views views;
  for (const std::string_view map : kMapTypes) tour({std::string(map), size, size, size}, crowd, views);
  report.atLeast("Frame rate on the slowest map", 1 / views.meanFrame.figure, leastFrameRate, "frames/s",
                 views.meanFrame.remark);
  Report::mention("Longest frame", views.longestFrame.figure * 1000, "ms", views.longestFrame.remark);
  Report::mention("Most other work beside the drawing", views.otherWork.figure, "cores",
                  views.otherWork.remark + ", of " + toText(static_cast<int>(std::thread::hardware_concurrency())));
  return views;
}

}  // namespace

void measureCrowdedView(Report& report) {
  const Views views = tourEveryMap("L", kCrowd, 30, report);
  report.atMost("Most draw calls in any frame", views.drawCalls.figure, 150, "", views.drawCalls.remark);
  report.atMost("Most triangles in any frame", views.triangles.figure, 100'000, "", views.triangles.remark);
}

void measureOrdinaryView(Report& report) {
  tourEveryMap("M", 0, 60, report);
}

// The ordinary view at each preset, from the cheapest on. Each must cost less than the one above it, or a player who
// chooses it for speed gains nothing.
void measurePresets(Report& report) {
  struct Preset {
    const char* name;
    int stored;
  };
  constexpr Preset kPresets[] = {
      {"Low", kLowQuality}, {"Medium", kMediumQuality}, {"High", kHighQuality}, {"Ultra", kUltraQuality}};
  std::vector<double> meanFrames;
  for (const Preset& preset : kPresets) {
    std::vector<double> perMap;
    double mostOtherWork = 0;
    for (const std::string_view map : kMapTypes) {
      Views views;
      tour({std::string(map), "M", "M", "M"}, 0, views, preset.stored);
      perMap.push_back(views.meanFrame.figure * 1000);
      mostOtherWork = std::max(mostOtherWork, views.otherWork.figure);
    }
    meanFrames.push_back(std::reduce(perMap.begin(), perMap.end()) / static_cast<double>(perMap.size()));
    const auto [fastest, slowest] = std::ranges::minmax(perMap);
    Report::mention(std::string(preset.name) + ", mean frame over the maps", meanFrames.back(), "ms",
                    "from " + rounded(fastest) + " to " + rounded(slowest) + " by map, beside up to " +
                        rounded(mostOtherWork) + " cores of other work");
  }
  for (size_t lower = 0; lower + 1 < std::size(kPresets); ++lower) {
    report.atMost(std::string(kPresets[lower].name) + " against " + kPresets[lower + 1].name,
                  meanFrames[lower] / meanFrames[lower + 1], 0.95, "times", "of the mean frame");
  }
}

// Each map is the first of its game, which therefore has to make all its meshes and textures. The maps are loaded in
// a process that finds no shader compiled, and then in one that finds those of the first; the target is for the
// second, as every start after a player's first.
void measureLoading(Report& report) {
  const ShaderCache cache;
  cache.use();
  for (const bool compiled : {false, true}) {
    ForkedCopy loader([compiled] {
      Worst loading;
      for (const std::string_view map : kMapTypes) {
        ShownGame shown;
        const double start = wallTime();
        host(shown.game, fullMatchOn(map));
        shown.showMatch();
        loading.consider(wallTime() - start, map);
      }
      if (!compiled) {
        Report::mention("The slowest map, no shader cached", loading.figure, "s", loading.remark);
        return true;
      }
      Report own;
      own.atMost("The slowest map, shaders cached", loading.figure, 0.5, "s", loading.remark);
      return own.allMet();
    });
    report.include(loader.succeeds());
  }
}

}  // namespace zul::bench
