#pragma once

#include "engine/platform/window.h"
#include "support/match.h"

namespace zul::bench {

inline constexpr int kFullMatchPlayers = 32;

// Keeps a loop of frames from running faster than the real clock.
class Pace {
 public:
  void waitForFrame(double frameTime);

 private:
  double due_ = 0;
};

// A game on real sockets. Each seat has a name and a look of its own, so that no two share more than they must.
TestGame& addPlayer(TestWorld& world, int seat, Devices devices = {});
// The creature, 1..17, and the skin, 1..3, that the player in `seat` wears.
int seatCreature(int seat);
int seatSkin(int seat);
// Holds the creature's pad for the next frame: at full speed, and in a wide curve unless a goal is given. It is kept
// fed and healthy, since the defeated do not swim.
void swim(TestGame& game, int seat);
void swim(TestGame& game, Vec3 goal);

// The largest map with the most objects and predators.
MatchSettings fullMatchOn(std::string_view map);
// Starts on a free port, and returns the address to join.
Address host(TestGame& game, const MatchSettings& settings);
// Adds all the objects and predators that the host's menu allows, and brings the high tide.
void fillSea(TestGame& host);
void turnTide(TestGame& host);
// The pickups and the food.
std::vector<Ref<SceneObject>> worldObjects(TestGame& game);
// The creatures that have been announced to the game, its own included.
int creaturesShown(TestGame& game);
// Throws unless the game sees the whole of the full match.
void requireFullMatch(TestGame& game);

// One game on the program's own devices, in a window of 1280x720, at the medium preset.
struct ShownGame {
  ShownGame();

  // Runs a frame and swaps it to the screen; returns the seconds that it took.
  double frame();
  // Runs frames until the game's creature is on the screen.
  void showMatch();

  std::shared_ptr<Window> window;
  TestWorld world;
  TestGame& game;
};

}  // namespace zul::bench
