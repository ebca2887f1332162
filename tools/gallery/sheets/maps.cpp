#include <chrono>
#include <cstdlib>
#include <iostream>
#include "content/content.h"
#include "content/templates/level_loader.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/net/memory_network.h"
#include "engine/net/network.h"
#include "gallery/contact_sheet.h"
#include "game/ingame/pause_menu.h"
#include "game/player/network_players.h"
#include "game/world/tide_control.h"

namespace zul {
namespace {

const glm::ivec2 kScreen{640, 360};

// A match on one map, with its host as the photographer.
class Visit {
 public:
  Visit(ContactSheet& sheet, std::string_view type, std::string_view size)
      : sheet_(sheet), title_(std::string(type) + " " + std::string(size)), game_(kScreen, plugIn()) {
    Engine& engine = game_.engine;
    installContent(engine, {});
    StaticV& state = engine.shared<StaticV>();
    state.MapType = type;
    state.MapSize = size;
    state.MapObjects = "M";
    state.character = 2;
    state.playOffline = true;
    engine.scene().create(*engine.templates().named(kLevelLoaderTemplate));
    engine.network().startServer(1, 25005);
    game_.run(8);
  }

  void shoot(const std::string& caption, Vec3 position, float heading) {
    game_.engine.shared<StaticV>().healthAmount = 100;
    hub().target->setPose({position, turnAbout(kUp, heading)});
    game_.run(2);
    const auto t0 = std::clock();
    Image picture = game_.shoot();
    if (caption.empty()) std::cout << title_ << " first ms " << (std::clock() - t0) / 1000 << "\n";
    const FrameStats stats = game_.window->stats();
    sheet_.add(title_ + caption + " (" + toText(stats.drawCalls) + " calls, " + toText(stats.triangles) + ")",
               std::move(picture));
  }

  void raiseTide() { hub().tideControl->identity().call("setTide", To::All, kHighTide); }

 private:
  Devices plugIn() {
    Devices devices;
    devices.sockets = network_.addMachine();
    return devices;
  }

  pauseMenu& hub() { return *game_.engine.scene().find<pauseMenu>(kHubName); }

  ContactSheet& sheet_;
  std::string title_;
  MemoryNetwork network_;
  OffscreenGame game_;
};

}  // namespace

namespace sheets {

void maps() {
  ContactSheet sheet("maps", 4, kScreen);
  for (const std::string_view type : kMapTypes) {
    Visit small(sheet, type, "S");
    small.shoot("", {-3, 1, -8}, 25);
    small.shoot(", the edge", {3, 3, 40}, 12);
    small.raiseTide();
    small.shoot(", high tide", {2, 1, 5}, 215);
    Visit(sheet, type, "L").shoot("", {100, 5, -70}, 60);
  }
  Visit medium(sheet, "Marine", "M");
  medium.shoot(", under the surface", {0, 9, 0}, 0);
  medium.shoot(", at the surface", {0, 12.5f, 0}, 0);
  medium.shoot(", a corner", {92, 2, 92}, 45);
  medium.shoot(", from the corner", {97, -0.9f, 97}, 225);
  sheet.save();
}

}  // namespace sheets
}  // namespace zul
