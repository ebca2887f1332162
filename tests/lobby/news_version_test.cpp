/*
 * Drives the page that shows the news and asks a web service whether this version may play. The
 * bar-separated reply fills the address fields of the game's state and settles the status line,
 * the way on and the offer to play offline. A test scripts the web or prepares a server first,
 * then accepts the terms, which sends the check, and lets the world's clock run while replies are
 * pending. A check left unanswered is given up and the retry goes to the backup service, so the
 * first request's reply can still arrive during or after the second.
 */
#include <gmock/gmock.h>

#include "engine/render/texture.h"
#include "support/test_services.h"

namespace zul {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr const char* kError = "Error, check your internet connection.";

struct NewsVersionTest : testing::Test {
  // Stands first, because the two references below are initialised from it.
  OnlineWorld world;
  TestGame& game = world.addPlayer("Ann");
  ScriptedWeb& web = OnlineWorld::webOf(game);
};

TEST_F(NewsVersionTest, TheDefaultServicesLetThisBuildPlayAndNameNoModerator) {
  game.open("-NewsVersion");
  // Comes at once after opening, so it must leave the terms standing.
  game.press(Button::A);
  EXPECT_TRUE(game.shows("By clicking next you agree to")) << "the terms must be up for a second";

  goOnline(game);
  EXPECT_EQ(web.requests.back().url, "http://main.test/gameScripts/checksZUL.php?");
  EXPECT_THAT(web.requests.back().form, ElementsAre(Pair("game", "vetra"), Pair("deviceModel", "Desktop"),
                                                    Pair("uniqueID", game.engine.deviceId()), Pair("name", "Ann")));
  EXPECT_EQ(game.state().news, Announcement().news);
  EXPECT_EQ(game.state().bossIP, "");
}

TEST(NewsVersion, TheReplyDecidesWhereThePlayerMayGo) {
  const struct {
    // The fields are version, server address, ban, news and three further addresses; an eighth
    // does no harm. This build counts as 3.43, so 3.4 makes it newer and 3.5 makes it old. Having
    // just three fields, or a version such as inf or 3,43, rejects the whole reply and leaves
    // serverIP empty, while an empty version still hands over its address but opens neither way
    // on.
    const char* reply;
    const char* status;
    bool next;
    bool offline;
    const char* serverIP;
  } cases[] = {
      {"3.43|m|no|Hi", "Version OK", true, false, "m"},
      {"3.4||||||", "Newer than offical release", true, false, ""},
      {"3.5|m|no|Hi|p|t|b|more", "Old version", false, true, "m"},
      {"3.43|m|yes please|Hi", "You are banned!", false, true, "m"},
      {"|m|no|Hi", "Checking..", false, false, "m"},
      {"3.43|m|no", kError, false, true, ""},
      {"inf|m|no|Hi", kError, false, true, ""},
      {"3,43|m|no|Hi", kError, false, true, ""},
      {"", kError, false, true, ""},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.reply);
    OnlineWorld world;
    TestGame& game = world.addPlayer("Ann");
    OnlineWorld::webOf(game).answerWith(expected.reply);
    acceptTerms(game);
    EXPECT_TRUE(game.shows(expected.status));
    EXPECT_EQ(game.control("buttonRight") != nullptr, expected.next);
    EXPECT_EQ(game.shows("Play Offline ?"), expected.offline);
    EXPECT_EQ(game.state().serverIP, expected.serverIP);
  }
}

TEST_F(NewsVersionTest, TheReplyFillsInTheNewsAndTheAddresses) {
  web.answerWith("3.43|master|no|Fresh fish|boss|tester|spare");
  acceptTerms(game);
  const StaticV& state = game.state();
  EXPECT_THAT((std::array{state.serverIP, state.bossIP, state.connectionTester, state.serverBIP}),
              ElementsAre("master", "boss", "tester", "spare"));
  EXPECT_TRUE(game.shows("Fresh fish"));
}

TEST_F(NewsVersionTest, ASilentServiceTimesOutAndTheRetryAsksTheBackup) {
  std::optional<HttpReply> fromMain;
  // An empty optional leaves a request pending. fromMain is captured by reference, so the test can
  // settle the first request long after it was sent.
  web.answer = [&](const HttpRequest& request) {
    return request.url.starts_with(world.settings.mainHost) ? fromMain : world.backup.answer(request);
  };
  acceptTerms(game);
  world.run(9);
  EXPECT_TRUE(game.shows("Checking.."));
  // Nine seconds are still within the limit, and the tenth ends the wait.
  world.run(1);
  EXPECT_TRUE(game.shows(kError));

  game.tap("restart");
  EXPECT_TRUE(game.shows("Version OK"));
  fromMain = HttpReply{.error = "timed out"};
  world.run(1);
  game.press(Button::A);
  EXPECT_EQ(game.engine.sceneName(), "-List") << "the first request's late failure must not block the way";
}

TEST_F(NewsVersionTest, AFailedRetryTakesNothingFromTheFirstChecksLateSuccess) {
  bool mainAnswers = false;
  std::optional<HttpReply> fromBackup;
  web.answer = [&](const HttpRequest& request) {
    const bool toMain = request.url.starts_with(world.settings.mainHost);
    return toMain ? (mainAnswers ? world.main.answer(request) : std::nullopt) : fromBackup;
  };
  acceptTerms(game);
  world.run(10);
  ASSERT_TRUE(game.shows(kError));

  game.tap("restart");
  // The first check succeeds while the retry is still pending, and the retry fails half a second
  // later. The success has to stand.
  mainAnswers = true;
  world.run(0.5);
  fromBackup = HttpReply{.error = "timed out"};
  world.run(0.5);
  EXPECT_TRUE(game.shows("Version OK"));
  game.press(Button::A);
  EXPECT_EQ(game.engine.sceneName(), "-List");
}

TEST_F(NewsVersionTest, ACheaterIsBannedReportsItselfAndIsNotCheckedAgain) {
  world.main.records.addCheater(game.engine.deviceId());
  acceptTerms(game);
  EXPECT_TRUE(game.shows("You are banned!"));
  EXPECT_NE(game.state().fullBan, 0);
  EXPECT_TRUE(world.runUntil([&] { return game.state().sentCheat == 1; }));

  // Cleared so that the list below holds just what the second acceptance sends: the picture's
  // request and no new check, as the ban is already in the state.
  web.requests.clear();
  acceptTerms(game);
  EXPECT_THAT(web.requests, ElementsAre(testing::Field(&HttpRequest::url, testing::EndsWith("news/newsZUL.png"))));
  game.tap("Play Offline ?");
  EXPECT_TRUE(game.shows("Your are banned."));
}

TEST_F(NewsVersionTest, ACheatReportFallsBackToTheBackup) {
  // Kept so that the world's services can return once the scripted ban has been read. The last bar
  // in that reply matters, since it makes the fourth field without which the reply would be
  // rejected.
  const auto services = web.answer;
  web.answerWith("3.43||yes|");
  acceptTerms(game);
  world.main.stop();
  web.answer = services;
  // sentCheat becomes 1 when the main service takes the report and 2 when the backup does.
  EXPECT_TRUE(world.runUntil([&] { return game.state().sentCheat == 2; }, 30));
  EXPECT_TRUE(world.backup.records.isCheater(game.engine.deviceId()));
}

TEST_F(NewsVersionTest, OnlyASoundPictureReplacesTheNewsPicture) {
  const Texture& shown = *picture(game.engine.assets(), "menu/news");
  const std::string sound = encodePng(Image(4, 2));
  for (const std::string& served : {sound.substr(0, 40), encodePng(Image(Image::kLongestSide + 1, 1)), sound}) {
    // Judges the picture of the pass before: revision 0 in the third pass shows that both the one
    // cut off after 40 bytes and the one a pixel too long were turned away.
    EXPECT_EQ(shown.revision(), 0U);
    world.backup.announcement.picture = served;
    game.open("-NewsVersion");
    world.run(0.1);
  }
  EXPECT_EQ(shown.pixels({})->width, 4);
}

}  // namespace
}  // namespace zul
