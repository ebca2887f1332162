/*
 * Names the level loader's template and declares the function that registers it.
 */
#pragma once

namespace zul {

class Engine;

inline constexpr const char* kLevelLoaderTemplate = "NetworkLevelLoad";

void addLevelLoaderTemplate(Engine& engine);

}  // namespace zul
