/*
 * Pictures the lobby pages of an offscreen game that talks over an in-memory network to a master
 * server with ten listed hosts. Network, server, hosts and game are advanced together, frame by
 * frame, by one loop that tour calls after a scene change and after each press. Pages continue
 * from one another, so their order matters, and each screen width starts with a new sea and a new
 * game.
 */
#include <deque>

#include "content/content.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/master/master_client.h"
#include "engine/net/memory_network.h"
#include "gallery/contact_sheet.h"
#include "game/common/match_settings.h"
#include "game/common/static_v.h"
#include "services/master_server.h"

namespace zul::sheets {
namespace {

constexpr const char* kServices = "10.0.0.1";
constexpr std::array kNames = {"Bubbles", "Captain Kelp", "Finn",  "WWWWWWWWWWWWW", "Coral",
                               "Shelly",  "Sharkbait",    "Pearl", "Inky",          "Wavy Davy"};

// A master server with a game listed for each of the names.
class BusySea {
 public:
  // By now the members exist in the order of their declaration: network, services machine, master
  // server. The services machine is thus the first one added, and its address has to be the one in
  // kServices.
  BusySea() {
    for (size_t i = 0; i < kNames.size(); ++i) {
      Engine& host = hosts_.emplace_back(Devices{.sockets = network.addMachine()});
      host.master().setAddress(kServices, kMasterPort, kFacilitatorPort);
      // The remainder comes before the shift: host 4 has 4 % 3 = 1 and passes 16.
      host.network().startServer(8 << i % 3, 0);
      host.master().registerHost(StaticV::gameName, kNames[i],
                                 "  " + std::string(kMapTypes[i % kMapTypes.size()]) + "\nL M S");
    }
  }

  void run(OffscreenGame& game, double seconds) {
    // All sides move by one frame in turn, so that requests of the game can be answered while it
    // waits.
    for (double time = 0; time < seconds; time += OffscreenGame::kFrame) {
      network.advance(OffscreenGame::kFrame);
      master_.update(0);
      for (Engine& host : hosts_) host.frame(OffscreenGame::kFrame);
      game.run(OffscreenGame::kFrame);
    }
  }

  MemoryNetwork network;

 private:
  std::shared_ptr<Sockets> services_ = network.addMachine();
  MasterServer master_{*services_};
  // A deque leaves the engines in place as it grows at the end. Declared last, it is destroyed
  // first, while the server and the network still exist.
  std::deque<Engine> hosts_;
};

struct Page {
  const char* caption;
  // Null stays in the scene of the page before.
  const char* scene;
  std::vector<Button> presses;
};

void tour(ContactSheet& sheet, glm::ivec2 size) {
  using enum Button;
  const Page pages[] = {
      {"terms", "-NewsVersion", {}},
      {"failed check", nullptr, {A}},
      {"list help", "-List", {}},
      {"game list", nullptr, {A, Down}},
      {"wizard: connection", nullptr, {R1}},
      {"wizard: map", nullptr, {A, Right, Right}},
      {"wizard: size", nullptr, {A, Left, Up}},
      {"wizard: port busy", nullptr, {A, Right, Down, A}},
      {"scores help", "-Scores", {}},
      {"scores", nullptr, {A}},
  };
  // Declared ahead of the game, so that the network is still there when the game is destroyed.
  BusySea sea;
  const std::shared_ptr<Sockets> sockets = sea.network.addMachine();
  // Opened on the game's own machine and kept until the end of the tour, for the page on which the
  // wizard finds the port busy.
  const auto busyPort = sockets->open(25005, 1);
  OffscreenGame game(size, {.sockets = sockets});
  installContent(game.engine, {.masterServer = kServices});
  StaticV& state = game.engine.shared<StaticV>();
  state.name = kNames[0];
  for (int place = 0; place < 20; ++place) {
    state.scoreStatic += kNames[place % kNames.size()] + ("\t" + toText(120 / (place + 1)) + "\n");
  }

  for (const Page& page : pages) {
    if (page.scene) game.engine.loadScene(page.scene);
    // Runs even when no scene is loaded, so "wizard: port busy" with its four presses takes 5 *
    // 1.2 = 6 seconds.
    sea.run(game, 1.2);
    for (const Button button : page.presses) {
      game.engine.input().feed(PadButtonEvent{button});
      sea.run(game, 1.2);
    }
    sheet.add(page.caption, game.shoot());
  }
}

}  // namespace

// Every page of the version screen, the lobby and the high scores at 3:2, 16:9 and 20:9.
void lobby_screens() {
  // At a height of 480, 16:9 would be 853.3 wide and 20:9 1066.7; these are even widths close to
  // that.
  for (const int width : {720, 854, 1066}) {
    ContactSheet sheet("lobby_screens_" + toText(width), 2, {width, 480});
    tour(sheet, {width, 480});
    sheet.save();
  }
}

}  // namespace zul::sheets
