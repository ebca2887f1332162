#pragma once

#include "engine/net/identity.h"

namespace zul {

// Creates a coin, splash or tombstone that a creature's call asks for. One player has only so many at a time, far
// more than play can bring about, so that a flood of such calls cannot bring every peer to a halt.
void leaveBehind(const Identity& creature, const Template* recipe, Vec3 offset = {});
// The same for a call on another object, which counts against the player who sent it.
void leaveBehind(PlayerId sender, const SceneObject& source, const Template* recipe, Vec3 offset = {});

}  // namespace zul
