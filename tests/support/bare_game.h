/*
 * Lets a test build objects in an otherwise empty engine and advance it by hand in fixed frames.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"

namespace zul {

// An engine with no content, on the virtual clock.
struct BareGame {
  static constexpr double kFrame = 1.0 / 60;

  SceneObject& make(const std::string& name, Vec3 position = {}, const std::function<void(SceneObject&)>& build = {}) {
    SceneObject* object = nullptr;
    engine.scene().build([&] {
      object = &engine.scene().add(name, position);
      if (build) build(*object);
    });
    return *object;
  }

  void run(double seconds) {
    // Rounded, because the division may land just below a whole number; half a second gives 30
    // frames.
    for (int frames = roundToInt(static_cast<float>(seconds / kFrame)); frames > 0; --frames) engine.frame(kFrame);
  }

  Engine engine{Devices{}};
};

}  // namespace zul
