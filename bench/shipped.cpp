#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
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

// What the guests see of the match, written to the bench once a second.
struct Seen {
  // The creatures that the guest who sees most sees: those in the match.
  char players = 0;
  char size = 0;
  char objects = 0;
  std::array<char, 13> map{};
};

// Guests that join the host on the loopback of its network, and tell `seen` what they find there.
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
    Seen now;
    for (const auto& guest : world.games) now.players = std::max<char>(now.players, creaturesShown(*guest));
    // A guest learns the match's settings with its level; the amount of predators stays on the host.
    const StaticV& settings = world.games.front()->state();
    now.size = settings.MapSize.empty() ? '-' : settings.MapSize.front();
    now.objects = settings.MapObjects.empty() ? '-' : settings.MapObjects.front();
    settings.MapType.copy(now.map.data(), now.map.size() - 1);
    require(write(seen, &now, sizeof now) == sizeof now, "the guests can say what they see");
  }
}

// The last of what has come through the pipe, if anything has.
std::optional<Seen> lastSeen(int pipe) {
  std::optional<Seen> last;
  pollfd wait{.fd = pipe, .events = POLLIN};
  for (Seen seen; poll(&wait, 1, 0) == 1 && read(pipe, &seen, sizeof seen) == sizeof seen;) last = seen;
  return last;
}

// A key, or a touch at a point of the window, in pixels.
struct Turn {
  const char* key = nullptr;
  int x = 0;
  int y = 0;
};

void take(const Turn& turn) {
  const std::string action =
      turn.key ? std::string("key ") + turn.key
               : "mousemove --window %1 " + std::to_string(turn.x) + " " + std::to_string(turn.y) + " click 1";
  const std::string command = "xdotool search --onlyvisible --name '^Zul$' windowfocus " + action + " >/dev/null 2>&1";
  // Until the window is there, nothing happens, and the next turn tries again.
  static_cast<void>(std::system(command.c_str()));
}

// The wizard's buttons for Marine and for L in its upper and its lower row, in a window of 1280 by 720. Nothing
// answers a touch at these points on the screens before it.
constexpr Turn kMarine{.x = 140, .y = 60};
constexpr Turn kUpperL{.x = 612, .y = 168};
constexpr Turn kLowerL{.x = 612, .y = 405};

// The way into a full match hosted offline, as a player with a keyboard and a mouse goes. x answers the gate, which
// takes a few guesses, and plays offline once the check has failed; Return opens Play on the menu, accepts the terms
// and goes on in the wizard, which goes on only from a page that is filled in. On the map page, Castle and Graveyard
// lie under the two L, so Marine is touched last before each Return. No arrow is pressed: on the menu, one would move
// what Return opens.
constexpr std::array kTurns = {Turn{"x"}, kMarine,   Turn{"Return"}, kUpperL,
                               kLowerL,   Turn{"x"}, kMarine,        Turn{"Return"}};

}  // namespace

// The shipped program in a real window, hosting a match that the guests fill, measured from outside. It is steered as
// a player would steer it: through the gate, the menu and the terms, offline since no check service answers, and into
// the host wizard, which is filled in for the full match.
ShippedMatch shippedMatchMemory() {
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
  for (size_t turn = 0; !portTaken(game.id(), kMatchPort); ++turn) {
    require(wallTime() < deadline, "the shipped program comes to host a match");
    take(kTurns[turn % kTurns.size()]);
    // Time for a screen to load, so that what follows does not come in the same frame.
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }

  std::array<int, 2> pipe{};
  require(::pipe(pipe.data()) == 0, "a pipe can be opened");
  const ForkedCopy guests([&] { return playGuests(game.id(), kMatchPort, pipe[1]); });
  // Until everybody is in, or for as long as that may take on a busy machine.
  const double joined = wallTime() + kPatience / 2;
  Seen seen;
  while (wallTime() < joined && seen.players < kFullMatchPlayers) {
    seen = lastSeen(pipe[0]).value_or(seen);
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  // The loading book, and then some play.
  take({"Return"});
  ShippedMatch match;
  for (int sample = 0; sample < 20; ++sample) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    match.memory = std::max(match.memory, residentMemory(game.id()));
  }
  seen = lastSeen(pipe[0]).value_or(seen);
  match.players = seen.players;
  match.settings = std::string(seen.map.data()) + " " + seen.size + " " + seen.objects;
  fs::remove_all(data);
  return match;
}

}  // namespace zul::bench
