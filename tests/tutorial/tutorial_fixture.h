#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "game/tutorial/tutorial_trigger_object.h"
#include "game/world/item_state.h"
#include "support/harness_error.h"
#include "support/match.h"
#include "support/tutorial.h"

namespace zul {

struct Tutorial : testing::Test {
  using enum TutorialPlayers::Task;

  Tutorial() { game.open("-Tutorial"); }

  TutorialPlayers& pupil() { return pupilOf(game); }
  SceneObject& creature() { return pupil().object(); }
  bool arrowOpen() { return game.control("buttonRight") != nullptr; }

  void playUntil(int task) {
    while (pupil().taskNo < task) {
      if (!playStep(game)) harnessFail("a step could not be played");
    }
  }
  SceneObject& named(std::string_view name) {
    SceneObject* object = game.scene().find(name);
    if (!object) harnessFail("an object is missing");
    return *object;
  }
  void placeAt(Vec3 position, float heading = 0) {
    creature().setPose({position, turnAbout(kUp, heading)});
    world.run(0.1);
  }
  // Comes at it afresh, so that it is the last thing touched.
  void touchOnly(const SceneObject& object, Vec3 side = {}) {
    placeAt({0, 10, 0});
    placeAt(object.position() + kUp + side);
  }
  // Puts the creature where what it holds, let go, comes to rest on `target`.
  void bringTo(const SceneObject& target) {
    const Vec3 letGo = pupil().inventory.inHand()->get<TutorialTriggerObject>()->letGoPlace();
    placeAt(target.position() - creature().rotation() * letGo + kUp * ItemState::kSetDown);
  }
  // At the crafting step, takes up the first metal in the empty slot and lets it go against the other; the two.
  std::vector<SceneObject*> letGoOneMetalAgainstTheOther() {
    playUntil(kCrafting);
    game.press(Button::R1);
    std::vector<SceneObject*> metals = pupil().task5->children();
    touchOnly(*metals[0]);
    game.press(Button::A);
    bringTo(*metals[1]);
    game.press(Button::B);
    return metals;
  }

  TestWorld world;
  TestGame& game = world.addGame();
  StaticV& state = game.state();
};

}  // namespace zul
