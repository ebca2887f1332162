#pragma once

#include <gmock/gmock.h>

#include "game/world/trigger_object.h"
#include "support/match.h"

namespace zul {

// A host and a guest in an empty sea, on a line with some delay.
struct WorldTest : testing::Test {
  static constexpr float kFloor = -1.5f;
  // A creature at this height touches whatever lies on the floor.
  static constexpr float kLow = -0.8f;
  static constexpr double kActionLock = 1.3;

  WorldTest() {
    world.frameTime = 1.0 / 30;
    world.network.conditions.delay = 0.04;
    awaitAnnouncements(world);
    clearSea(host);
    placeCreature(host, {-40, 10, -40});
    placeCreature(guest, {-40, 10, 40});
  }

  // Swims straight ahead until the condition holds.
  void swimUntil(TestGame& game, const std::function<bool()>& condition) {
    game.setAxis(Axis::Vertical, 0.5f);
    EXPECT_TRUE(world.runUntil(condition));
    game.setAxis(Axis::Vertical, 0);
    world.run(0.1);
  }
  // Comes at the place along +z until the action is offered.
  void approach(TestGame& game, Vec3 place, const char* action) {
    placeCreature(game, {place.x, kLow, place.z - 7});
    swimUntil(game, [&] { return game.control(action) != nullptr; });
  }
  void pickUp(TestGame& game, const SceneObject& item) {
    approach(game, item.position(), "pickup");
    game.press(Button::A);
    world.run(kActionLock);
  }
  void drop(TestGame& game) {
    game.press(Button::B);
    world.run(kActionLock);
  }

  static TriggerObject& itemOn(TestGame& game, const SceneObject& original) {
    return *copyOn(game, original)->get<TriggerObject>();
  }
  static std::vector<std::string> pickupsOn(TestGame& game) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& item : game.scene().findAllTagged(kPickupTag)) names.push_back(item->name);
    return names;
  }

  TestWorld world;
  TestGame& host = hostMatch(world);
  TestGame& guest = joinMatch(host);
};

}  // namespace zul
