#pragma once

namespace zul {

class Engine;

// "-Create".
void addCreationScene(Engine& engine);

}  // namespace zul
