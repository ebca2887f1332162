#pragma once

#include "game/player/save_and_load.h"

namespace zul {

// A scene's profile store, with the web client that it reports through.
SaveAndLoad& addProfileStore(Scene& scene);

}  // namespace zul
