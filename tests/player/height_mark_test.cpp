#include "game/player/height_mark.h"

#include <gtest/gtest.h>

#include "engine/render/decal.h"
#include "game/player/network_customisation.h"
#include "support/match.h"

namespace zul {
namespace {

constexpr float kFloor = -1.5f;

// The marks that a game draws.
std::vector<const Decal*> marksOf(TestGame& game) {
  std::vector<const Decal*> marks;
  game.scene().forEachRunning<Decal>([&](const Decal& decal) { marks.push_back(&decal); });
  return marks;
}

class HeightMarks : public testing::Test {
 protected:
  HeightMarks() { clearSea(host); }

  // The one mark that the host draws, under its creature there, or null.
  const Decal* markAt(Vec3 place) {
    placeCreature(host, place);
    const std::vector<const Decal*> marks = marksOf(host);
    EXPECT_LE(marks.size(), 1U);
    return marks.empty() ? nullptr : marks.front();
  }

  float creatureWidth() {
    float widest = 0;
    for (const Ref<Collider>& feeler : creatureOf(host).networkCustomisation->look.feelers) {
      widest = std::max(widest, feeler->shape().size.x);
    }
    return widest;
  }

  TestWorld world;
  TestGame& host = hostMatch(world);
};

// Close over a solid the mark lies straight below; further down its way leans ahead as the camera looks.
TEST_F(HeightMarks, LieOnTheSolidBelowTheCreatureAheadAsTheCameraLooksTheDeeperItIs) {
  // A slanted rock, and a bed that is solid to a height of 1.
  SceneObject* rock = nullptr;
  host.scene().build([&] {
    rock = &host.scene().add("Rock", {12, kFloor, 4});
    rock->setRotation(fromEuler({0, 30, 25}));
    rock->add<Collider>(Collider::box({4, 3, 4}), Collider::Kind::Solid);
  });
  spawn(host, "Bed", {-12, kFloor, 4});
  struct Case {
    const char* over;
    Vec3 creature;
    // A point of the solid's top, and its normal.
    Vec3 surfacePoint;
    Vec3 normal;
    // How far ahead of the creature the mark must lie; where negative, as far as the way down leans past its
    // straight start.
    float ahead;
  };
  constexpr float kArrival = 2;
  const Case cases[] = {
      {"the floor, close over it", {3, kFloor + 0.8f, 4}, {0, kFloor, 0}, kUp, 0},
      // 3.5 down, the first 1 of it straight.
      {"the floor, from the height of arrival", {3, kArrival, 4}, {0, kFloor, 0}, kUp, 2.5f},
      {"the rock", {12, 1.5f, 4}, rock->position() + rock->rotation() * kUp * 1.5f, rock->rotation() * kUp, -1},
      {"the bed", {-12, 1, 4}, {-12, kFloor + 1, 4}, kUp, -1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.over);
    const Decal* mark = markAt(test.creature);
    ASSERT_NE(mark, nullptr);
    const Vec3 place = mark->object().position();
    EXPECT_NEAR(glm::dot(place - test.surfacePoint, test.normal), HeightMark::kLift, 0.006f) << "on its top";
    EXPECT_LT(glm::distance(mark->object().rotation() * kUp, test.normal), 1e-3f) << "lying on it";

    Vec3 heading = hubOf(host).cameraObj->rotation() * kForward;
    heading = glm::normalize(Vec3(heading.x, 0, heading.z));
    const float depth = test.creature.y - (place.y - HeightMark::kLift * test.normal.y);
    const float ahead =
        test.ahead >= 0 ? test.ahead : std::max(depth - HeightMark::kStraight, 0.0f) * HeightMark::kLean;
    const Vec3 expected = test.creature + heading * ahead;
    EXPECT_LT(glm::length(Vec2(place.x, place.z) - Vec2(expected.x, expected.z)), 0.05f)
        << "below, " << ahead << " ahead as the camera looks";
  }
}

TEST_F(HeightMarks, AreFainterAndSmallerHigherUpAndGoneBeyondTheirDepth) {
  const float width = creatureWidth();
  float opacity = 1;
  float size = width;
  for (const float height : {-0.9f, 0.5f, 2.0f, 4.0f, 6.0f}) {
    SCOPED_TRACE(height);
    const Decal* mark = markAt({0, height, 0});
    ASSERT_NE(mark, nullptr);
    EXPECT_LT(mark->opacity, opacity);
    EXPECT_LT(mark->size.x, size);
    EXPECT_GT(mark->size.x, width * 0.7f);
    opacity = mark->opacity;
    size = mark->size.x;
  }
  EXPECT_GT(markAt({0, -0.9f, 0})->opacity, 0.5f) << "dark close to the floor";
  EXPECT_GT(markAt({0, 2, 0})->opacity, 0.4f) << "clear at the height of arrival";
  EXPECT_EQ(markAt({0, kFloor + HeightMark::kDeepest + 0.1f, 0}), nullptr);
}

TEST_F(HeightMarks, OnlyOnesOwnCreatureHasOne) {
  TestGame& guest = joinMatch(host);
  awaitAnnouncements(world);
  placeCreature(guest, {2, 0, 0});
  placeCreature(host, {-2, 0, 0});
  for (TestGame* game : {&host, &guest}) {
    const std::vector<const Decal*> marks = marksOf(*game);
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_TRUE(marks.front()->object().isBelow(creatureOf(*game).object()));
  }
}

TEST_F(HeightMarks, AreGoneWhileTheSunCastsShadowsAndWhileTheCreatureIsDefeated) {
  StaticV& state = host.state();
  state.shadows = 1;
  hubOf(host).setGraphics();
  EXPECT_EQ(markAt({0, 0, 0}), nullptr);
  state.shadows = 0;
  hubOf(host).setGraphics();
  EXPECT_NE(markAt({0, 0, 0}), nullptr);

  state.healthAmount = 0;
  world.run(1);
  EXPECT_TRUE(marksOf(host).empty());
  world.run(3);
  host.press(Button::A);
  EXPECT_NE(markAt({0, 0, 0}), nullptr) << "and back after the respawn";
}

}  // namespace
}  // namespace zul
