/*
 * Feeds pad axes, touches and state values into a hosted match, steps the simulated clock and
 * reads the result off the player's creature, camera, sounds and animation. The Swimming fixture
 * hosts the match and holds references into it, so an input set in a test reaches the creature
 * with the next step of the world. Tests outside the fixture set up what they need themselves,
 * from four linked games to a bare one. Axes and touches last until they are let go, so loops
 * release them where the next case must start from rest.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/gui/screen_element.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/animation.h"
#include "game/ingame/joystick.h"
#include "game/player/appearance.h"
#include "game/player/network_customisation.h"
#include "game/player/rotation_constraint.h"
#include "support/bare_game.h"
#include "support/match.h"

namespace zul {
namespace {

// The member order matters: world must exist before hostMatch builds a game in it, and hub,
// creature and body are then taken from that game in turn.
class Swimming : public testing::Test {
 protected:
  Swimming() {
    clearSea(game);
    world.run(0.5);
    placeCreature(game, kStart);
  }

  // Yaw and pitch since the start, the nose going up.
  Vec2 turned() {
    // The remainder folds an angle into -180 to 180, so a yaw of 350 reads as -10. Nose up is a
    // negative turn about x, hence the sign: 345 gives -15, returned as 15.
    const Vec3 angles = toEuler(body.rotation());
    return {std::remainder(angles.y, 360.0f), -std::remainder(angles.x, 360.0f)};
  }

  const Vec3 kStart{0, 5, 0};
  TestWorld world;
  TestGame& game = hostMatch(world);
  pauseMenu& hub = hubOf(game);
  NetworkPlayers& creature = creatureOf(game);
  SceneObject& body = creature.object();
};

TEST_F(Swimming, EnergyAndPerkSetTheSpeedAndTheMeter) {
  const struct {
    float energy;
    int perk;
    float push;
    float speed;
    int segments;
  } cases[] = {{60, kNoPerk, 1, 8, 3},     {59.9f, kNoPerk, 1, 6, 2},  {10, kNoPerk, 1, 4, 1},
               {0, kNoPerk, 1, 3, 0},      {100, kNoPerk, -1, -3, 3},  {100, kBlueFin, 1, 9, 3},
               {100, kBlueFin, -1, -3, 3}, {24, kShark, -1, -2.5f, 1}, {24, kShark, 1, 4, 1}};
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "energy " << row.energy << ", perk " << row.perk << ", push " << row.push);
    game.state().perk = row.perk;
    game.setAxis(Axis::Vertical, row.push);
    // Energy drains as the world runs, so it is written again before each step. Otherwise a row at
    // exactly 60 could slip into the band below.
    for (int frame = 0; frame < 3; ++frame) {
      game.state().energyAmount = row.energy;
      world.step();
    }
    EXPECT_NEAR(creature.velocity.z, row.speed, 0.01f);
    EXPECT_EQ(std::ranges::count_if(hub.symbolEnergyBar, [](const auto& bar) { return bar->enabled(); }), row.segments);
  }
}

TEST_F(Swimming, TheMoveStickSpeedsUpWithItsPushAndOverrulesThePad) {
  // The pad pulls backwards throughout, so any forward speed below can only come from the stick.
  game.setAxis(Axis::Vertical, -1);
  // The dead zone makes a push of 0.55 read as a half.
  const std::pair<Vec2, Vec3> cases[] = {
      {{0, 0.55f}, {0, 0, 2}}, {{0.55f, 1}, {4, 0, 8}}, {{0, -1}, {0, 0, -3}}, {{1, 0.55f}, {0, 0, 0}}};
  for (const auto& [push, velocity] : cases) {
    holdStick(game, 0, *hub.moveJoystick, push);
    world.step();
    EXPECT_LT(glm::distance(creature.velocity, velocity), 0.01f) << push.x << ' ' << push.y;
    game.feed(TouchEvent{0, TouchPhase::Ended});
    world.step();
  }
  // With the finger gone the pad, still held back, takes over again.
  world.run(0.4);
  EXPECT_NEAR(creature.velocity.z, -3, 0.01f);
}

TEST_F(Swimming, PadAndStickTurnTheSameWayAndBothInvert) {
  for (const int inverted : {0, 1}) {
    game.state().invertx = game.state().inverty = inverted;
    // The full turning rates are 115 degrees a second in yaw and 75 in pitch, so 0.2 seconds give
    // 23 and 15, or both negative when inverted.
    const Vec2 expected = Vec2(115, 75) * 0.2f * (inverted ? -1.0f : 1.0f);

    placeCreature(game, kStart);
    game.setAxis(Axis::RightH, 1);
    // The pad's vertical axis runs against the stick's: -1 here and +1 on the stick below both
    // raise the nose.
    game.setAxis(Axis::RightV, -1);
    world.run(0.2);
    EXPECT_LT(glm::distance(turned(), expected), 1.5f) << "pad, inverted " << inverted;
    game.feed(FocusLostEvent{});
    world.step();

    holdStick(game, 0, *hub.rotateJoystick, {1, 1});
    // The pose is levelled only once the stick is held, so neither the pad's turn nor any made
    // while taking hold counts towards the measured 0.2 seconds.
    body.setRotation({});
    world.run(0.2);
    EXPECT_LT(glm::distance(turned(), expected), 0.1f) << "stick, inverted " << inverted;
    game.feed(FocusLostEvent{});
    world.run(0.5);
  }
}

// Five seconds at 75 degrees a second would be 375 degrees, a full loop if nothing stopped the
// pitch. At three frames a second one step alone is worth 25 degrees, so the limit must also hold
// against large steps.
TEST_F(Swimming, NeverRollsOrLoopsOverEvenAtThreeFramesASecond) {
  for (const double frameTime : {1.0 / 60, 1.0 / 3}) {
    world.frameTime = frameTime;
    for (const Vec2& push : {Vec2(0, 1), Vec2(1, 1), Vec2(0, -1), Vec2(-0.4f, -1)}) {
      game.setAxis(Axis::RightH, push.x);
      game.setAxis(Axis::RightV, push.y);
      const auto askew = [&] {
        // The height of the turned up vector is the cosine of the pitch: 0.5 at 60 degrees, with
        // 0.49 leaving room for rounding. The right vector leaves the horizontal only when the
        // body rolls.
        return (body.rotation() * kUp).y < 0.49f || std::abs((body.rotation() * kRight).y) > 0.01f;
      };
      EXPECT_FALSE(world.runUntil(askew, 5)) << "frame time " << frameTime << ", push " << push.x << ' ' << push.y;
    }
  }
}

TEST_F(Swimming, BothSticksAndAButtonWorkAtOnce) {
  spawn(game, "Pearl", kStart);
  game.tap("pickup");
  world.run(1);
  holdStick(game, 0, *hub.moveJoystick, {0, 1});
  holdStick(game, 1, *hub.rotateJoystick, {1, 0});
  game.tap("drop");
  EXPECT_FALSE(creature.inventory.inHand());
  // The length is compared because the second finger keeps turning the creature, and the velocity
  // turns with it.
  EXPECT_NEAR(glm::length(creature.velocity), 8, 0.01f);
  EXPECT_GT(turned().x, 35);
}

TEST_F(Swimming, SticksFollowAResizeAndStayClearOfTheButtons) {
  spawn(game, "Pearl", kStart);
  for (const Vec2& screen : {Vec2(2400, 1080), Vec2(1024, 768), Vec2(480, 320)}) {
    game.feed(ResizeEvent{screen});
    world.run(0.5);
    for (const Ref<Joystick>& stick : {hub.moveJoystick, hub.rotateJoystick}) {
      const Rect knob = stick->object().get<ScreenPicture>()->rect;
      EXPECT_TRUE(knob.x > 0 && knob.y > 0 && knob.x + knob.width < screen.x);
      // The picture's rect counts y from the opposite edge of the screen to the drawn controls, so
      // y is flipped before the two are compared.
      const Vec2 centre(knob.centre().x, screen.y - knob.centre().y);
      for (const DrawnControl& control : game.engine.gui().drawn()) {
        // This is the distance from the knob's centre to the control's edges on each axis,
        // negative inside. For a button 100 wide whose centre is 120 away it is 70, which clears a
        // knob up to 140 wide.
        const Vec2 gap =
            glm::abs(control.rect.centre() - centre) - Vec2(control.rect.width, control.rect.height) / 2.0f;
        EXPECT_TRUE(control.kind != ControlKind::Button || std::max(gap.x, gap.y) > knob.width / 2) << control.style;
      }
      // The stick stretches what lies beyond its dead zone: 0.55 reads as 0.5, while 0.05 falls
      // inside it and reads as exactly 0.
      holdStick(game, 0, *stick, {0.55f, 0.05f});
      EXPECT_NEAR(stick->position.x, 0.5f, 1e-3f);
      EXPECT_EQ(stick->position.y, 0);
      game.feed(FocusLostEvent{});
      world.step();
    }
  }
}

TEST_F(Swimming, AFingerHoldsOneStickAtATimeAndNoneUnderAPage) {
  holdStick(game, 0, *hub.moveJoystick, {0, 3});
  // A pull three times too far is cut to the stick's full length.
  EXPECT_EQ(hub.moveJoystick->position, Vec2(0, 1));
  game.feed(TouchEvent{0, TouchPhase::Moved, hub.rotateJoystick->object().get<ScreenPicture>()->rect.centre()});
  world.run(0.5);
  // Landing on a stick counts as a tap, so a zero after half a second shows that the count has
  // lapsed and the passing finger has not landed here again.
  EXPECT_EQ(hub.moveJoystick->tapCount, 0);
  EXPECT_TRUE(hub.rotateJoystick->IsFingerDown());

  holdStick(game, 1, *hub.moveJoystick, {0, 1});
  game.press(Button::L2);
  EXPECT_EQ(creature.velocity, Vec3(0));
}

// The limits are 47, 97 and 197 from the middle for S, M and L, and -0.9 to 13 in height. An
// unknown size leaves the position as it is.
TEST_F(Swimming, StaysInsideTheMap) {
  const struct {
    const char* size;
    Vec3 pushedTo;
    Vec3 endsAt;
  } cases[] = {{"S", {50, 20, -50}, {47, 13, -47}},
               {"M", {50, -0.95f, 100}, {50, -0.9f, 97}},
               {"L", {-300, 5, 150}, {-197, 5, 150}},
               {"?", {300, 5, 0}, {300, 5, 0}}};
  for (const auto& row : cases) {
    game.state().MapSize = row.size;
    body.setPosition(row.pushedTo);
    world.step();
    EXPECT_TRUE(same(body.position(), row.endsAt)) << row.size;
  }
}

TEST_F(Swimming, SurfacingSplashesOncePerDiveOnEveryPeer) {
  TestGame& guest = joinMatch(game);
  // Returns the guest's running total, not the splashes of this call alone.
  const auto splashesAfter = [&](std::initializer_list<float> heights) {
    for (const float height : heights) placeCreature(game, {0, height, 0});
    return guest.engine.audio().timesPlayed("splash");
  };
  EXPECT_EQ(splashesAfter({12.7f}), 0);
  // Reaching 12.8 splashes, but sinking to 12 does not arm the next splash, so bobbing between 12
  // and 13 stays at one. Only the dive to 11.7 below makes the next rise count.
  EXPECT_EQ(splashesAfter({12.8f, 12, 13, 12, 13}), 1);
  EXPECT_EQ(splashesAfter({11.7f, 13}), 2);
  EXPECT_EQ(game.engine.audio().timesPlayed("splash"), 2);
}

TEST_F(Swimming, TheCameraEasesInBehindAndTheViewWidensWithSpeed) {
  const SceneObject& camera = *hub.cameraObj;
  world.run(4);
  body.setRotation(turnAbout(kUp, -90));
  world.step();
  // One frame covers a twentieth of the way: 4.5 of the 90 degrees, which reads as 355.5.
  EXPECT_NEAR(toEuler(camera.rotation()).y, 360 - 4.5f, 0.1f);

  game.setAxis(Axis::Vertical, 1);
  world.run(4);
  // Turned by -90 the creature faces along -x, so five behind and three above it is (5, 3, 0).
  EXPECT_LT(glm::distance(camera.position(), body.position() + Vec3(5, 3, 0)), 0.01f);
  EXPECT_GT(glm::dot(camera.forward(), glm::normalize(body.position() - camera.position())), 0.9999f);
  EXPECT_NEAR(camera.get<Camera>()->fieldOfView, 90, 1);
  EXPECT_EQ(game.engine.graphics().fogDensity, 0.02f);

  placeCreature(game, {0, 12, 0});
  world.run(2);
  EXPECT_EQ(game.engine.graphics().fogDensity, 0.05f);
}

// A creature pressed nose down into the floor keeps the part of its speed that lies along it, as against a wall: it
// neither stalls nor bounces, its ball holds it at the lowest height, and the other peers see it glide there too.
TEST(Diving, ACreatureSwimmingIntoTheFloorGlidesAlongItWithThePartOfItsSpeedAlongIt) {
  constexpr float kLowest = -0.9f;
  constexpr float kSpeed = 8;
  constexpr int kKinds[] = {1, 5, 4, 15};  // piranha, turtle, manta, eel
  TestWorld world;
  std::vector<TestGame*> games;
  for (const int kind : kKinds) {
    TestGame& game = world.addGame();
    game.state().character = kind;
    // The list is still empty for the first game, which therefore hosts. The others join it, so
    // the push_back must come after this line.
    games.empty() ? startHosting(game) : startJoining(game, *games.front());
    enterMatch(game);
    games.push_back(&game);
  }
  awaitAnnouncements(world);
  clearSea(*games.front());

  // At 60 the dive is held against the limit, as the dive key or a stick pushed down all the way leaves it.
  const struct {
    float pitch;
    bool diveHeld;
  } cases[] = {{0, false}, {30, false}, {45, false}, {60, true}};
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << row.pitch);
    for (size_t i = 0; i < games.size(); ++i) {
      creatureOf(*games[i]).object().setPose(
          {{10.0f * static_cast<float>(i), kLowest, 0}, turnAbout(kRight, row.pitch)});
      games[i]->setAxis(Axis::Vertical, 1);
      games[i]->setAxis(Axis::RightV, row.diveHeld ? 1.0f : 0.0f);
    }
    world.run(0.5);
    std::vector<float> starts;
    for (TestGame* game : games) starts.push_back(creatureOf(*game).object().position().z);
    float highest = kLowest;
    float lowest = kLowest;
    float steepest = 0;
    // One second, at the world's 60 frames a second.
    for (int frame = 0; frame < 60; ++frame) {
      world.step();
      for (size_t i = 0; i < games.size(); ++i) {
        // Each creature is also watched through the next game's copy, the last one through the
        // first game's, so a bounce that only a peer sees counts too.
        SceneObject& seen = creatureOn(*games[(i + 1) % games.size()], *games[i])->object();
        for (const SceneObject* body : {&creatureOf(*games[i]).object(), &seen}) {
          highest = std::max(highest, body->position().y);
          lowest = std::min(lowest, body->position().y);
        }
        steepest = std::max(steepest, std::remainder(toEuler(creatureOf(*games[i]).object().rotation()).x, 360.0f));
      }
    }
    for (size_t i = 0; i < games.size(); ++i) {
      const float along = creatureOf(*games[i]).object().position().z - starts[i];
      // Over one second the distance equals the speed: 8 times the cosine gives 8, 6.93, 5.66 and
      // 4 for the four pitches.
      EXPECT_NEAR(along, kSpeed * std::cos(glm::radians(row.pitch)), 0.05f) << "creature " << kKinds[i];
    }
    EXPECT_LT(highest - lowest, 0.01f) << "bounced off the floor";
    EXPECT_LE(steepest, row.pitch + 0.01f);
    for (TestGame* game : games) releasePad(*game);
    world.run(0.3);
  }
}

// Each creature's own pace of its swim animation, written out apart from the game's table: creatures 1 to 17.
constexpr std::array<float, 17> kSwimFactors = {1.7f, 1.7f, 1.4f, 1.4f, 0.8f, 1.7f, 1.6f, 1.6f, 1.2f,
                                                10,   0.6f, 2,    1,    1.4f, 1,    2,    2.2f};

TEST(CreatureModels, EachCreatureSwimsAtItsOwnPaceAndAnUnknownOneAsTheFirst) {
  for (int character = -1; character <= 19; ++character) {
    const float expected = character >= 1 && character <= 17 ? kSwimFactors[character - 1] : kSwimFactors[0];
    EXPECT_EQ(kAniSpeed.at(creatureNumber(character) - 1), expected) << "creature " << character;
  }
}

// Moving and resting have factors of their own, with band edges at 60, 25 and 10. The creature's
// pace multiplies them: 1.7 * 2.9 = 4.93 at full energy and full push.
TEST_F(Swimming, TheSwimAnimationRunsAtTheCreaturesPaceTimesItsEnergyBand) {
  ASSERT_EQ(creature.charNo, 1);
  const struct {
    float energy;
    float push;
    float factor;
  } cases[] = {{100, 1, 2.9f}, {60, 1, 2.9f},   {59.99f, 1, 2.2f}, {25, 1, 2.2f},  {24.9f, 1, 1.7f},
               {10, 1, 1.7f},  {9.9f, 1, 1.1f}, {0, 1, 1.1f},      {100, 0, 1.1f}, {59, 0, 0.7f},
               {24, 0, 0.5f},  {5, 0, 0.3f},    {0, 0, 0.3f}};
  const auto& clips = creature.networkCustomisation->look.character(1).get<Animation>()->clips;
  const auto swim = std::ranges::find(clips, "swim", &AnimationClip::name);
  // Stops the test before an iterator past the end is read.
  ASSERT_NE(swim, clips.end());
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "energy " << row.energy << ", push " << row.push);
    game.setAxis(Axis::Vertical, row.push);
    for (int frame = 0; frame < 3; ++frame) {
      game.state().energyAmount = row.energy;
      world.step();
    }
    EXPECT_NEAR(swim->speed, kSwimFactors[0] * row.factor, 1e-4f);
  }
}

TEST(Joystick, ATouchPadReadsTheTravelFromWhereTheFingerLanded) {
  BareGame game;
  Joystick* stick = nullptr;
  game.make("pad", {}, [&](SceneObject& object) {
    object.add<ScreenPicture>();
    stick = &object.add<Joystick>();
    stick->touchPad = true;
    stick->touchZone = {0, 0, 200, 100};
  });
  const auto touch = [&](TouchPhase phase, Vec2 point) {
    game.engine.input().feed(TouchEvent{0, phase, point});
    game.run(BareGame::kFrame);
  };
  touch(TouchPhase::Began, {20, 80});
  touch(TouchPhase::Moved, {300, 55});
  // Travel is measured in halves of the zone: 280 / 100 is cut to 1, and -25 / 50 gives -0.5.
  EXPECT_EQ(stick->position, Vec2(1, -0.5f));
  touch(TouchPhase::Ended, {300, 55});
  EXPECT_EQ(stick->position, Vec2(0));
  touch(TouchPhase::Began, {190, 10});
  EXPECT_EQ(stick->tapCount, 2);
}

TEST(RotationConstraint, SetsAnAngleBackToTheNearerEndOfARangeAroundItsStart) {
  BareGame game;
  SceneObject& object = game.make("limited", {}, [](SceneObject& limited) {
    limited.setRotation(turnAbout(kUp, 10));
    limited.add<RotationConstraint>(ConstraintAxis::Y, -30, 30);
  });
  // The constraint needs frames at the starting turn of 10 before that is changed, since its range
  // is measured from there.
  game.run(0.1);
  // Around a start of 10 the range is -20 to 40, so -50 goes to -20, read as 340. At 190 both ends
  // are 150 degrees away, and the lower one is expected.
  for (const auto& [asked, kept] : {std::pair{20, 20}, {40, 40}, {55, 40}, {-50, 340}, {190, 340}}) {
    object.setRotation(fromEuler({15, asked, 25}));
    game.run(0.1);
    EXPECT_LT(glm::distance(toEuler(object.rotation()), Vec3(15, kept, 25)), 0.01f) << asked;
  }
}

}  // namespace
}  // namespace zul
