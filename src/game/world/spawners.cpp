/*
 * Scatters objects over a square around the origin once the level has loaded, with numbers and
 * area taken from the match settings. The networked spawner works on the server alone and creates
 * its objects through the network, while the scenery spawner creates local ones under a parent.
 * Both keep their counts in Scatter and draw their placements from it.
 */
#include "game/world/spawners.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/net/network.h"
#include "game/common/match_settings.h"

namespace zul {

Pose Scatter::drawPlacement(Random& random) const {
  const int x = random.integer(-areaToSpawn, areaToSpawn);
  const int z = random.integer(-areaToSpawn, areaToSpawn);
  return {Vec3(x, areaHeight, z), turnAbout(kUp, static_cast<float>(random.integer(0, 360)))};
}

void randomSpawnerNetwork::onMessage(std::string_view name, int /*value*/) {
  if (name != kLevelLoadedMessage || !network().isServer()) return;
  areaToSpawn = bySize(staticV().MapSize, areaToSpawnBySize, areaToSpawn);
  spawn({{{6, 9, 15}, {6, 9, 15}, {4, 6, 15}}});
}

void randomSpawnerNetwork::remoteSpawn() {
  if (!network().isServer()) return;
  // Without this the objects of the first run would count towards the new total.
  spawned = 0;
  spawn({{{6, 6, 9}, {3, 4, 6}, {3, 3, 2}}});
}

void randomSpawnerNetwork::spawn(const Shares& shares) {
  const std::optional<size_t> size = indexIn(kSizes, staticV().MapSize);
  const std::optional<size_t> amount = indexIn(kSizes, staticV().MapObjects);
  // Multiplying before dividing keeps the fraction until the end: 50 * 15 / 6 = 125, and 200 * 2 /
  // 6 = 66, rounded down. An unknown size or amount leaves numToSpawn as it was.
  if (size && amount) numToSpawn = numToSpawnBySize[*size] * shares[*size][*amount] / 6;
  if (partsToUse.empty() || (!maps.empty() && std::ranges::count(maps, staticV().MapType) == 0)) return;

  const auto place = [&](const Template* part) {
    network().create(part, drawPlacement(random()), kWorldGroup);
    ++spawned;
  };
  // Each listed template is placed once, even if that exceeds numToSpawn; random picks only fill
  // up the rest.
  for (const Template* part : partsToUse) place(part);
  while (spawned < numToSpawn) place(random().pick(partsToUse));
}

void randomSpawner::onMessage(std::string_view name, int /*value*/) {
  if (name != kLevelLoadedMessage || partsToUse.empty()) return;
  areaToSpawn = bySize(staticV().MapSize, areaToSpawnBySize, areaToSpawn);
  numToSpawn = bySize(staticV().MapObjects, numToSpawnBySize, numToSpawn);
  for (; spawned < numToSpawn; ++spawned) {
    const Pose placement = drawPlacement(random());
    create(random().pick(partsToUse), placement).setParent(Parent.get());
  }
}

}  // namespace zul
