/*
 * Joins a script to the scene and engine around it. Most methods look the service up through the
 * script's object on each call; only the first-frame flag is state kept here.
 */
#include "engine/scene/script.h"

#include "engine/engine.h"
#include "engine/net/identity.h"

namespace zul {

void Script::ensureFirstFrame() {
  // A script that is not running keeps its first frame owed, and a later call can still run it.
  if (hadFirstFrame_ || !running()) return;
  // Set before the callback, so that a nested call from `onFirstFrame` returns here and does not
  // run it twice.
  hadFirstFrame_ = true;
  scene().addToSteps(*this);
  onFirstFrame();
}

RoutineHandle Script::start(Routine routine) const {
  return scene().scheduler().start(object(), std::move(routine));
}

RoutineHandle Script::repeat(double first, double interval, std::function<void()> tick) const {
  return scene().scheduler().repeat(object(), first, interval, std::move(tick));
}

Input& Script::input() const {
  return engine().input();
}

Physics& Script::physics() const {
  return engine().physics();
}

Network& Script::network() const {
  return engine().network();
}

Identity& Script::identity() const {
  auto* found = object().get<Identity>();
  if (!found) fail(object().name + " has no identity");
  return *found;
}

Random& Script::random() const {
  return engine().random();
}

float Script::frameTime() const {
  return engine().clock().frameTime;
}

SceneObject& Script::create(const Template* recipe, const Pose& pose) const {
  return scene().create(*recipe, pose);
}

}  // namespace zul
