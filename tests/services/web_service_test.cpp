#include "services/web_service.h"

#include <gmock/gmock.h>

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

  Records records{":memory:"};
  WebService service{parseOptions(std::vector<std::string>{"--version", "3.5", "--master", "m", "--news", "Hi",
                                                           "--privileged", "p", "--backup-master", "b"})
                         .announcement,
                     records};
};

TEST_F(WebServiceTest, TheCheckFlagsOnlyTheDeviceThatReportedItself) {
  EXPECT_EQ(post(kCheat, deviceForm("d1")), "done");
  EXPECT_EQ(post(kCheat, deviceForm("d1")), "done");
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

TEST(ServiceOptions, RefusesWhatWouldBreakTheCheckReply) {
  const std::vector<std::string> commandLines[] = {
      {"--news", "a|b"}, {"--version", "nan"}, {"--data"}, {"--what", "x"}};
  for (const auto& arguments : commandLines) {
    EXPECT_THROW(parseOptions(arguments), std::invalid_argument) << arguments[0];
  }
}

}  // namespace
}  // namespace zul
