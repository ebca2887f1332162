/*
 * Lets single pieces of scenery run in a bare game and reads what became of them. Each test builds
 * its objects with game.make, whose callback attaches and fills the components. It then runs a set
 * number of frames or seconds and looks at the rotation, material, children or goal that the
 * component drives.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/render/texture.h"
#include "game/world/decoration.h"
#include "game/world/enemy_dummy.h"
#include "support/bare_game.h"

namespace zul {
namespace {

TEST(Scenery, ASpinnerTurnsOneStepAFrame) {
  BareGame game;
  const SceneObject& fan = game.make("fan", {}, [](SceneObject& object) { object.add<RotateObject>().rotateY = true; });
  // 80 steps of 5 degrees make 400, a full turn and 40 more.
  game.run(80 * BareGame::kFrame);
  EXPECT_LT(angleBetween(fan.rotation(), turnAbout(kUp, 80 * 5)), 1);
}

TEST(Scenery, AProjectorCyclesItsFramesAlsoAfterBeingHidden) {
  BareGame game;
  Material light;
  const std::vector<const Texture*> frames = {picture(game.engine.assets(), "a"), picture(game.engine.assets(), "b")};
  SceneObject& caustics = game.make("caustics", {}, [&](SceneObject& object) {
    object.add<Projector>().material = &light;
    object.add<AnimatedProjector>().frames = frames;
  });
  game.run(BareGame::kFrame);
  EXPECT_EQ(light.texture, frames[0]);
  caustics.setActive(false);
  caustics.setActive(true);
  // A change on every frame would come back to the same one of two pictures after two frames, so
  // this asks for a slower pace.
  for (const int next : {1, 0, 1}) {
    game.run(2 * BareGame::kFrame);
    EXPECT_EQ(light.texture, frames[next]);
  }
}

TEST(Scenery, ARandomSignShowsExactlyOneOfAllEight) {
  BareGame game;
  std::multiset<std::string> shown;
  for (int i = 0; i < 60; ++i) {
    const SceneObject& post = game.make("post", {}, [](SceneObject& object) {
      auto& signs = object.add<randomSign>().sign;
      for (size_t n = 0; n < signs.size(); ++n) {
        signs[n] = object.addChild(std::to_string(n));
        // The first sign starts visible; if it stayed so beside another choice, the count would
        // pass 60.
        signs[n]->setActive(n == 0);
      }
    });
    game.run(BareGame::kFrame);
    for (const SceneObject* sign : post.children()) {
      if (sign->active()) shown.insert(sign->name);
    }
  }
  EXPECT_EQ(shown.size(), 60);
  // With even odds, 60 posts miss one of the eight signs with a chance of about 8 * (7/8)^60, or
  // 0.3 percent.
  EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 8);
}

TEST(Scenery, ACreatureGoesRoundItsPointsWithoutTurningBack) {
  BareGame game;
  const Waypoints points = {game.make("a", {0, 0, 0}), game.make("b", {12, 0, 0}), game.make("c", {0, 0, 15})};
  const SceneObject& fish = game.make("fish", {}, [&](SceneObject& object) {
    object.add<CharacterController>(0.5f);
    auto& dummy = object.add<enemyDummy>();
    dummy.eye = object;
    dummy.route.waypointArray = points;
  });
  std::vector<int> goals;
  // Notes a goal only when it changes, so turning back would show as 1, 2, 1. A stuck creature
  // runs into the time limit and leaves too short a list.
  while (goals.size() < 6 && game.engine.clock().now < 60) {
    game.run(0.2);
    const int goal = fish.get<enemyDummy>()->route.waypointNumber;
    if (goals.empty() || goals.back() != goal) goals.push_back(goal);
  }
  EXPECT_THAT(goals, testing::ElementsAre(1, 2, 0, 1, 2, 0));
}

}  // namespace
}  // namespace zul
