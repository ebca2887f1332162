#pragma once

namespace zul {

class Engine;

// "-NewsVersion", "-List" and "-Scores".
void addLobbyScenes(Engine& engine);

}  // namespace zul
