#pragma once

namespace zul {

class Engine;
class Scene;
class SceneObject;

// Every run begins here.
inline constexpr const char* kGateScene = "-Gate";

// The gate and "-Startup".
void addFirstScreens(Engine& engine);

// The book of tips that covers a scene's first seconds. The object destroys itself when the book goes.
SceneObject& addLoadingPanel(Scene& scene);

}  // namespace zul
