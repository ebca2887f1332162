#pragma once

#include "engine/engine.h"
#include "game/common/settings.h"

namespace zul {

// Turns an empty engine into Zul by giving it every template and scene. The first scene is still to be loaded.
void installContent(Engine& engine, const Settings& settings);

}  // namespace zul
