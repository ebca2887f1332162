/*
 * Tests contacts, line casts and movement by placing simple shapes at chosen distances. Scripts on
 * the objects write each contact they are told of into one shared journal; a test moves something,
 * lets the game run briefly and compares the lines written since it last asked. Order matters in
 * most comparisons, because which side is told first is part of what is tested. Casts and
 * controller moves are instead checked directly by what they return or where the object ends up.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "support/bare_game.h"

namespace zul {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = Collider::Kind;
using Journal = std::vector<std::string>;

// Writes "coin+fish" when its coin meets a fish and "coin-fish" when they part. It is a script and
// has nothing to do with the collider kind of the same name. The journal is held by reference and
// has to outlive the script.
struct Feeler : Script {
  explicit Feeler(Journal& lines) : journal(lines) {}

  void onContactEnter(SceneObject& other) override {
    journal.push_back(object().name + "+" + other.name);
    // Switching off the collider from inside the callback checks that the other side is still told
    // of a contact already under way.
    if (shy) object().get<Collider>()->setEnabled(false);
  }
  void onContactLeave(SceneObject& other) override { journal.push_back(object().name + "-" + other.name); }

  Journal& journal;
  bool shy = false;
};

struct PhysicsTest : testing::Test {
  SceneObject& thing(const std::string& name, Vec3 position, Collider::Shape shape, Kind kind) {
    return game.make(name, position, [&](SceneObject& object) {
      object.add<Collider>(shape, kind);
      object.add<Feeler>(journal);
    });
  }
  SceneObject& fish(Vec3 position) {
    return game.make("fish", position, [&](SceneObject& object) {
      object.add<CharacterController>(0.5f);
      object.add<Feeler>(journal);
    });
  }
  Journal heard() {
    game.run(0.05);
    // Taking the lines leaves the journal empty, so each call returns just what happened since the
    // one before.
    return std::exchange(journal, {});
  }

  // Declared before the game so that it is destroyed after it, since the scripts in the game refer
  // to it.
  Journal journal;
  BareGame game;
};

TEST_F(PhysicsTest, ContactsNeedATriggerAndTellItsSideFirst) {
  SceneObject& swimmer = fish({0, 0, 0});
  // The wall's underside is at y 0.1, well inside the fish's radius of 0.5, so they do overlap and
  // the silence comes from neither being a trigger.
  thing("wall", {0, 0.6f, 0}, Collider::box(Vec3(1)), Kind::Solid);
  EXPECT_THAT(heard(), IsEmpty());

  thing("coin", {5, 0, 0}, Collider::sphere(0.5f), Kind::Trigger).get<Feeler>()->shy = true;
  // The centres are now 0.8 apart and the radii add up to 1. The coin is told first although the
  // fish was made first.
  swimmer.setPosition({4.2f, 0, 0});
  EXPECT_THAT(heard(), ElementsAre("coin+fish", "fish+coin"));
  // The coin switched its collider off when touched, which ended the contact, so moving away has
  // nothing left to report.
  swimmer.setPosition({9, 0, 0});
  EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(PhysicsTest, ObjectsWithManyCollidersMakeOneContactAndNoneWithWhatTheyCarry) {
  game.make("table", {}, [&](SceneObject& table) {
    // The box covers x from -2 to 0 and the cylinder from 0 to 2, so together they form one long
    // table. It has no script, which is why no line starts with its name.
    table.add<Collider>(Collider::box(Vec3(2), {-1, 0, 0}), Kind::Trigger);
    table.add<Collider>(Collider::cylinder(1, 2, {1, 0, 0}), Kind::Trigger);
  });
  SceneObject& swimmer = fish({-1.5f, 0, 0});
  // The blade spans y from 0.5 to 59.5, so its lower end dips into the table, whose top is at y 1,
  // right where the fish carries it.
  SceneObject& sword = thing("sword", {-1.5f, 30, 0}, Collider::box({0.1f, 59, 0.1f}, {0, 0, 0}), Kind::Trigger);
  sword.setParent(&swimmer);
  EXPECT_THAT(heard(), ElementsAre("fish+table", "sword+table"));
  // This goes from the box to the cylinder. Contacts counted by collider would report a leave and
  // an enter here.
  swimmer.setPosition({1.5f, 0, 0});
  EXPECT_THAT(heard(), IsEmpty());
  swimmer.setPosition({3, 0, 0});
  EXPECT_THAT(heard(), ElementsAre("fish-table", "sword-table"));
}

TEST_F(PhysicsTest, GrowingOrWakingStartsAContactAndHidingEndsItSilently) {
  SceneObject& mine = thing("mine", {}, Collider::sphere(0.8f), Kind::Trigger);
  thing("rope", {2.5f, 0, 0}, Collider::box(Vec3(1)), Kind::Trigger);
  EXPECT_THAT(heard(), IsEmpty());
  // The rope's near side is at x 2, out of reach for a radius of 0.8 but not for 2.5.
  mine.get<Collider>()->setRadius(2.5f);
  EXPECT_THAT(heard(), ElementsAre("mine+rope", "rope+mine"));
  mine.setActive(false);
  EXPECT_THAT(heard(), IsEmpty());
  mine.setActive(true);
  EXPECT_THAT(heard(), ElementsAre("mine+rope", "rope+mine"));
}

TEST_F(PhysicsTest, AReachTouchesControllersOnly) {
  // All three shapes overlap one another, so the missing pearl lines come from its kind and not
  // from distance.
  thing("pearl", {0, 0, 0}, Collider::sphere(1), Kind::Reach);
  const SceneObject& rope = thing("rope", {0, 0, 0.3f}, Collider::sphere(1), Kind::Trigger);
  thing("rock", {0, 0, -1}, Collider::box(Vec3(1)), Kind::Solid);
  EXPECT_THAT(heard(), ElementsAre("rope+rock", "rock+rope")) << "a reach touches neither triggers nor other solids";
  // The fish is 1.4 from the pearl and about 1.43 from the rope, both within the summed radii of
  // 1.5, but clear of the rock.
  fish({0, 1.4f, 0});
  EXPECT_THAT(heard(), testing::UnorderedElementsAre("pearl+fish", "fish+pearl", "rope+fish", "fish+rope"));
  // The line enters the pearl at x 0.95 and the rope at x 0.8, so a visible pearl would be hit
  // first. The rock begins at z -0.5 and is not in the way.
  EXPECT_EQ(game.engine.physics().lineCast({3, 0, -0.3f}, {-3, 0, -0.3f}), &rope) << "nor does a line cast see a reach";
}

// A swimmer's feeler meets a thing's reach as their boxes meet, however they are turned, and touches nothing else.
TEST_F(PhysicsTest, AFeelerTouchesReachesOnly) {
  thing("pearl", {0, 0, 0}, Collider::box(Vec3(0.4f)), Kind::Reach);
  thing("rope", {0, 3, 0}, Collider::box(Vec3(1)), Kind::Trigger);
  thing("rock", {0, -3, 0}, Collider::box(Vec3(1)), Kind::Solid);
  // Its box is centred 0.5 behind its position and is 3 long, so it covers z from 0.5 to 3.5,
  // while the pearl ends at 0.2.
  SceneObject& eel = thing("eel", {0, 0, 2.5f}, Collider::box({0.4f, 0.4f, 3}, {0, 0, -0.5f}), Kind::Feeler);
  thing("hand", {3, 0, 0}, Collider::box(Vec3(1)), Kind::Feeler);
  EXPECT_THAT(heard(), IsEmpty()) << "its tail ends 0.3 short of the pearl";
  // The tail now reaches z -0.1, inside the pearl.
  eel.setPosition({0, 0, 1.9f});
  EXPECT_THAT(heard(), ElementsAre("pearl+eel", "eel+pearl")) << "the reach's side first";
  eel.setRotation(turnAbout(kUp, 90));
  EXPECT_THAT(heard(), ElementsAre("pearl-eel", "eel-pearl")) << "turned, it lies across in front of the pearl";
  eel.setPosition({1.5f, 3, 0});
  EXPECT_THAT(heard(), IsEmpty()) << "a feeler touches no trigger";
  eel.setPosition({1.5f, -3, 0});
  EXPECT_THAT(heard(), IsEmpty()) << "nor a solid";
  eel.setPosition({3, 0, 0.5f});
  EXPECT_THAT(heard(), IsEmpty()) << "nor another feeler";
  // This line runs through both the hand and the eel.
  EXPECT_EQ(game.engine.physics().lineCast({3, 0, -3}, {3, 0, 3}), nullptr) << "nor does a line cast see one";
}

TEST_F(PhysicsTest, ALineCastHitsTriggersButNotWhatItStartsIn) {
  SceneObject& hunter = fish({0, 0, 0});
  SceneObject& den = thing("den", {0, 0, 5}, Collider::sphere(1), Kind::Trigger);
  Physics& physics = game.engine.physics();
  // The start lies inside the hunter, which is therefore passed over. No frame runs in this test,
  // so the casts have to see new positions at once.
  EXPECT_EQ(physics.lineCast({0, 0, -0.2f}, {0, 0, 9}), &den);
  EXPECT_EQ(physics.lineCast({0, 0, 5}, {0, 0, 0}), &hunter);
  EXPECT_EQ(physics.lineCast({0, 0, 5}, {0, 0, 0}, true), &hunter) << "a controller is solid";
  SceneObject& wall = thing("wall", {0, 0, 7}, Collider::box({4, 4, 0.2f}), Kind::Solid);
  // With the last argument true the den is skipped, although it is nearer than the wall.
  EXPECT_EQ(physics.lineCast({0, 0, -0.2f}, {0, 0, 9}, true), &wall);
  den.setPosition({3, 0, 5});
  // The wall is 4 wide and now covers x from 1 to 5, so the line at x 0 misses it.
  wall.setPosition({3, 0, 7});
  EXPECT_EQ(physics.lineCast({0, 0, 0}, {0, 0, 9}), nullptr);
}

// Solids, triggers and controllers are kept apart, and a cast must still stop at whichever comes first. A wall cast
// passes through the swimmer.
TEST_F(PhysicsTest, ALineCastStopsAtTheFirstOfSolidsTriggersAndControllers) {
  SceneObject& wall = thing("wall", {}, Collider::box({4, 4, 0.2f}), Kind::Solid);
  SceneObject& den = thing("den", {}, Collider::sphere(1), Kind::Trigger);
  SceneObject& prey = fish({});
  struct Row {
    float wall, den, prey;
    const SceneObject* first;
    const SceneObject* firstSolid;
  };
  // In the fourth row the den at 3 comes first, the prey at 6 is the first solid, and the wall
  // cast goes on to the wall at 9. Places are 3 apart, more than the sizes of the shapes could
  // upset.
  for (const Row& row : {Row{3, 6, 9, &wall, &wall}, Row{6, 3, 9, &den, &wall}, Row{6, 9, 3, &prey, &prey},
                         Row{9, 3, 6, &den, &prey}, Row{3, 9, 6, &wall, &wall}}) {
    wall.setPosition({0, 0, row.wall});
    den.setPosition({0, 0, row.den});
    prey.setPosition({0, 0, row.prey});
    EXPECT_EQ(game.engine.physics().lineCast({0, 0, 0}, {0, 0, 12}), row.first) << row.wall << row.den << row.prey;
    EXPECT_EQ(game.engine.physics().lineCast({0, 0, 0}, {0, 0, 12}, true), row.firstSolid) << row.wall << row.den;
    EXPECT_EQ(game.engine.physics().wallCast({0, 0, 0}, {0, 0, 12}), &wall) << row.wall << row.prey;
  }
}

TEST_F(PhysicsTest, AControllerSlidesAlongAThinWallAtAnySpeed) {
  thing("wall", {0, 0, 2}, Collider::box({40, 10, 0.1f}), Kind::Solid);
  SceneObject& swimmer = fish({0, 0, 0});
  auto& controller = *swimmer.get<CharacterController>();
  game.engine.frame(0.1);
  controller.move({6, 0, 6});
  // The wall's face is at z 1.95 and the radius is 0.5, hence 1.45. The full move would end far
  // behind the thin wall, so checking the end point alone would miss it, and the sideways part has
  // to survive whole.
  EXPECT_LT(glm::distance(swimmer.position(), Vec3(6, 0, 1.45f)), 1e-3f);
  controller.move({1, 0, 1});
  // Velocity comes from the distance really covered: 1 along x in a frame of 0.1 is 10, and the
  // blocked z adds nothing.
  EXPECT_LT(glm::distance(controller.velocity(), Vec3(10, 0, 0)), 1e-2f);
}

TEST_F(PhysicsTest, ARigidBodySinksSlowlyToRestUnlessKinematic) {
  thing("floor", {0, -1, 0}, Collider::box({400, 2, 400}), Kind::Solid);
  const auto coin = [&](bool kinematic) -> SceneObject& {
    return game.make("coin", {0, 6, 0}, [&](SceneObject& object) {
      object.add<Collider>(Collider::sphere(0.3f), Kind::Solid);
      auto& body = object.add<RigidBody>();
      body.gravity = 1;
      body.drag = 0.8f;
      body.kinematic = kinematic;
    });
  };
  const SceneObject& sinking = coin(false);
  const SceneObject& held = coin(true);
  game.run(15);
  // The floor's top is at y 0, so a coin at rest has its centre one radius above it.
  EXPECT_NEAR(sinking.position().y, 0.3f, 0.05f);
  EXPECT_EQ(held.position().y, 6);
}

}  // namespace
}  // namespace zul
