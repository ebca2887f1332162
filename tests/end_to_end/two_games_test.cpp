#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include "app/built_in_settings.h"
#include "content/scenes/profile_store.h"
#include "content/skins/name_colours.h"
#include "end_to_end/desktop.h"
#include "engine/master/master_client.h"
#include "engine/net/udp_sockets.h"
#include "engine/store/file_storage.h"
#include "support/build_folder.h"
#include "support/real_services.h"
#include "support/test_world.h"

namespace zul {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Only a broken game makes the test wait this long. It allows for some fifty wrong guesses at the gate.
constexpr auto kPatience = 10min;
// Longer than a button's debounce.
constexpr auto kPause = 400ms;

// Of `kNameColours`; nothing else in the chat window looks like them.
constexpr int kGreen = 5;
constexpr int kHotPink = 7;

// A player who has been here before, and so is spared the tutorial, the creation and the list's help page.
fs::path withProfile(const fs::path& dataFolder, const std::string& name, int colour) {
  fs::create_directories(dataFolder / "zul");
  TestWorld world;
  TestGame& game = world.addGame({.storage = openFileStorage(dataFolder / "zul/profile.db", [](std::string_view) {})});
  StaticV& state = game.state();
  state.name = name;
  state.colour = colour;
  state.tutorial = state.character = state.skin = state.trailColour = state.trailStyle = 1;
  state.perk = kWhale;
  state.rank = 5;
  state.quality = kLowQuality;
  SaveAndLoad* store = nullptr;
  game.engine.addScene("Saving", [&](Scene& scene) { store = &addProfileStore(scene); });
  game.open("Saving");
  for (const SaveGroup group : {SaveGroup::LookAndSettings, SaveGroup::Progress}) store->save(group);
  return dataFolder;
}

// Presses the keys in turn, round and round, until the goal is reached: a press that comes too early is simply made
// again. Throws when the game has ended or the goal stays out of reach.
void pressUntil(Desktop& desktop, const std::vector<std::string>& keys, const std::string& goal,
                const std::function<bool()>& reached) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (size_t turn = 0; !reached(); ++turn) {
    if (!desktop.game().running() || std::chrono::steady_clock::now() > deadline) {
      const fs::path picture = ZUL_BUILD_FOLDER "/end_to_end_failure.png";
      savePng(desktop.screenshot(), picture);
      throw std::runtime_error("it never came to pass that " + goal + "; the screen is in " + picture.string());
    }
    if (!keys.empty()) desktop.press({keys[turn % keys.size()]});
    std::this_thread::sleep_for(kPause);
  }
}

// The share of an area's pixels that have about this colour.
float shareOf(const Desktop& desktop, unsigned colour, const Rect& area) {
  const Image screen = desktop.screenshot();
  float alike = 0;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      if (area.contains(Vec2(x, y)) && glm::distance(screen.at(x, y), rgb(colour)) < 0.15f) ++alike;
    }
  }
  return alike / (area.width * area.height);
}

// Its dark chart reaches down to where the screens before it have sand, and it has buttons beside that.
bool showsGameList(const Desktop& desktop) {
  return shareOf(desktop, 0x123656, {20, 270, 200, 35}) > 0.9f && shareOf(desktop, 0x1883C4, {382, 78, 20, 30}) > 0.5f;
}

// Its panel is much like the list's chart, but it has a red close button.
bool showsChat(const Desktop& desktop) {
  return shareOf(desktop, 0x124C7A, {60, 180, 300, 80}) > 0.9f && shareOf(desktop, 0xFF5E6C, {445, 10, 30, 35}) > 0.05f;
}

// What players say begins at the chat window's left edge, which notices do not.
bool showsLineIn(const Desktop& desktop, int colour) {
  return showsChat(desktop) && shareOf(desktop, kNameColours[colour].colour, {10, 15, 30, 160}) > 0;
}

// Through the gate, the main menu, the terms and the version check. A gives the gate's first answer, which is right
// one time in four, and confirms on the screens after it; after a wrong answer the gate asks anew.
void reachGameList(Desktop& desktop) {
  pressUntil(desktop, {"a"}, "the game list showed", [&] { return showsGameList(desktop); });
}

class TwoGames : public testing::Test {
 protected:
  void SetUp() override {
    if (builtInSettings().masterServer != kLoopback) GTEST_SKIP() << "this build plays with services elsewhere";
    // The ports are fixed, so the test has a network of its own: on the loopback that all share, it could meet
    // another run's games and services.
    if (unshare(CLONE_NEWNET) != 0) GTEST_SKIP() << "making a network of its own needs the rights of root";
    ASSERT_EQ(std::system("PATH=$PATH:/usr/sbin ip link set lo up"), 0);
    services.emplace(kLoopback);
    onlooker = &world.addGame({.sockets = makeUdpSockets()}).engine.master();
    onlooker->setAddress(kLoopback, kMasterPort, kFacilitatorPort);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The number of players in each game, as the master server last told it. Asks again for the next time.
  std::vector<int> listedPlayers() {
    onlooker->requestHostList(StaticV::gameName);
    for (int frame = 0; frame < 10; ++frame) {
      world.step();
      std::this_thread::sleep_for(std::chrono::duration<double>(world.frameTime));
    }
    std::vector<int> players;
    for (const HostRecord& host : onlooker->hostList()) players.push_back(host.connectedPlayers);
    return players;
  }

  static constexpr const char* kLoopback = "127.0.0.1";
  const fs::path folder = fs::temp_directory_path() / ("zul-two-games-" + std::to_string(getpid()));
  std::optional<RealServices> services;
  TestWorld world;
  MasterClient* onlooker = nullptr;
};

TEST_F(TwoGames, MeetInOneMatchThroughTheRealScreensAndServices) {
  Desktop ann(withProfile(folder / "ann", "ann", kGreen));
  Desktop bob(withProfile(folder / "bob", "bob", kHotPink));
  std::future<void> bobsWay = std::async(std::launch::async, [&] { reachGameList(bob); });
  reachGameList(ann);
  bobsWay.get();

  // H opens the wizard, the arrows choose in its two rows, and Enter turns the page once both are chosen.
  pressUntil(ann, {"h", "Right", "Up", "Return"}, "Ann hosted", [&] { return listedPlayers() == std::vector{1}; });
  pressUntil(bob, {"Return"}, "Bob joined", [&] { return listedPlayers() == std::vector{2}; });

  for (Desktop* each : {&ann, &bob}) pressUntil(*each, {"t"}, "the chat opened", [&] { return showsChat(*each); });
  EXPECT_FALSE(showsLineIn(ann, kHotPink));
  EXPECT_FALSE(showsLineIn(bob, kGreen));
  pressUntil(bob, {"h", "i", "Return"}, "Ann read Bob's line", [&] { return showsLineIn(ann, kHotPink); });
  pressUntil(ann, {"h", "i", "Return"}, "Bob read Ann's line", [&] { return showsLineIn(bob, kGreen); });

  EXPECT_TRUE(bob.game().askToQuit());
  pressUntil(ann, {}, "Ann was alone again", [&] { return listedPlayers() == std::vector{1}; });
  EXPECT_TRUE(ann.game().askToQuit());
}

}  // namespace
}  // namespace zul
