#pragma once

#include <string_view>

#include "game/world/item_state.h"
#include "game/world/items.h"

namespace zul {

// A pickup or food of the tutorial, which the creature handles directly. It has one craft result, and it remembers its
// partner even after the two have been moved apart.
class TutorialTriggerObject : public GameScript, public ItemState {
 public:
  enum Action : int { kEat = 1, kPickUp, kDrop };

  static constexpr std::string_view kPageName = itemRow(ItemId::TutorialPage).name;
  static constexpr std::string_view kSwordName = itemRow(ItemId::AtlantisSword).name;

  const Template* combinedOBJ1 = nullptr;

  void onFirstFrame() override;
  void onLateFrame() override { keepOutOfTheFloor(object()); }
  void onContactEnter(SceneObject& other) override;
  void onContactLeave(SceneObject& other) override;

  void action(Action ActionStatus);
  // Both must lie free: a carried partner is none.
  bool hasPartner() const;
  // Puts the result in the partner's place, and destroys both ingredients.
  void combineServer();

 private:
  void pickUp();
  void drop();
};

}  // namespace zul
