/*
 * Takes a game through its first check, the game list, the hosting wizard and the scores, adding a
 * picture of each page to a sheet. The services run in the same process: a function answers web
 * requests, and a master server is updated before the frames of the viewer's world. They start
 * between the two tours, and pages continue from one another, so the order matters.
 */
#include "engine/core/text.h"
#include "engine/master/master_client.h"
#include "gallery/screens/tours.h"
#include "game/common/match_settings.h"
#include "services/master_server.h"
#include "services/web_service.h"
#include "support/match.h"
#include "support/scripted_web.h"

namespace zul {
namespace {

// The bytes 0x0a, 0x00, 0x01 and 0x01 are 10, 0, 1 and 1, so this and the two texts below must
// change together.
constexpr Ip kServicesIp = 0x0a000101;
constexpr const char* kServices = "10.0.1.1";
constexpr std::string_view kWebHost = "http://10.0.1.1";
constexpr const char* kForm = "game=zul&deviceModel=Desktop&name=Bubbles&uniqueID=gallery";
constexpr std::array kNames = {"Bubbles", "Captain Kelp", "Finn",  "WWWWWWWWWWWWW", "Coral",
                               "Shelly",  "Sharkbait",    "Pearl", "Inky",          "Wavy Davy"};

void listGames(TestWorld& world) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    Engine& host = world.addGame().engine;
    host.master().setAddress(kServices, kMasterPort, kFacilitatorPort);
    // The remainder is taken before the shift, so the hosts pass 8, 16, 32 and then 8 again.
    host.network().startServer(8 << i % 3, 0);
    host.master().registerHost(StaticV::gameName, kNames[i],
                               "  " + std::string(kMapTypes[i % kMapTypes.size()]) + "\nL M S");
  }
}

std::string highScores() {
  std::string list;
  for (int place = 0; place < 20; ++place) {
    // Integer division gives 120, 60, 40 and so on down to 6 in the twentieth line; names repeat
    // from the eleventh.
    list += kNames[place % kNames.size()] + ("\t" + toText(120 / (place + 1)) + "\n");
  }
  return list;
}

HttpReply serve(const HttpRequest& request) {
  const Announcement announcement;
  Records records(":memory:");
  const std::string path = request.url.substr(kWebHost.size(), request.url.find('?') - kWebHost.size());
  return {.body = WebService(announcement, records).handle("POST", path, kForm).body};
}

}  // namespace

void tourLobby(ContactSheet& sheet) {
  using enum Button;
  const auto web = std::make_shared<ScriptedWeb>();
  // Appended, not added: g++ 12 at -O2 warns falsely about the sum of a view and a literal.
  const std::string webHost = std::string(kWebHost).append("/");
  Viewer viewer(sheet.cellSize(), {.mainHost = webHost, .backupHost = webHost, .masterServer = kServices},
                {.http = web});
  TestGame& game = viewer.game;
  game.state().name = kNames[0];
  tour(sheet, viewer, {{"terms", opening(viewer, "-NewsVersion"), {}, 1.2}, {"failed check", {}, {A}, 1}});

  web->answer = serve;
  const std::shared_ptr<Sockets> services = viewer.world.network.addMachine(kServicesIp);
  MasterServer master(*services);
  // The hook holds master by reference, so frames may run only while master exists.
  viewer.world.beforeFrame = [&] { master.update(0); };
  listGames(viewer.world);
  const auto busyPort = game.engine.devices().sockets->open(kMatchPort, 1);
  const auto openScores = [&] {
    game.state().scoreStatic = highScores();
    game.open("-Scores");
  };
  tour(sheet, viewer,
       {{"passed check", [&] { viewer.world.run(3); }, {A}, 1},
        {"list help", opening(viewer, "-List"), {}, 1.2},
        {"game list", {}, {A, Down}, 1},
        {"wizard: connection", {}, {R1}, 1},
        {"wizard: map", {}, {A, Right, Right}, 1},
        {"wizard: size", {}, {A, Left, Up}, 1},
        {"wizard: port busy", {}, {A, Right, Down, A}, 1},
        {"scores help", openScores, {}, 1.2},
        {"scores", {}, {A}, 1}});
}

}  // namespace zul
