/*
 * Repeats its checks on each of kMapTypes, in a newly hosted match every time. They work on the
 * children of "Scenery": host and guest must hold the same ones, dens and patrol points must be
 * clear of them, and a creature put inside one must get out.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/match.h"

namespace zul {
namespace {

using Placed = std::vector<std::pair<std::string, Vec3>>;

SceneObject& sceneryOf(TestGame& game) {
  return *game.scene().find("Scenery");
}

// Keeps the order of the children, so comparing two results demands equal order and exact
// positions too.
Placed childrenOf(const SceneObject& parent) {
  Placed placed;
  for (const SceneObject* child : parent.children()) placed.emplace_back(child->name, child->position());
  return placed;
}

class EveryMap : public testing::TestWithParam<std::string_view> {
 protected:
  TestWorld world;
  TestGame& host = hostMatch(world, {std::string(GetParam()), "M"});
};

TEST_P(EveryMap, PeersAgreeOnWhatIsSolid) {
  TestGame& guest = joinMatch(host);
  EXPECT_EQ(childrenOf(sceneryOf(host)), childrenOf(sceneryOf(guest)));

  const SceneObject& undergrowth = *sceneryOf(guest).findChild("Undergrowth");
  // Without this, an empty undergrowth would pass the loop below.
  EXPECT_GT(undergrowth.children().size(), 100U);
  for (const SceneObject* plant : undergrowth.children()) ASSERT_EQ(plant->get<Collider>(), nullptr) << plant->name;
}

TEST_P(EveryMap, NothingStandsInThePredatorsPlaces) {
  const SceneObject& scenery = sceneryOf(host);
  for (const char* tag : {kDenTag, kPatrolPointTag}) {
    for (const Ref<SceneObject>& place : host.scene().findAllTagged(tag)) {
      for (const Vec3& away : {kUp, kRight, -kRight, kForward, -kForward}) {
        const SceneObject* hit = host.engine.physics().lineCast(place->position() + away * 2.4f, place->position());
        // The message is built only on failure, when hit is not null.
        EXPECT_FALSE(hit && hit->isBelow(scenery)) << hit->name << " at a " << tag;
      }
    }
  }
}

// Creatures appear at a height of 2 and predators at any, with no regard for what stands there.
TEST_P(EveryMap, WhatAppearsInsideALandmarkSwimsFree) {
  clearSea(host);
  SceneObject& creature = creatureOf(host).object();
  std::set<std::string> tried;
  for (const SceneObject* landmark : sceneryOf(host).children()) {
    // Tries one landmark per name; those without a collider never enter the set.
    if (!landmark->get<Collider>() || !tried.insert(landmark->name).second) continue;
    const Vec3 inFirstSolid = landmark->position() + landmark->rotation() * landmark->get<Collider>()->shape().centre;
    for (const Vec3& start : {inFirstSolid, landmark->position() + kUp * 8.5f}) {
      creature.setPosition(start);
      // Unhindered, 80 steps of about 0.094 cover some 7.5, so the 5 asked for leaves room for
      // sliding along walls.
      for (int step = 0; step < 80; ++step) creature.get<CharacterController>()->move({0.08f, 0, 0.05f});
      EXPECT_GT(glm::distance(creature.position(), start), 5) << landmark->name;
    }
  }
  EXPECT_FALSE(tried.empty());
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap, testing::ValuesIn(kMapTypes),
                         [](const auto& map) { return std::string(map.param); });

}  // namespace
}  // namespace zul
