/*
 * Drives WebService directly through handle, with no socket, and checks its replies and what is
 * left in Records. Forms go in as raw url-encoded text, so callers of deviceForm and scoreForm
 * escape what needs it. Plain tests use post with no sender or time; the tests of limits pass a
 * table of Posts to expectAnswers, whose order and times matter, as each post builds on the ones
 * before.
 */
#include "services/web_service.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/text.h"
#include "services/options.h"

namespace zul {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kCheck = "/gameScripts/checksZUL.php";
constexpr const char* kCheat = "/gameScripts/cheatsubmit2.php";
constexpr const char* kScores = "/highScores/scoresZUL.php";

std::string deviceForm(const std::string& device) {
  return "game=vetra&deviceModel=PC&name=Ann&uniqueID=" + device;
}

std::string scoreForm(const std::string& name, const std::string& rank, const std::string& device = "d1") {
  return "name=" + name + "&rank=" + rank + "&uniqueID=" + device + "&deviceModel=PC";
}

struct WebServiceTest : testing::Test {
  std::string post(const char* path, const std::string& body) { return service.handle("POST", path, body).body; }

  // Must come before service, which is given it. The database is in memory, so each test starts
  // empty.
  Records records{":memory:"};
  WebService service{parseOptions(std::vector<std::string>{"--version", "3.5", "--master", "m", "--news", "Hi",
                                                           "--privileged", "p", "--backup-master", "b"})
                         .announcement,
                     records};
};

TEST_F(WebServiceTest, TheCheckFlagsOnlyTheDeviceThatReportedItself) {
  EXPECT_EQ(post(kCheat, deviceForm("d1")), "done");
  EXPECT_EQ(post(kCheat, deviceForm("d1")), "done");
  // Fields stand between bars, and the third is the flag: yes for a device that was reported, even
  // twice, no for another.
  EXPECT_EQ(post(kCheck, deviceForm("d1")), "3.5|m|yes|Hi|p|on|b");
  EXPECT_EQ(post(kCheck, deviceForm("d2")), "3.5|m|no|Hi|p|on|b");
}

TEST_F(WebServiceTest, ListsOneScoreForEachDeviceBestFirst) {
  EXPECT_EQ(post(kScores, scoreForm("Ann", "7", "d1")), "done");
  EXPECT_EQ(post(kScores, scoreForm("')%3B+DROP+TABLE+scores--", "999", "d2")), "done");
  EXPECT_EQ(post(kScores, scoreForm("Cy", "1", "d3")), "done");
  EXPECT_EQ(post(kScores, scoreForm("Zo%C3%AB", "12", "d1")), "done");

  EXPECT_EQ(post(kScores, "limit=20"), "'); DROP TABLE scores--\t999\nZoë\t12\nCy\t1\n");
  EXPECT_EQ(post(kScores, "limit=1"), "'); DROP TABLE scores--\t999\n");
}

TEST_F(WebServiceTest, RefusesBadRequestsAndChangesNothing) {
  // Some hold the words done or updated in the path or body, to show that a refusal does not echo
  // them. Others sit just past a bound, such as rank 0 and 1000 around 1 to 999. A tab or line
  // break in a name would add columns or rows to the list.
  const std::pair<const char*, std::string> requests[] = {
      {kScores, ""},
      {kScores, "name=Ann&rank=5&deviceModel=PC"},
      {kScores, scoreForm("Ann", "0")},
      {kScores, scoreForm("Ann", "1000")},
      {kScores, scoreForm("Ann", "done")},
      {kScores, scoreForm("Ann", "5", "")},
      {kScores, scoreForm("", "5")},
      {kScores, scoreForm("Ann%0ABob", "5")},
      {kScores, scoreForm("Ann%09999", "5")},
      {kScores, scoreForm("%FF", "5")},
      {kScores, scoreForm(std::string(33, 'a'), "5")},
      {kScores, scoreForm("Ann", "5") + "&rank=6"},
      {kScores, scoreForm("Ann", "5") + "&x=%4"},
      {kScores, scoreForm("Ann", "5") + "&x=" + std::string(WebService::kLargestBody, 'x')},
      {kScores, "limit=-1"},
      {kCheat, "uniqueID=d1"},
      {kCheck, "updated"},
      {"/../done", deviceForm("d1")},
      {"/news/newsZUL.png", ""},
  };
  for (const auto& [path, body] : requests) {
    const WebReply reply = service.handle("POST", path, body);
    EXPECT_EQ(reply.status / 100, 4) << path << " " << body;
    EXPECT_THAT(reply.body, AllOf(Not(HasSubstr("done")), Not(HasSubstr("updated"))));
  }
  EXPECT_EQ(post(kScores, "limit=20"), "");
  EXPECT_FALSE(records.isCheater("d1"));
}

constexpr std::int64_t kHour = 3600;

struct Post {
  const char* path;
  std::string body;
  Ip from;
  std::int64_t at;
  bool taken;
};

void expectAnswers(WebService& service, std::span<const Post> posts) {
  for (const Post& post : posts) {
    const WebReply reply = service.handle("POST", post.path, post.body, {post.from, post.at});
    EXPECT_EQ(reply.body == "done", post.taken) << &post - posts.data() << ": " << reply.body;
    if (!post.taken) {
      EXPECT_EQ(reply.status, 429);
    }
  }
}

TEST_F(WebServiceTest, AnAddressAddsOnlyAFewDevicesAnHour) {
  // Leaves one place, which c1 takes below; scores and cheat reports share the count. d1 must be
  // among these devices, so the limit has to be 3 or more.
  for (int i = 0; i < WebService::kNewDevicesPerHour - 1; ++i) {
    EXPECT_EQ(service.handle("POST", kScores, scoreForm("Ann", "5", "d" + toText(i)), {1, 0}).body, "done");
  }
  // Devices already known pass even when the address has used up its hour, and address 2 has a
  // count of its own. The places taken at time 0 come free at kHour, not a second before.
  const Post posts[] = {
      {kCheat, deviceForm("c1"), 1, 10, true},
      {kScores, scoreForm("Cy", "5", "e1"), 1, 20, false},
      {kCheat, deviceForm("c2"), 1, 20, false},
      {kScores, scoreForm("Ann", "6", "d1"), 1, 30, true},
      {kCheat, deviceForm("c1"), 1, 30, true},
      {kScores, scoreForm("Cy", "5", "e1"), 2, 40, true},
      {kScores, scoreForm("Cy", "5", "e2"), 1, kHour - 1, false},
      {kScores, scoreForm("Cy", "5", "e2"), 1, kHour, true},
  };
  expectAnswers(service, posts);
  EXPECT_FALSE(records.isCheater("c2"));
  EXPECT_THAT(post(kScores, "limit=100"), Not(HasSubstr("Cy\t5\nCy\t5\nCy")));
}

TEST(ServiceRecords, AFullTableForgetsTheLowestThenTheOldestButNeverAPlayerWhoCameBack) {
  Records records(":memory:", {.scores = 3, .cheaters = 2});
  WebService service({}, records);
  std::vector<Post> posts = {
      {kScores, scoreForm("Ann", "2", "ann"), 1, 0, true},
      {kScores, scoreForm("Bob", "3", "bob"), 1, 0, true},
      {kScores, scoreForm("Ann", "2", "ann"), 1, kHour, true},
  };
  // An address for each newcomer, so that the hourly limit does not step in. With three rows, F101
  // pushes out Bob, the lowest that never came back, and F102 then pushes out F100, the earlier of
  // two equals. Ann's second post keeps her despite rank 2.
  for (Ip ip = 100; ip < 110; ++ip)
    posts.push_back(
        {kScores, scoreForm("F" + toText(static_cast<int>(ip)), "999", toText(static_cast<int>(ip))), ip, kHour, true});
  for (const char* device : {"c1", "c2", "c3"}) posts.push_back({kCheat, deviceForm(device), 2, 0, true});
  expectAnswers(service, posts);
  EXPECT_EQ(service.handle("POST", kScores, "limit=100").body, "F108\t999\nF109\t999\nAnn\t2\n");
  EXPECT_FALSE(records.isCheater("c1"));
  EXPECT_TRUE(records.isCheater("c2") && records.isCheater("c3"));

  // Once every row is of a player who came back, a newcomer finds no room.
  for (const char* device : {"108", "109"}) EXPECT_TRUE(records.setScore(device, {"F", 999}, 2 * kHour));
  EXPECT_FALSE(records.setScore("new", {"New", 999}, 2 * kHour));
  EXPECT_EQ(records.bestScores(100).size(), 3U);
}

TEST(ServiceRecords, AFileFromBeforeTheBoundsKeepsItsPlayers) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("records-" + toText(getpid()) + ".db");
  {
    // The older table has three columns. The block closes it before Records opens the same file.
    Database old(file.string());
    old.run("CREATE TABLE scores (device TEXT PRIMARY KEY, name TEXT NOT NULL, rank INTEGER NOT NULL) STRICT");
    old.run("INSERT INTO scores VALUES ('ann', 'Ann', 2)");
  }
  {
    Records records(file.string(), {.scores = 1});
    // The table is full with Ann, who counts as a player who came back and so cannot be pushed
    // out.
    EXPECT_FALSE(records.setScore("new", {"New", 999}, kHour));
    EXPECT_THAT(records.bestScores(10), testing::ElementsAre(testing::Field(&Score::name, "Ann")));
  }
  std::filesystem::remove(file);
}

TEST(ServiceOptions, RefusesWhatWouldBreakTheCheckReply) {
  // A bar would add a field to the check reply, and nan is a word that number parsers accept. The
  // rest lack a value, name no known option, or give a certificate alone.
  const std::vector<std::string> commandLines[] = {
      {"--news", "a|b"}, {"--version", "nan"}, {"--data"}, {"--what", "x"}, {"--tls-cert", "c.pem"}};
  for (const auto& arguments : commandLines) {
    EXPECT_THROW(parseOptions(arguments), std::invalid_argument) << arguments[0];
  }
}

}  // namespace
}  // namespace zul
