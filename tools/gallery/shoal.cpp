#include "gallery/shoal.h"

#include "content/content.h"
#include "content/templates/level_loader.h"
#include "engine/net/network.h"

namespace zul {
namespace {

constexpr Address kHostAddress{0x0a0000fe, 25005};

Devices plugIn(MemoryNetwork& network, bool hosts) {
  return {.sockets = hosts ? network.addMachine(kHostAddress.ip) : network.addMachine()};
}

void enrol(Engine& engine, const char* name, int creature, bool hosts) {
  installContent(engine, {});
  StaticV& state = engine.shared<StaticV>();
  state.name = name;
  state.character = state.accessory = state.rank = creature;
  state.colour = creature % 12;
  state.MapType = "Marine";
  state.MapSize = state.MapObjects = "S";
  state.playOffline = true;
  engine.scene().create(*engine.templates().named(kLevelLoaderTemplate));
  if (hosts) {
    engine.network().startServer(3, kHostAddress.port);
  } else {
    engine.network().connect(kHostAddress);
  }
}

}  // namespace

Shoal::Shoal(glm::ivec2 screen, Seat seat) : viewer(screen, plugIn(network, seat == Seat::Host)) {
  // The host must be listening before the first guest calls.
  if (seat == Seat::Host) enrol(viewer.engine, "Nemi", 2, true);
  for (const auto& [name, creature] : {std::pair{"Bruno", 6}, {"Shelly", 5}, {"Inky", 16}}) {
    const bool hosts = seat == Seat::Guest && others.empty();
    enrol(others.emplace_back(plugIn(network, hosts)), name, creature, hosts);
  }
  if (seat == Seat::Guest) enrol(viewer.engine, "Nemi", 2, false);
  run(8);
  place(viewer.engine, {0, 1, 0}, 0);
  place(others[0], {-4, 1, 4}, 120);
  place(others[1], {4, 0, 6}, 220);
  place(others[2], {-6, 1, 18}, 180);
  run(3);
}

void Shoal::place(Engine& engine, Vec3 position, float heading) {
  hub(engine).target->setPose({position, turnAbout(kUp, heading)});
}

void Shoal::run(double seconds, bool drawn) {
  for (long frames = std::lround(seconds / OffscreenGame::kFrame); frames > 0; --frames) {
    network.advance(OffscreenGame::kFrame);
    viewer.run(OffscreenGame::kFrame, drawn && frames % 6 == 0);
    for (Engine& other : others) other.frame(OffscreenGame::kFrame);
  }
}

}  // namespace zul
