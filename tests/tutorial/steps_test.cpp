#include "engine/audio/audio.h"
#include "engine/gui/screen_element.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "game/player/save_and_load.h"
#include "game/tutorial/tutorial_trigger_object.h"
#include "tutorial/tutorial_fixture.h"

namespace zul {
namespace {

TEST_F(Tutorial, PlayedToItsEndItIsMarkedDoneAndKeepsTheInvertedControls) {
  game.tap("Invert X: 0");
  game.press(Button::Left);
  EXPECT_TRUE(game.control("Invert X: 1") && game.control("Invert Y: 1"));
  game.press(Button::Left);
  game.press(Button::Right);
  playUntil(kCoins);
  EXPECT_EQ(state.pagesFound, 1);
  EXPECT_GE(state.expCurrent, 1);
  EXPECT_EQ(state.healthAmount, 100);
  EXPECT_EQ(state.energyAmount, 100);
  EXPECT_EQ(state.tutorial, 0);

  state.inverty = 1;
  ASSERT_TRUE(playTutorial(game));
  EXPECT_EQ(game.engine.sceneName(), "-Menu");
  EXPECT_TRUE(state.showGUI);
  state = {};
  game.open("-Startup");
  EXPECT_NE(state.tutorial, 0);
  EXPECT_EQ(state.inverty, 1);
}

TEST_F(Tutorial, TheArrowOpensAfterEachStepsWaitOrOnlyForItsDeed) {
  // 0 for a deed.
  for (const double wait : {4, 5, 0, 0, 3, 0, 0, 3}) {
    const int task = pupil().taskNo;
    // Where no prop is seen close, so that A can only go on; then back.
    const Pose pose = creature().pose();
    placeAt({0, 10, 0});
    world.run(wait > 0 ? wait - 0.6 : 6);
    game.feed(PadButtonEvent{Button::A});
    world.run(0.1);
    EXPECT_FALSE(arrowOpen()) << task;
    EXPECT_EQ(pupil().taskNo, task);
    world.run(0.6);
    EXPECT_EQ(arrowOpen(), wait > 0) << task;
    creature().setPose(pose);
    world.run(0.5);
    if (task != kCoins) playUntil(task + 1);
  }
}

TEST_F(Tutorial, TheMetersShowAWoundThatHealsAndAHungerThatSlows) {
  world.run(3);
  EXPECT_EQ(pupil().energyAmount, 100);
  EXPECT_FALSE(game.control("symbolFin") || pupil().symbolEnergy->active());

  playUntil(kMeters);
  world.run(1);
  EXPECT_TRUE(game.control("symbolFin") && pupil().symbolEnergy->active() && pupil().hurtImage->running());
  EXPECT_EQ(game.engine.audio().timesPlayed("health3"), 1);

  playUntil(kEating);
  const auto swimsInASecond = [&] {
    placeAt({0, 8, 0});
    world.run(1);
    game.strike(Key{'w'}, {.held = 1, .after = world.frameTime});
    return creature().position().z;
  };
  EXPECT_NEAR(swimsInASecond(), 6, 0.2);
  world.run(20);
  EXPECT_NEAR(swimsInASecond(), 4, 0.2);
  EXPECT_FALSE(pupil().hurtImage->running());
  playUntil(kPages);
  EXPECT_NEAR(swimsInASecond(), 8, 0.2);
}

TEST_F(Tutorial, KeysSwimFromTheStartAndTheArenaHoldsTheCreature) {
  EXPECT_FALSE(game.shows("[W]"));
  game.strike(Key::Up, {.held = 0.5, .after = world.frameTime});
  game.strike(Key{'w'}, {.held = 8, .after = world.frameTime});
  EXPECT_TRUE(game.shows("[W]"));
  EXPECT_TRUE(same(creature().position(), {0, 12.99f, 22}));
  game.strike(Key{'a'}, {.held = 1, .after = world.frameTime});
  EXPECT_EQ(pupil().taskNo, kSwimming);
  EXPECT_LT(creature().forward().x, -0.5f);
  game.press(Button::Y);
  EXPECT_FALSE(game.shows("[W]"));
}

TEST_F(Tutorial, TheCreatureHasAMarkOnTheFloorBelowIt) {
  placeAt({4, -0.7f, 5});
  std::vector<const Decal*> marks;
  game.scene().forEachRunning<Decal>([&](const Decal& decal) { marks.push_back(&decal); });
  ASSERT_EQ(marks.size(), 1U);
  const Vec3 place = marks.front()->object().position();
  EXPECT_LT(glm::distance(Vec2(place.x, place.z), Vec2(4, 5)), 1e-3f);
  EXPECT_NEAR(place.y, -1.5f, 0.05f);
  EXPECT_GT(marks.front()->opacity, 0.4f);
}

TEST_F(Tutorial, PropsAppearInViewAndWithinReachWhereverTheCreatureIs) {
  const std::pair<Vec3, float> places[] = {{{0, 13, 0}, 200},  {{22, 0, 22}, 45}, {{-22, 13, 3}, 270},
                                           {{10, 6, -21}, 90}, {{0, -1, 9}, 0},   {{-5, 3, 5}, 130}};
  for (const auto& [position, heading] : places) {
    game.open("-Tutorial");
    playUntil(kMeters);
    placeAt(position, heading);
    playUntil(kEating);
    world.run(2);
    const SceneObject& camera = named("Camera");
    for (const SceneObject* prop : pupil().task2->children()) {
      const Vec3 seen = glm::inverse(camera.rotation()) * (prop->position() - camera.position());
      const float halfHeight = seen.z * std::tan(glm::radians(camera.get<Camera>()->fieldOfView / 2));
      // The step's panel covers the top quarter.
      EXPECT_LT(std::abs(seen.y), halfHeight / 2) << heading;
      EXPECT_LT(std::abs(seen.x), halfHeight) << heading;
      EXPECT_LT(glm::length(prop->position()), TutorialPlayers::kArenaEdge) << heading;
    }
    EXPECT_TRUE(playStep(game)) << heading;
  }
}

TEST_F(Tutorial, AReturningPlayerWithAFullBookAndAHighTideBehindThemGetsThrough) {
  state.pagesFound = StaticV::pagesMax;
  state.tideStatus = kHighTide;
  state.showGUI = false;
  game.open("-Tutorial");
  EXPECT_FALSE(state.highTide());
  playUntil(kCoins);
  EXPECT_EQ(state.pagesFound, StaticV::pagesMax);
}

TEST_F(Tutorial, SeaweedThatWasPutAwayIsNotOffered) {
  playUntil(kEating);
  touchOnly(*pupil().task2->children()[0]);
  game.press(Button::Y);
  touchOnly(*pupil().task2->children()[1]);
  EXPECT_TRUE(game.control("eat"));
  ASSERT_TRUE(goToNextStep(game));
  EXPECT_FALSE(game.control("eat"));
}

TEST_F(Tutorial, ACarriedCoralIsNoPartnerButOneDroppedFarAwayStillIs) {
  playUntil(kPages);
  const Ref<SceneObject> red = named("Coral Red");
  const Ref<SceneObject> orange = named("Coral Orange");
  touchOnly(*red, -kRight);
  game.press(Button::A);
  game.press(Button::R1);
  touchOnly(*orange);
  EXPECT_FALSE(game.control("craft"));
  game.press(Button::X);
  ASSERT_TRUE(red && orange);

  // With both slots full, only a drop helps.
  game.press(Button::A);
  ASSERT_TRUE(pupil().inventory.full());
  placeAt({15, 5, 15});
  game.press(Button::B);
  const Vec3 dropped = orange->position();
  game.press(Button::L1);
  placeAt({-15, 5, 15});
  game.press(Button::B);
  // Let go, it lies where it was held, at the creature's side.
  touchOnly(*red);
  game.press(Button::X);
  EXPECT_FALSE(red || orange);
  const SceneObject& page = named(TutorialTriggerObject::kPageName);
  EXPECT_TRUE(same(page.position(), dropped));

  EXPECT_FALSE(arrowOpen());
  touchOnly(page);
  game.press(Button::A);
  EXPECT_TRUE(arrowOpen());
  game.press(Button::B);
  touchOnly(page);
  game.tap("pickup");
  EXPECT_EQ(pupil().inventory.itemName(1), "Tutorial Page");
  EXPECT_EQ(state.pagesFound, 1);
}

TEST_F(Tutorial, FreeingAHandOffersWhatIsAlreadyTouched) {
  playUntil(kCrafting);
  touchOnly(named("Metal"));
  EXPECT_FALSE(game.control("pickup"));
  game.press(Button::R1);
  game.press(Button::A);
  EXPECT_EQ(pupil().inventory.itemName(2), "Metal");
}

// Two metals lie side by side. A creature that touches both and swims off one, still on the other, has the other on
// offer, whichever of the two it leaves.
TEST_F(Tutorial, WhatTheCreatureStillTouchesStaysOnOfferAsItLeavesANeighbour) {
  playUntil(kCrafting);
  game.press(Button::R1);
  const std::vector<SceneObject*> metals = pupil().task5->children();
  for (const float side : {1.0f, -1.0f}) {
    SCOPED_TRACE(side);
    metals[0]->setPose({{-0.9f, -1.5f, 0}, {}});
    metals[1]->setPose({{0.9f, -1.5f, 0}, {}});
    placeAt({0, 10, 0});
    placeAt({0, -0.5f, 0});
    ASSERT_TRUE(game.control("pickup"));
    placeAt({side * 1.4f, -0.5f, 0});
    EXPECT_TRUE(game.control("pickup"));
    game.press(Button::A);
    EXPECT_EQ(pupil().inventory.inHand().get(), metals[side > 0 ? 1 : 0]);
    game.press(Button::B);
  }
}

// A creature that touches a metal with its hand full is offered it as it lets go of what it holds, without swimming
// off and back.
TEST_F(Tutorial, WhatTheCreatureTouchesAsItLetsGoIsOfferedToTheEmptyHand) {
  playUntil(kCrafting);
  game.press(Button::R1);
  const std::vector<SceneObject*> metals = pupil().task5->children();
  touchOnly(*metals[0]);
  game.press(Button::A);
  ASSERT_EQ(pupil().inventory.inHand().get(), metals[0]);
  touchOnly(*metals[1]);
  EXPECT_FALSE(game.control("pickup")) << "the hand holds the other metal";
  game.press(Button::B);
  EXPECT_TRUE(game.control("pickup"));
  game.press(Button::A);
  EXPECT_EQ(pupil().inventory.inHand().get(), metals[1]);
}

// The metal let go against the other lies at the creature's side and clear of it, and the pair is crafted from where
// the creature let go, without swimming to it; swum away, the creature is offered it no more.
TEST_F(Tutorial, AMetalLetGoAgainstTheOtherIsCraftedFromWhereTheCreatureLetItGo) {
  letGoOneMetalAgainstTheOther();
  world.run(0.1);
  EXPECT_TRUE(game.control("craft"));

  const Vec3 letGoAt = creature().position();
  placeAt(letGoAt - kForward * 3.0f);
  EXPECT_FALSE(game.control("craft")) << "swum away";
  placeAt(letGoAt);
  EXPECT_FALSE(game.control("craft")) << "back where it let go, it no longer keeps it within reach";
}

// Left lying against the other, the metal stays within reach for a few seconds only; then the pair is crafted, as the
// step says, by swimming into them.
TEST_F(Tutorial, AMetalLetGoAgainstTheOtherAndLeftLyingLeavesTheReach) {
  const std::vector<SceneObject*> metals = letGoOneMetalAgainstTheOther();
  world.run(LetGoReach::kSeconds - 0.5);
  EXPECT_TRUE(game.control("craft")) << "just let go";
  world.run(1);
  EXPECT_FALSE(game.control("craft")) << "left lying";
  touchOnly(*metals[1]);
  EXPECT_TRUE(game.control("craft")) << "swum into";
}

// As in a match, what the player is about to take or craft stays whole, even where it stands between the camera and the
// creature, and thins out again like anything else once it is no longer offered.
TEST_F(Tutorial, TheCameraKeepsWholeWhatIsOffered) {
  playUntil(kCrafting);
  const Ref<SceneObject>& kept = named("Camera").get<Camera>()->keptWhole;
  const std::vector<SceneObject*> metals = pupil().task5->children();
  touchOnly(*metals[0]);
  ASSERT_FALSE(game.control("pickup")) << "the hand holds the page";
  EXPECT_FALSE(kept);
  game.press(Button::R1);
  ASSERT_TRUE(game.control("pickup"));
  EXPECT_EQ(kept.get(), metals[0]);
  game.press(Button::A);
  bringTo(*metals[1]);
  game.press(Button::B);
  world.run(0.1);
  ASSERT_TRUE(game.control("craft"));
  EXPECT_TRUE(kept.get() == metals[0] || kept.get() == metals[1]);
  placeAt({0, 10, 0});
  EXPECT_FALSE(game.control("craft"));
  EXPECT_FALSE(kept);
}

// As in a match, a press in the frame that the creature comes to touch a second metal takes the one that was shown.
TEST_F(Tutorial, APressTakesWhatWasShownAsTheCreatureTouchesSomethingElse) {
  playUntil(kCrafting);
  game.press(Button::R1);
  const std::vector<SceneObject*> metals = pupil().task5->children();
  touchOnly(*metals[0]);
  ASSERT_TRUE(game.control("pickup"));
  metals[1]->setPosition(creature().position() + kRight * 0.6f);
  game.feed(KeyEvent{Key{'e'}, true});
  world.step();
  ASSERT_EQ(pupil().inventory.inHand().get(), metals[0]);
  EXPECT_EQ(metals[1]->get<TutorialTriggerObject>()->tempOBJ.get(), &creature()) << "the second was not touched";
}

// As in a match, the creature is offered what the player sees it drawn over from behind and above, close by in depth,
// though it swims short of it and over it; not what lies far below.
TEST_F(Tutorial, WhatTheCreatureIsSeenOverIsOffered) {
  playUntil(kCrafting);
  game.press(Button::R1);
  const SceneObject& metal = *pupil().task5->children()[0];
  struct Place {
    const char* name;
    Vec3 offset;
    bool offered;
  };
  const Place kPlaces[] = {{"short of it and over it", {0, 2.6f, -2.6f}, true}, {"far above", {0, 6, -2.6f}, false}};
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.name);
    placeAt({0, 10, 0});
    placeAt(metal.position() + place.offset);
    world.run(1);
    EXPECT_EQ(game.control("pickup") != nullptr, place.offered);
  }
}

struct TutorialSword : Tutorial {
  // Up to the open arrow of the crafting step, with the creature at the new sword.
  TutorialSword() {
    const std::vector<SceneObject*> metals = letGoOneMetalAgainstTheOther();
    touchOnly(*metals[1]);
    game.press(Button::X);
  }
  SceneObject& sword() { return named(TutorialTriggerObject::kSwordName); }
  size_t coins() { return game.scene().findAllTagged(kSilverCoinTag).size(); }
};

TEST_F(TutorialSword, OnePressGoesOnOrPicksUpButNotBoth) {
  sword().setPose({{0, -1.5f, 0}, {}});
  touchOnly(sword());
  ASSERT_TRUE(arrowOpen() && game.control("pickup"));
  game.press(Button::A);
  EXPECT_EQ(pupil().taskNo, kSword);
  EXPECT_FALSE(pupil().inventory.inHand());
  game.press(Button::A);
  EXPECT_EQ(pupil().inventory.inHand().get(), &sword());
}

TEST_F(TutorialSword, LeftBehindItTurnsUpBeforeThePiranha) {
  placeAt({-10, 0, -10}, 45);
  ASSERT_TRUE(goToNextStep(game));
  EXPECT_LT(glm::distance(sword().position(), creature().position()), 5);
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(playStep(game));
}

TEST_F(TutorialSword, CarriedIntoTheNextStepItKnocksOutFiveCoinsThatWait) {
  game.tap("pickup");
  ASSERT_TRUE(goToNextStep(game));
  const Vec3 piranha = named("Piranha").position();
  const auto strike = [&] {
    placeAt({0, 12, 0});
    placeAt(piranha - Vec3(0, 0.5f, 3));
  };
  game.press(Button::L1);
  strike();
  EXPECT_EQ(coins(), 0) << "a sword that is put away does not cut";
  placeAt({0, 12, 0});
  game.press(Button::R1);
  for (size_t hits = 1; hits <= 7; ++hits) {
    strike();
    EXPECT_EQ(coins(), std::min<size_t>(hits, 5));
  }

  world.run(40);
  EXPECT_FALSE(arrowOpen());
  for (const Ref<SceneObject>& coin : game.scene().findAllTagged(kSilverCoinTag)) {
    EXPECT_TRUE(!coin || swimTo(game, coin->position(), 1));
  }
  EXPECT_EQ(state.expCurrent, 5);
  EXPECT_TRUE(arrowOpen());
}

}  // namespace
}  // namespace zul
