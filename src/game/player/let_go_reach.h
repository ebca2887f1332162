#pragma once

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "game/player/sight_feelers.h"
#include "game/world/item_state.h"

namespace zul {

// What a creature lets go lies where it was held, at its side and clear of it, often against a partner. It stays within
// the creature's reach, to take back or to craft, as though the creature still touched it, for a few seconds after the
// creature let go and until it swims further from it than it let go. Lying clear of the creature it is not seen
// touching it: left there a while, it would be what Pick up takes while the player goes for something else that it
// sees the creature over, a thing too far off to be touched.
class LetGoReach {
 public:
  // Beyond the distance between the two middles as it was let go, for a turn or a nudge towards it.
  static constexpr float kSlack = 0.5f;
  // From the let-go: past the wait after the drop, time to take it back or craft with it.
  static constexpr double kSeconds = 5;

  // Starts the reach of what the creature has just let go, once the drop has freed it on this peer: here the
  // creature is its toucher, and it comes first of what the creature touches, so that what the creature truly
  // touches is offered over it.
  template <class Script>
  void begin(SceneObject& creature, const Ref<SceneObject>& item, std::vector<Ref<SceneObject>>& touching) {
    auto* script = item ? item->get<Script>() : nullptr;
    if (!script || script->actionStatus != ItemState::kFree) return;
    script->tempOBJ = creature;
    forget(*item);
    kept_.push_back({item, glm::distance(creature.position(), item->position()) + kSlack,
                     creature.engine().clock().now + kSeconds});
    std::erase_if(touching, [&](const Ref<SceneObject>& touched) { return !touched || touched == item; });
    touching.insert(touching.begin(), item);
  }
  // It is kept within reach as though the creature touched it.
  bool keeps(const SceneObject& item) const {
    return std::ranges::any_of(kept_, [&](const Kept& kept) { return kept.item.get() == &item; });
  }
  // Touched for real, or taken, it is no longer kept within reach this way.
  void forget(const SceneObject& item) {
    std::erase_if(kept_, [&](const Kept& kept) { return kept.item.get() == &item; });
  }
  // What the creature has let go and has now swum off from or left lying for long, or that has been taken or put away
  // meanwhile, no longer touched nor with the creature for its toucher; after it has been told once, its reach is
  // over. One at a time.
  template <class Script>
  Ref<SceneObject> ended(const SceneObject& creature, std::vector<Ref<SceneObject>>& touching) {
    const auto over = std::ranges::find_if(kept_, [&](const Kept& kept) {
      const auto* script = kept.item ? kept.item->get<Script>() : nullptr;
      return !script || script->actionStatus != ItemState::kFree || !kept.item->active() ||
             glm::distance(creature.position(), kept.item->position()) > kept.reach ||
             creature.engine().clock().now > kept.until;
    });
    if (over == kept_.end()) return nullptr;
    const Ref<SceneObject> left = over->item;
    kept_.erase(over);
    if (!left) return nullptr;
    std::erase_if(touching, [&](const Ref<SceneObject>& touched) { return !touched || touched == left; });
    // The body or the sight may touch it still, without seeing it: then the creature stays its toucher, as a contact
    // made it, and the sight that comes to see it offers it.
    if (auto* script = left->get<Script>();
        script && script->tempOBJ.get() == &creature && !inContact(creature, *left)) {
      script->tempOBJ = nullptr;
    }
    return left;
  }

 private:
  static bool inContact(const SceneObject& creature, const SceneObject& item) {
    return creature.engine().physics().inContact(creature, item) || inSightOf(creature, item);
  }

  struct Kept {
    Ref<SceneObject> item;
    // Units: the distance between the two middles as it was let go, and the slack.
    float reach = 0;
    // On the engine's clock, when its reach is over however near the creature stays.
    double until = 0;
  };
  // Each hand may let go in turn, so more than one thing can be kept within reach at once.
  std::vector<Kept> kept_;
};

}  // namespace zul
