#pragma once

#include "engine/scene/scene_object.h"
#include "game/world/item_state.h"

namespace zul {

// What a creature lets go lies where it was held, at its side and clear of it, often against a partner. It stays within
// the creature's reach, to take back or to craft, as though the creature still touched it, until the creature swims
// further from it than it let go.
class LetGoReach {
 public:
  // Beyond the distance between the two middles as it was let go, for a turn or a nudge towards it.
  static constexpr float kSlack = 0.5f;

  void begin(const SceneObject& creature, const Ref<SceneObject>& item) {
    item_ = item;
    reach_ = glm::distance(creature.position(), item->position()) + kSlack;
  }
  // Touched for real, or taken, it is no longer kept within reach this way.
  void forget(const SceneObject& item) {
    if (item_.get() == &item) item_ = nullptr;
  }
  // What the creature has let go and has now swum off from, or that has been taken or put away meanwhile; after it
  // has been told once, the reach is over.
  template <class Script>
  Ref<SceneObject> ended(const SceneObject& creature) {
    if (!item_) return nullptr;
    const auto* script = item_->get<Script>();
    const bool inReach = script && script->actionStatus == ItemState::kFree && item_->active() &&
                         glm::distance(creature.position(), item_->position()) <= reach_;
    return inReach ? nullptr : std::exchange(item_, nullptr);
  }

 private:
  Ref<SceneObject> item_;
  float reach_ = 0;
};

}  // namespace zul
