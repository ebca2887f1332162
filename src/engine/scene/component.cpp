/*
 * Decides when components are created, started and stopped, and keeps the running ones in the
 * scene's lists by type. `create` has to come before `updateRunning`, because nothing runs until
 * `created_` is set.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace zul {

Engine& Component::engine() const {
  return object_->scene().engine();
}

const Lifetime& Component::lifetime() const {
  return object_->lifetime();
}

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  updateRunning();
}

void Component::create() {
  if (created_ || !object_->active()) return;
  // Set before the handler, so that a nested call cannot create the component twice.
  created_ = true;
  onCreate();
}

void Component::updateRunning() {
  const bool shouldRun = created_ && enabled_ && object_->active();
  if (shouldRun == running()) return;
  std::vector<Component*>& list = *runningList_;
  if (shouldRun) {
    runningIndex_ = static_cast<int>(list.size());
    list.push_back(this);
    object_->scene().noteRunning(*this);
    onEnable();
  } else {
    // The last entry fills the gap, which avoids shifting the list but changes its order. If this
    // component is itself the last, its index is reset below.
    list.back()->runningIndex_ = runningIndex_;
    list[runningIndex_] = list.back();
    list.pop_back();
    runningIndex_ = -1;
    onDisable();
  }
}

}  // namespace zul
