/*
 * Builds a small marine sea from the pieces of one theme and sets the engine's fog and water to
 * match. The floor and the rim come first, then plants on a spiral, then vents and light shafts
 * under a tagged child. Single reef pieces can also be placed by name.
 */
#include "content/scenes/lagoon.h"

#include <stdexcept>

#include "content/models/scenery/pieces.h"
#include "engine/engine.h"
#include "game/common/names.h"

namespace zul {

Lagoon addLagoon(Scene& scene) {
  constexpr float kBound = 22;
  const Theme theme = marineTheme();
  SceneObject& sea = scene.add("Lagoon");
  addFloor(sea, kBound, floorMaterial(scene.engine().assets(), theme));
  addRim(sea, theme, kBound);

  // Neighbours in the count stand 137.5 degrees apart, so they never bunch: indices 0 to 3 lie at
  // 0, 137.5, 275 and 52.5 degrees.
  const auto onSpiral = [](int index, float distance) {
    return turnAbout(kUp, 137.5f * static_cast<float>(index)) * Vec3(0, kFloorHeight, distance);
  };
  // The distance grows from 20 to 24.5. The list of undergrowth is entered at its third piece and
  // wraps round, so it must not be empty.
  for (int i = 0; i < 16; ++i) {
    const Piece& piece = theme.undergrowth[(i + 2) % theme.undergrowth.size()];
    addPiece(sea, theme, piece, {onSpiral(i, 20 + 0.3f * static_cast<float>(i)), turnAbout(kUp, 360 * hashed(i))});
  }
  // Indices 16 to 20 carry on the spiral, so these taller pieces take new directions. Even turns
  // give three kelp groves, odd ones two coral trees.
  for (int i = 0; i < 5; ++i) addReefPiece(sea, i % 2 ? "coral tree" : "kelp grove", onSpiral(i + 16, 21));

  SceneObject& effects = sea.addChild("Ambience");
  effects.tag = kEffectsTag;
  addVentsAndShafts(effects, kBound);

  Graphics& graphics = scene.engine().graphics();
  graphics.fogDensity = 0.02f;
  graphics.water = theme.water;
  return {addDaylight(scene), addSurface(sea, kBound)};
}

SceneObject& addReefPiece(SceneObject& parent, std::string_view name, Vec3 foot, float heading, float scale) {
  const Theme theme = marineTheme();
  // The single edge piece is wrapped in a list so that one loop can search everything. The first
  // match wins.
  for (const std::vector<Piece>& pieces : {theme.undergrowth, theme.landmarks, theme.skyline, {theme.edge}}) {
    for (const Piece& piece : pieces) {
      if (piece.name != name) continue;
      SceneObject& object = addPiece(parent, theme, piece, {foot, turnAbout(kUp, heading)});
      object.setLocalScale(Vec3(scale));
      return object;
    }
  }
  // A misspelt name ends here instead of leaving a gap in the scene.
  throw std::invalid_argument("The reef has no " + std::string(name));
}

}  // namespace zul
