/*
 * Checks how objects, scripts, routines, timers and clips behave over simulated time. The tests
 * make objects in a small game, mostly move its clock on with frame or run, and then look at the
 * scene or at what Probe and Sleeper left in the fixture's journal and wakings.
 */
#include <gmock/gmock.h>

#include "engine/scene/animation.h"
#include "support/bare_game.h"

namespace zul {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

struct Probe : Script {
  explicit Probe(Journal& lines) : journal(lines) {}

  void onCreate() override { journal.push_back("create " + object().name); }
  void onEnable() override { journal.emplace_back("enable"); }
  void onFirstFrame() override { journal.emplace_back("first"); }
  void onPhysicsStep() override { journal.emplace_back("physics"); }
  void onFrame() override { journal.emplace_back("frame"); }
  void onLateFrame() override { journal.emplace_back("late"); }

  Journal& journal;
};

struct Sleeper : Script {
  Routine nap(double duration, int* wakings) {
    co_await seconds(duration);
    ++*wakings;
  }
  Routine follow(RoutineHandle other, int* wakings) {
    co_await other;
    ++*wakings;
  }
};

struct SceneTest : testing::Test {
  Sleeper& sleeper() {
    return *game.make("sleeper", {}, [](SceneObject& object) { object.add<Sleeper>(); }).get<Sleeper>();
  }

  // Declared before the game and so destroyed after it, since scripts hold a reference to the
  // journal and routines a pointer to wakings.
  Journal journal;
  int wakings = 0;
  BareGame game;
  Scene& scene = game.engine.scene();
};

TEST_F(SceneTest, MomentsComeInOrderAndASwitchedOffScriptKeepsOnlyItsRoutines) {
  const Template& recipe = game.engine.templates().add("Crab", [&](SceneObject& crab) { crab.add<Probe>(journal); });
  Probe& probe = *scene.create(recipe).get<Probe>();
  EXPECT_THAT(journal, ElementsAre("create Crab(Clone)", "enable"));

  journal.clear();
  probe.repeat(0.02, 0.02, [&] { journal.emplace_back("timer"); });
  game.engine.frame(0.021);
  EXPECT_THAT(journal, ElementsAre("first", "physics", "frame", "timer", "late"));

  journal.clear();
  probe.setEnabled(false);
  // The timer is due again at 0.04 and this frame ends at 0.042, so it runs although the script is
  // off.
  game.engine.frame(0.021);
  probe.setEnabled(true);
  game.engine.frame(0.001);
  EXPECT_THAT(journal, ElementsAre("timer", "enable", "frame", "late"));
}

TEST_F(SceneTest, ALongStallIsNotCaughtUp) {
  game.make("probe", {}, [&](SceneObject& object) { object.add<Probe>(journal); });
  game.engine.frame(30);
  EXPECT_EQ(std::ranges::count(journal, "physics"), 16);
}

TEST_F(SceneTest, ADestroyedObjectIsGoneAtOnceAndItsHandleNeverFindsItsSuccessor) {
  const Ref<SceneObject> parent = game.make("parent", {1, 0, 0}, [](SceneObject& object) { object.addChild("child"); });
  const Ref<SceneObject> child = scene.find("child");
  parent->destroy();
  EXPECT_FALSE(parent || child || scene.find("child"));
  EXPECT_EQ(child->position(), Vec3(1, 0, 0));

  game.run(0.1);
  // New objects may take over the storage of the destroyed ones, and the old handles must not come
  // to life with them.
  game.make("a");
  game.make("b");
  EXPECT_FALSE(parent || child);
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndKeepTheirWorldPoseWhenAdopted) {
  SceneObject& fish = game.make("fish", {5, 0, 0});
  SceneObject& sword = game.make("sword", {5, 0, 2});
  fish.setLocalScale(Vec3(2));
  sword.setParent(&fish);
  // Under a scale of 2 the world offset (0, 0, 2) is kept as a local (0, 0, 1), and the scale as
  // 0.5.
  EXPECT_TRUE(same(sword.position(), {5, 0, 2}));
  EXPECT_TRUE(same(sword.scale(), Vec3(1)));

  fish.setRotation(fromEuler({0, 90, 0}));
  EXPECT_TRUE(same(sword.position(), {7, 0, 0}));
  fish.setActive(false);
  EXPECT_EQ(scene.find("sword"), nullptr);
  sword.setParent(nullptr);
  EXPECT_EQ(scene.find("sword"), &sword);
}

TEST_F(SceneTest, TheLastSceneRequestWinsAndOnlyKeptObjectsSurvive) {
  for (const char* name : {"a", "b"}) game.engine.addScene(name, [=](Scene& loading) { loading.add(name); });
  game.make("music").keepAcrossScenes();
  game.make("gate");
  game.engine.loadScene("a");
  game.engine.loadScene("b");
  // A request waits for the next frame, so the gate is still there and a second request can
  // replace the first.
  EXPECT_TRUE(scene.find("gate"));
  game.engine.frame(0.01);
  EXPECT_TRUE(scene.find("music") && scene.find("b"));
  EXPECT_FALSE(scene.find("gate") || scene.find("a"));
}

TEST_F(SceneTest, AWaitingRoutineEndsWithItsObjectOrItsScript) {
  const std::map<std::string, std::function<void(Sleeper&, Sleeper&)>> endings = {
      {"host destroyed", [](Sleeper& host, Sleeper&) { host.object().destroy(); }},
      {"author destroyed", [](Sleeper&, Sleeper& author) { author.object().destroy(); }},
      {"host hidden for a moment",
       [](Sleeper& host, Sleeper&) {
         host.object().setActive(false);
         host.object().setActive(true);
       }},
  };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    Sleeper& host = sleeper();
    Sleeper& author = sleeper();
    Sleeper& bystander = sleeper();
    int followers = 0;
    // The host runs the nap, a routine of the author, and the bystander reports its end. So
    // followers must rise soon after the ending, while wakings stays 0 after 1.6 s, well past the
    // nap's 1 s.
    bystander.start(bystander.follow(host.start(author.nap(1, &wakings)), &followers));
    game.run(0.5);
    end(host, author);
    game.run(0.1);
    EXPECT_EQ(followers, 1);
    game.run(1);
    EXPECT_EQ(wakings, 0);
  }
}

TEST_F(SceneTest, RoutinesWakeOnTimeAndAwaitingAFinishedOneResumes) {
  Sleeper& host = sleeper();
  Sleeper& author = sleeper();
  const RoutineHandle nap = host.start(author.nap(0.1f, &wakings));
  host.start(host.follow(nap, &wakings));
  author.object().setActive(false);
  game.run(5 * BareGame::kFrame);
  EXPECT_EQ(wakings, 0);
  // 0.1f is a little more than 0.1 as a double, yet the nap must end in this sixth frame, and its
  // follower wakes in the same one.
  game.run(BareGame::kFrame);
  EXPECT_EQ(wakings, 2);
  host.start(host.follow(nap, &wakings));
  EXPECT_EQ(wakings, 3);
}

TEST_F(SceneTest, ATimerDoesNotDriftAndCanBeStopped) {
  // Runs at 1, 1.11 and so on to 1 + 100 * 0.11 = 12, which makes 101 by 12.05; periods counted
  // from late frames would give fewer.
  RoutineHandle timer = sleeper().repeat(1, 0.11, [&] { ++wakings; });
  game.run(12.05);
  EXPECT_EQ(wakings, 101);
  timer.stop();
  game.run(1);
  EXPECT_EQ(wakings, 101);
}

TEST_F(SceneTest, ClipsPlayAtTheirSpeedAndCrossFadeWithoutAJump) {
  SceneObject& lid = game.make("lid", {}, [](SceneObject& object) {
    const auto slide = [&](float from, float to) {
      return AnimationTrack{object, AnimationTrack::Channel::Position, {{0, {from, 0, 0}}, {1, {to, 0, 0}}}};
    };
    object.add<Animation>().clips = {{"open", 1, false, {slide(0, 4)}}, {"shut", 1, false, {slide(-9, -9)}}};
  });
  lid.get<Animation>()->setSpeed("open", 2);
  game.run(0.25);
  EXPECT_NEAR(lid.position().x, 2, 1e-3);

  lid.get<Animation>()->crossFade("shut", 0.5f);
  game.run(0.25);
  // Half way through the fade, x is midway between -9 and the 2 where the lid stood when it began:
  // (2 - 9) / 2 = -3.5. Had the old clip run on to 4, it would be -2.5.
  EXPECT_NEAR(lid.position().x, -3.5, 1e-2);
  game.run(0.3);
  EXPECT_NEAR(lid.position().x, -9, 1e-3);
}

}  // namespace
}  // namespace zul
