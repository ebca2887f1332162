#pragma once

#include <string>
#include <vector>

#include "game/common/game_script.h"

namespace zul {

// What a spawner scatters, how many, and where.
struct Scatter {
  // A template that is listed twice is drawn twice as often.
  std::vector<const Template*> partsToUse;
  // For "S", "M" and "L": the base counts, and the half sides of the square.
  std::array<int, 3> numToSpawnBySize = {50, 100, 200};
  std::array<int, 3> areaToSpawnBySize = {70, 170, 270};
  float areaHeight = 0;

  // Of the current run.
  int numToSpawn = 10;
  int areaToSpawn = 80;
  int spawned = 0;

  // On whole-number coordinates, with any heading.
  Pose drawPlacement(Random& random) const;
};

// The server's spawner of pickups and food.
class randomSpawnerNetwork : public GameScript, public Scatter {
 public:
  // The map types on which it works; none means all.
  std::vector<std::string> maps;

  void onMessage(std::string_view name, int value) override;
  // The host's "Spawn Objects".
  void remoteSpawn();

 private:
  // By map size and then by the amount of objects, in sixths of the base count.
  using Shares = std::array<std::array<int, 3>, 3>;

  void spawn(const Shares& shares);
};

// Scatters scenery. Every peer places its own, so none of it may be solid.
class randomSpawner : public GameScript, public Scatter {
 public:
  Ref<SceneObject> Parent;

  void onMessage(std::string_view name, int value) override;
};

}  // namespace zul
