#pragma once

#include "engine/store/store.h"
#include "support/test_world.h"

namespace zul {

// The middle of a square button whose corner and size are given in design units.
inline Vec2 middleOf(TestGame& game, float x, float y, float size) {
  const Vec2 scale = game.engine.input().screenSize() / Vec2(480, 320);
  return {x * scale.x + size / 2 * scale.y, (y + size / 2) * scale.y};
}

inline void tapPlay(TestGame& game) {
  game.tap(middleOf(game, 5, 105, 100));
}

// A pink clownfish with sunglasses, a trail of red hearts and the whale's perk.
inline void finishCreature(StaticV& state) {
  state.name = "finn";
  state.character = 2;
  state.skin = 3;
  state.accessory = 3;
  state.trailColour = 2;
  state.trailStyle = 4;
  state.perk = kWhale;
}

}  // namespace zul
