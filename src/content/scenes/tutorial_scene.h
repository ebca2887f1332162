#pragma once

namespace zul {

class Engine;

// "-Tutorial", with the templates of what is crafted and dropped there.
void addTutorialScene(Engine& engine);

}  // namespace zul
