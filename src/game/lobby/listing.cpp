/*
 * Publishes the hosted match on the master server and judges the comments of listed games.
 * Registration packs the settings from the shared state into one comment, and the filter takes
 * such a comment apart again, so the two must keep to the same layout.
 */
#include "game/lobby/listing.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/master/master_client.h"
#include "game/common/match_settings.h"
#include "game/common/names.h"
#include "game/common/static_v.h"

namespace zul {

void registerListing(Engine& engine) {
  const StaticV& state = engine.shared<StaticV>();
  if (state.playOffline || state.banned()) return;
  engine.master().registerHost(
      StaticV::gameName, state.name,
      state.ConnectionType + state.MapType + "\n" + state.MapSize + " " + state.MapObjects + " " + state.EnemyAmount);
}

void unregisterListing(Engine& engine) {
  engine.master().unregisterHost();
}

SceneObject& renewLevelLoader(Scene& scene, const Template& loader) {
  if (SceneObject* older = scene.find(kLevelLoaderName)) older->destroy();
  return scene.create(loader);
}

// Strips every known map and size name and the line break. A different connection type or any
// unknown word leaves more or less than four blanks, and the game is filtered out.
bool passesFilter(std::string_view comment) {
  std::string rest(comment);
  for (const std::string_view map : kMapTypes) rest = removeAll(rest, map);
  for (const std::string_view size : kSizes) rest = removeAll(rest, size);
  // The connection type and the two blanks between the sizes.
  return removeAll(rest, "\n") == "    ";
}

}  // namespace zul
