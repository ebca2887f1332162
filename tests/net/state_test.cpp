#include "engine/net/messages.h"
#include "engine/net/state_stream.h"
#include "engine/physics/collider.h"
#include "game/player/state_buffer.h"
#include "small_match.h"

namespace zul {
namespace {

TEST(StateStream, APoseIsGoodToACentimetreAndHalfADegree) {
  Random random(3);
  for (int i = 0; i < 20000; ++i) {
    const bool onMap = i % 10 != 0;
    const float reach = onMap ? 300 : 5000;
    Pose sent{{random.real(-reach, reach), random.real(-20, 50), random.real(-reach, reach)},
              fromEuler({random.real(0, 360), random.real(0, 360), random.real(0, 360)})};
    StateStream out;
    out.position(sent.position);
    out.rotation(sent.rotation);
    Pose got;
    StateStream in(out.written(), 0, false);
    in.position(got.position);
    in.rotation(got.rotation);

    ASSERT_TRUE(in.received());
    ASSERT_LE(glm::distance(got.position, sent.position), 0.01f);
    ASSERT_LE(angleBetween(got.rotation, sent.rotation), 0.5f);
    ASSERT_TRUE(!onMap || out.written().size() == 10);
  }
}

// A host passes each state on to every client by pointing at it, and each must get the bytes that its message makes.
TEST(StatesView, IsWrittenAsTheMessageThatItShows) {
  const Bytes pose(10, 7);
  const Bytes longer(40, 200);
  const std::vector<StatesMessage> messages = {
      {1, false, {{IdentityId{3}, 5000, pose}}},
      {7, true, {{IdentityId{300000}, 1, longer}}},
      {2, false, {{IdentityId{4}, 90000, pose}, {IdentityId{5}, 89990, longer}, {IdentityId{6}, 1, Bytes{}}}},
  };
  for (const StatesMessage& message : messages) {
    std::vector<StatesView::Entry> entries;
    for (const auto& entry : message.entries) entries.push_back({entry.id, entry.time, entry.bytes});
    const Bytes written = encode(StatesView{message.levelPrefix, message.atRest, entries});
    EXPECT_EQ(written, encode(message)) << message.levelPrefix;
    EXPECT_EQ(encode(StatesView{message.levelPrefix, message.atRest, entries}, 1), written)
        << "whatever room it starts with";
  }
}

TEST(StateBuffer, ShowsATenthOfASecondAgoWithinWhatItHolds) {
  StateBuffer states(3);
  EXPECT_FALSE(states.poseAt(10));
  for (const float i : {-2.0f, -1.0f, 0.0f, 1.0f}) {
    states.store({.timestamp = 10 + i / 10, .pos = {i, 0, 0}, .rot = fromEuler({0, 40 * i, 0})});
  }
  for (const auto& [now, x] : {std::pair{10.15, 0.5f}, {10.025, -0.75f}, {10.4, 1.0f}, {9.0, -1.0f}}) {
    EXPECT_NEAR(states.poseAt(now)->position.x, x, 1e-4);
    EXPECT_LT(angleBetween(states.poseAt(now)->rotation, fromEuler({0, 40 * x, 0})), 0.1f);
  }
  EXPECT_EQ(states.inconsistentPairs(), 0);
  states.store({.timestamp = 10.05});
  EXPECT_EQ(states.inconsistentPairs(), 1);
}

class States : public SmallMatch {
 protected:
  static constexpr float kStep = 0.1f;

  // Moves the object steadily, and gives what the copy moved in each frame, as a share of the original's step.
  std::vector<float> swim(SceneObject& object, const SceneObject& copy, int frames) {
    std::vector<float> shares;
    for (int i = 0; i < frames; ++i) {
      const float before = copy.position().x;
      object.setPosition(object.position() + Vec3(kStep, 0, 0));
      step();
      shares.push_back((copy.position().x - before) / kStep);
    }
    return shares;
  }

  double bytesPerSecond(const Peer& receiver) {
    const std::uint64_t before = world.traffic(receiver.ip()).received;
    run(2);
    return static_cast<double>(world.traffic(receiver.ip()).received - before) / 2;
  }
};

TEST_F(States, ACopyFollowsATenthOfASecondBehindAndSetsOffWithoutALeap) {
  Peer& client = join();
  SceneObject& object = host.creature(0)->object();
  const SceneObject& copy = client.creature(0)->object();
  swim(object, copy, 30);
  run(5);
  EXPECT_THAT(swim(object, copy, 60), testing::Each(testing::AllOf(testing::Ge(0), testing::Le(1.2f))));
  EXPECT_NEAR(object.position().x - copy.position().x, kStep * 0.1 / kFrame, kStep);
}

TEST_F(States, ACopyMovesEvenlyOverALineSlowerThanTheBackTime) {
  world.conditions = {.delay = 0.15, .jitter = 0.02};
  Peer& swimmer = join();
  Peer& watcher = join();
  run(5);
  swim(swimmer.creature(1)->object(), watcher.creature(1)->object(), 120);
  const std::vector<float> shares = swim(swimmer.creature(1)->object(), watcher.creature(1)->object(), 600);
  EXPECT_LT(std::ranges::count_if(shares, [](float share) { return std::abs(share - 1) > 0.3f; }), 30);
  EXPECT_LT(std::ranges::max(shares), 1.5f);
}

TEST_F(States, TheLastStateBeforeRestOrHidingArrivesAndAJoinerGetsIt) {
  Peer& client = join();
  const Identity& rock = host.create("Rock");
  settle();
  EXPECT_EQ(rock.object().name + client.copyOf(rock)->name, "Rock(Clone)Rock");
  world.conditions = kBadLine;
  for (int round = 0; round < 12; ++round) {
    rock.object().setActive(true);
    swim(rock.object(), *client.copyOf(rock), 20);
    rock.object().setActive(round % 2 == 0);
    settle();
    ASSERT_NEAR(client.copyOf(rock)->position().x, rock.object().position().x, 0.01);
  }
  client.creature(1)->object().setPosition({0, 7, 0});
  settle();

  Peer& joiner = join();
  EXPECT_NEAR(joiner.copyOf(rock)->position().x, rock.object().position().x, 0.01);
  EXPECT_EQ(joiner.creature(1)->object().position(), Vec3(0, 7, 0));
  EXPECT_THAT(client.log, testing::IsEmpty());
}

TEST_F(States, TheSeldomScriptsApplyOnlyAtTheirMoments) {
  Peer& client = join();
  const Identity& statue = host.create("Statue", {-1, 0, 0});
  const Identity& buoy = host.create("Buoy", {-1, 0, 0});
  const struct {
    float movedTo;
    double wait;
    float statueAt;
    float buoyAt;
  } moments[] = {{-1, 1, -1, -1}, {1, 3, 1, -1}, {2, 2, 1, 2}, {3, 18, 1, 2}, {4, 2, 1, 4}};
  for (const auto& moment : moments) {
    for (const Identity* identity : {&statue, &buoy}) identity->object().setPosition({moment.movedTo, 0, 0});
    run(moment.wait);
    EXPECT_EQ(client.copyOf(statue)->position().x, moment.statueAt);
    EXPECT_EQ(client.copyOf(buoy)->position().x, moment.buoyAt);
  }
}

TEST_F(States, ARigidBodyCoastsForHalfASecondWhenItsStatesStop) {
  Peer& client = join();
  const Identity& ball = host.create("Ball");
  run(2);
  ball.object().get<RigidBody>()->velocity = {1, 0, 0};
  ball.object().get<RigidBody>()->angularVelocity = {0, glm::radians(100.0f), 0};
  ball.object().setPosition({10, 0, 0});
  const SceneObject& copy = *client.copyOf(ball);
  ASSERT_TRUE(runUntil([&] { return copy.position().x > 0; }));
  world.setUnplugged(host.ip(), true);

  run(0.4);
  EXPECT_NEAR(copy.position().x, 10.3, 0.03);
  EXPECT_NEAR(toEuler(copy.rotation()).y, 30, 3);
  EXPECT_EQ(copy.get<RigidBody>()->velocity, Vec3(1, 0, 0));
  run(2);
  EXPECT_NEAR(copy.position().x, 10.5, 0.03);
}

TEST_F(States, AFullMatchKeepsToItsTrafficBudget) {
  world.conditions.jitter = 0.04;
  for (int i = 0; i < 30; ++i) beginJoining();
  run(1);
  std::vector<SceneObject*> swimmers;
  for (int i = 0; i < 18; ++i) swimmers.push_back(&host.create("Rock").object());
  const Peer& watcher = join();
  for (const auto& peer : peers) swimmers.push_back(&peer->creature(peer->network().ownId())->object());

  beforeFrame = [&] {
    for (SceneObject* swimmer : swimmers) swimmer->setPosition(swimmer->position() + Vec3(kStep, 0, 0));
  };
  const double moving = bytesPerSecond(watcher);
  EXPECT_GT(moving, 49 * 18 * 10);
  EXPECT_LT(moving, 17000);
  beforeFrame = {};
  run(1);
  EXPECT_LT(bytesPerSecond(watcher), 200);
}

TEST_F(States, AJoinerCatchesUpOnAThousandObjectsInLittleSpace) {
  const Identity* last = nullptr;
  for (int i = 0; i < 1000; ++i) last = &host.create("Statue", {i / 4, 0, 0});
  Peer& joiner = join();
  EXPECT_TRUE(joiner.copyOf(*last));
  EXPECT_LT(world.traffic(joiner.ip()).received, 40000U);
}

}  // namespace
}  // namespace zul
