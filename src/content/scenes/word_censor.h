#pragma once

#include "game/ingame/censor.h"

namespace zul {

// A censor with its three lists filled, on an object of its own.
Censor& addCensor(Scene& scene);

}  // namespace zul
