#include "game/player/litter.h"

#include <algorithm>

#include "engine/engine.h"

namespace zul {
namespace {

constexpr int kMostOfOnePlayer = 64;

// Kept by the game and not by the creature, which its owner can replace at will.
struct Litter {
  struct Piece {
    PlayerId player;
    Ref<SceneObject> object;
  };

  std::vector<Piece> pieces;
};

}  // namespace

void leaveBehind(const Identity& creature, const Template* recipe, Vec3 offset) {
  leaveBehind(creature.owner(), creature.object(), recipe, offset);
}

void leaveBehind(PlayerId sender, const SceneObject& source, const Template* recipe, Vec3 offset) {
  std::vector<Litter::Piece>& pieces = source.engine().shared<Litter>().pieces;
  std::erase_if(pieces, [](const Litter::Piece& piece) { return !piece.object; });
  if (std::ranges::count(pieces, sender, &Litter::Piece::player) >= kMostOfOnePlayer) return;
  pieces.push_back({sender, source.scene().create(*recipe, {source.position() + offset, source.rotation()})});
}

}  // namespace zul
