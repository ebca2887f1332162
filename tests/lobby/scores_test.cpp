/*
 * Plays the high score page against the test world's web service: listing scores, posting one,
 * being refused, and recovering from a failure. A test prepares the server's records or the
 * player's state first, then openScores passes the notice and brings up the list, and the press
 * after that tries to post.
 */
#include <gmock/gmock.h>

#include "support/test_services.h"

namespace zul {
namespace {

// A failed ASSERT in here ends just this helper, and the calling test goes on.
void openScores(TestGame& game) {
  game.open("-Scores");
  ASSERT_TRUE(game.shows("Only players rank 5 and up"));
  game.press(Button::A);
}

TEST(Scores, APostedScoreIsListedAndTheListIsKeptForTheRun) {
  OnlineWorld world;
  world.main.records.setScore("another device", {"Bob", 40});
  // The & and = would split a form field unless they are escaped on the way.
  TestGame& game = world.addPlayer("A&n=n");
  openScores(game);
  EXPECT_FALSE(game.control("A&n=n"));

  game.tap("buttonRight");
  EXPECT_TRUE(game.shows("Recently submitted!"));
  const size_t requests = OnlineWorld::webOf(game).requests.size();
  openScores(game);
  EXPECT_EQ(OnlineWorld::webOf(game).requests.size(), requests);
  ASSERT_TRUE(game.control("A&n=n") && game.control("Bob") && game.control("40"));
  EXPECT_LT(game.control("Bob")->rect.y, game.control("A&n=n")->rect.y);
  EXPECT_EQ(game.control("Bob")->rect.y, game.control("40")->rect.y);
}

TEST(Scores, SomePlayersMayNotPost) {
  const std::pair<void (*)(StaticV&), const char*> cases[] = {
      {[](StaticV& state) { state.tempMute = 1; }, "Banned or muted!"},
      {[](StaticV& state) { state.rank = 4; }, "Rank too low!"},
      {[](StaticV& state) { state.name = "enter name"; }, "You have no name!"},
  };
  for (const auto& [change, text] : cases) {
    OnlineWorld world;
    TestGame& game = world.addPlayer("Ann");
    change(game.state());
    openScores(game);
    game.press(Button::A);
    EXPECT_TRUE(game.shows(text)) << text;
    // The one request is the list's own: a refused post sends nothing, and a muted player does not
    // even ask for the list.
    EXPECT_EQ(OnlineWorld::webOf(game).requests.size(), game.state().muted() ? 0U : 1U) << text;
  }
}

TEST(Scores, FailuresAreShownAndCanBeTriedAgain) {
  OnlineWorld world;
  world.main.stop();
  TestGame& game = world.addPlayer("Ann");
  openScores(game);
  EXPECT_TRUE(game.shows("There was an error getting the high scores"));
  game.press(Button::A);
  EXPECT_TRUE(game.shows("There was an error submitting"));

  world.main.start();
  game.press(Button::A);
  EXPECT_TRUE(game.control("Ann"));
}

}  // namespace
}  // namespace zul
