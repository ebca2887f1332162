#pragma once

namespace zul {

class Engine;

// "-Scene", in which every match is played.
void addMatchScene(Engine& engine);

}  // namespace zul
