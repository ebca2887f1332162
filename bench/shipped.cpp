#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "content/scenes/profile_store.h"
#include "engine/platform/system.h"
#include "engine/store/file_storage.h"
#include "measurements.h"
#include "players.h"
#include "process.h"
#include "support/udp_relay.h"

namespace zul::bench {
namespace {

namespace fs = std::filesystem;

constexpr double kFrameTime = 1.0 / 30;
// Long enough for a software driver on a busy machine.
constexpr double kPatience = 240;

// A player who has been here before, and so is spared the tutorial and the creation.
bool writeProfile(const fs::path& dataFolder) {
  fs::create_directories(dataFolder / "zul");
  TestWorld world;
  TestGame& game = world.addGame({.storage = openFileStorage(dataFolder / "zul/profile.db", [](std::string_view) {})});
  StaticV& state = game.state();
  state.name = "Swimmer 0";
  state.tutorial = state.character = state.skin = state.trailColour = state.trailStyle = 1;
  state.perk = kWhale;
  state.rank = 5;
  SaveAndLoad* store = nullptr;
  game.engine.addScene("Saving", [&](Scene& scene) { store = &addProfileStore(scene); });
  game.open("Saving");
  for (const SaveGroup group : {SaveGroup::LookAndSettings, SaveGroup::Progress}) store->save(group);
  return true;
}

// Whether a socket in the process's network is bound to the UDP port.
bool portTaken(pid_t process, std::uint16_t port) {
  std::ifstream table("/proc/" + std::to_string(process) + "/net/udp");
  char wanted[8];
  std::snprintf(wanted, sizeof wanted, ":%04X", port);
  for (std::string line; std::getline(table, line);) {
    // The local address is the second field, after the line's number.
    const size_t at = line.find(wanted);
    if (at != std::string::npos && at == line.find(':', line.find(':') + 1)) return true;
  }
  return false;
}

// Guests that join the host on the loopback of its network, and write to `seen` once a second how many creatures the
// one who sees most sees: those in the match.
bool playGuests(pid_t host, std::uint16_t port, int seen) {
  const int network = open(("/proc/" + std::to_string(host) + "/ns/net").c_str(), O_RDONLY);
  require(network >= 0 && setns(network, CLONE_NEWNET) == 0, "the guests can enter the host's network");
  TestWorld world(2);
  world.frameTime = kFrameTime;
  for (int seat = 1; seat < kFullMatchPlayers; ++seat) startJoining(addPlayer(world, seat), {kLoopbackIp, port});
  Pace pace;
  for (int frame = 1;; ++frame, world.step()) {
    pace.waitForFrame(kFrameTime);
    for (int seat = 1; seat < kFullMatchPlayers; ++seat) swim(*world.games[seat - 1], seat);
    if (frame % 30 != 0) continue;
    int most = 0;
    for (const auto& guest : world.games) most = std::max(most, creaturesShown(*guest));
    const auto count = static_cast<char>(most);
    require(write(seen, &count, 1) == 1, "the guests can say what they see");
  }
}

// The last of the counts that have come through the pipe, or -1.
int lastCount(int pipe) {
  int last = -1;
  pollfd wait{.fd = pipe, .events = POLLIN};
  for (char count = 0; poll(&wait, 1, 0) == 1 && read(pipe, &count, 1) == 1;) last = count;
  return last;
}

void press(const std::string& key) {
  const std::string command = "xdotool search --onlyvisible --name '^Zul$' windowfocus key " + key + " >/dev/null 2>&1";
  // Until the window is there, nothing is pressed, and the next turn tries again.
  static_cast<void>(std::system(command.c_str()));
}

}  // namespace

// The shipped program in a real window, hosting a match that the guests fill, measured from outside. Its keys are
// pressed as a player would: through the gate, the menu and the terms, offline since no check service answers, and
// into the host wizard, which the arrows fill in.
double shippedMatchMemory(int& players) {
  const fs::path data = fs::temp_directory_path() / ("zul-bench-shipped-" + std::to_string(getpid()));
  require(ForkedCopy([&] { return writeProfile(data); }).succeeds(), "a profile can be written");

  const fs::path folder = assetFolder().parent_path();
  // The match port is fixed, so the program gets a network of its own. The keys come from outside it, where the
  // display's sockets are.
  ForkedCopy game([&] {
    require(unshare(CLONE_NEWNET) == 0, "a network of its own can be made, which needs the rights of root");
    require(std::system("PATH=$PATH:/usr/sbin ip link set lo up") == 0, "its loopback can be switched on");
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    return execl((folder / "zul").c_str(), "zul", nullptr) == 0;
  });
  const double deadline = wallTime() + kPatience;
  // Return is the first answer at the gate and the button that goes on, x plays offline, and the arrows choose in the
  // wizard's two rows.
  const std::vector<std::string> keys = {"Return", "x", "Right", "Up"};
  for (size_t turn = 0; !portTaken(game.id(), kMatchPort); ++turn) {
    require(wallTime() < deadline, "the shipped program comes to host a match");
    press(keys[turn % keys.size()]);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
  }

  std::array<int, 2> seen{};
  require(pipe(seen.data()) == 0, "a pipe can be opened");
  const ForkedCopy guests([&] { return playGuests(game.id(), kMatchPort, seen[1]); });
  // Until everybody is in, or for as long as that may take on a busy machine.
  const double joined = wallTime() + kPatience / 2;
  int everybody = 0;
  while (wallTime() < joined && (everybody = std::max(everybody, lastCount(seen[0]))) < kFullMatchPlayers) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  // The loading book, and then some play.
  press("Return");
  double most = 0;
  for (int sample = 0; sample < 20; ++sample) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    most = std::max(most, residentMemory(game.id()));
  }
  players = std::max(everybody, lastCount(seen[0]));
  fs::remove_all(data);
  return most;
}

}  // namespace zul::bench
