#pragma once

namespace zul {

class Engine;

// "-Menu" and "-Bonus".
void addMenuScenes(Engine& engine);

}  // namespace zul
