#include "content/content.h"
#include "content/templates/level_loader.h"
#include "engine/input/input.h"
#include "engine/net/memory_network.h"
#include "engine/net/network.h"
#include "gallery/contact_sheet.h"
#include "game/ingame/pause_menu.h"
#include "game/player/network_players.h"

namespace zul {
namespace {

const glm::ivec2 kScreen{854, 480};
constexpr Address kHostAddress{0x0a000001, 25005};

// A match of four, seen by its host.
class Shoal {
 public:
  Shoal() : host_(kScreen, plugIn()) {
    enrol(host_.engine, "Nemi", 2);
    StaticV& state = host_.engine.shared<StaticV>();
    state.MapType = "Marine";
    state.MapSize = state.MapObjects = "S";
    state.playOffline = true;
    host_.engine.network().startServer(3, kHostAddress.port);
    for (const auto& [name, creature] : {std::pair{"Bruno", 6}, {"Shelly", 5}, {"Inky", 16}}) {
      enrol(guests_.emplace_back(plugIn()), name, creature);
      guests_.back().network().connect(kHostAddress);
    }
    run(8);
    place(host_.engine, {0, 1, 0}, 0);
    place(guests_[0], {-4, 1, 4}, 120);
    place(guests_[1], {4, 0, 6}, 220);
    place(guests_[2], {-6, 1, 18}, 180);
    run(3);
  }

  OffscreenGame& host() { return host_; }
  static pauseMenu& hub(Engine& engine) { return *engine.scene().find<pauseMenu>(kHubName); }

  static void place(Engine& engine, Vec3 position, float heading) {
    hub(engine).target->setPose({position, turnAbout(kUp, heading)});
  }

  void run(double seconds, bool drawn = false) {
    for (int frames = roundToInt(static_cast<float>(seconds / OffscreenGame::kFrame)); frames > 0; --frames) {
      network_.advance(OffscreenGame::kFrame);
      host_.run(OffscreenGame::kFrame, drawn && frames % 6 == 0);
      for (Engine& guest : guests_) guest.frame(OffscreenGame::kFrame);
    }
  }

 private:
  Devices plugIn() {
    Devices devices;
    devices.sockets = network_.addMachine();
    return devices;
  }

  static void enrol(Engine& engine, const char* name, int creature) {
    installContent(engine, {});
    StaticV& state = engine.shared<StaticV>();
    state.name = name;
    state.character = state.accessory = state.rank = creature;
    state.colour = creature % 12;
    engine.scene().create(*engine.templates().named(kLevelLoaderTemplate));
  }

  MemoryNetwork network_;
  std::deque<Engine> guests_;
  OffscreenGame host_;
};

}  // namespace

namespace sheets {

void players() {
  ContactSheet sheet("players", 2, kScreen);
  Shoal shoal;
  Engine& engine = shoal.host().engine;
  StaticV& state = engine.shared<StaticV>();
  pauseMenu& hub = Shoal::hub(engine);
  const auto shoot = [&](const char* caption, double wait) {
    shoal.run(wait, true);
    sheet.add(caption, shoal.host().shoot());
  };
  const auto setCamera = [&](int preset) {
    state.cameraDistance = preset;
    hub.setCameraDistance();
  };

  engine.network().create(engine.templates().named("Pearl"), {{1, 0, 0.5f}, {}}, kWorldGroup);
  shoot("within reach", 0.2);
  engine.input().feed(PadButtonEvent{Button::A});
  shoal.run(0.1);
  engine.input().feed(PadAxisEvent{Axis::Vertical, 1});
  engine.input().feed(PadAxisEvent{Axis::RightH, 0.3f});
  shoot("swimming off with it", 1.5);
  engine.input().feed(FocusLostEvent{});

  Shoal::place(engine, {0, 1, 0}, 0);
  setCamera(1);
  shoot("up close", 3);
  setCamera(2);
  state.energyAmount = 15;
  hub.playerScript->ApplyPDamage(70);
  shoot("from afar, hurt and hungry", 2);

  setCamera(0);
  state.healthAmount = 100;
  Shoal::place(engine, {0, 9, 0}, 0);
  shoot("high up", 2);
  Shoal::place(engine, {0, 13, 0}, 0);
  shoot("at the surface", 1);
  sheet.save();
}

}  // namespace sheets
}  // namespace zul
