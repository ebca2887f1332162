#pragma once

#include "game/common/settings.h"

namespace zul {

// The values of cmake/Settings.cmake.
Settings builtInSettings();

}  // namespace zul
