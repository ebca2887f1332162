/*
 * Sets up and drives the players that the measurements share: it gives each seat its looks, steers
 * it, hosts the match and fills the sea. A seat's looks follow from its number alone, so the same
 * seat is the same creature in any world or process. fillSea brings about the state that
 * requireFullMatch checks, and ShownGame plays seat 0 in a window.
 */
#include "players.h"

#include <thread>

#include "app/program.h"
#include "content/scenes/first_screens.h"
#include "engine/core/text.h"
#include "engine/net/network.h"
#include "engine/net/udp_sockets.h"
#include "engine/platform/offscreen.h"
#include "game/player/network_customisation.h"
#include "game/world/spawners.h"
#include "game/world/tide_control.h"
#include "report.h"
#include "support/udp_relay.h"

namespace zul::bench {
namespace {

constexpr int kExtraSpawns = 3;
// fillSea spawns until there are this many, and requireFullMatch demands exactly as many.
constexpr int kMostPredators = 18;

}  // namespace

void Pace::waitForFrame(double frameTime) {
  const double now = wallTime();
  // If the frame is already late the duration is negative, and sleep_for returns at once.
  std::this_thread::sleep_for(std::chrono::duration<double>(due_ - now));
  // Frames that are on time keep an even beat, and a late one starts the beat anew instead of
  // hurrying those after it. At 60 frames a second and due at 100 ms, arriving at 90 makes the
  // next due at 116.7, and arriving at 130 makes it 146.7.
  due_ = std::max(due_, now) + frameTime;
}

TestGame& addPlayer(TestWorld& world, int seat, Devices devices) {
  // Replaces any sockets that the caller passed in.
  devices.sockets = makeUdpSockets();
  TestGame& game = world.addGame(std::move(devices));
  StaticV& state = game.state();
  state.name = "Swimmer " + toText(seat);
  state.character = seatCreature(seat);
  state.skin = seatSkin(seat);
  state.accessory = 1 + seat % 30;
  state.trailColour = 1 + seat % CreatureLook::kTrails;
  // The division comes first, so seats 2 and 3 share a style.
  state.trailStyle = 1 + seat / 2 % CreatureLook::kTrails;
  state.colour = seat % static_cast<int>(kColourNames.size());
  return game;
}

int seatCreature(int seat) {
  // Kinds are numbered from 1, and seats past the last kind start again at the first.
  return 1 + seat % static_cast<int>(kAniSpeed.size());
}

int seatSkin(int seat) {
  return 1 + seat % CreatureLook::kSkins;
}

void swim(TestGame& game, int seat) {
  const float degrees = static_cast<float>(47 * seat) + 8 * static_cast<float>(game.engine.clock().now);
  // The goal circles at 8 degrees a second, once round in 45 seconds. Seat 2 starts from (0, 3,
  // 66) turned by 94 degrees, so the seats are spread in angle, height and distance.
  swim(game, turnAbout(kUp, degrees) * Vec3(0, 1 + seat % 10, 60 + 3 * seat));
}

void swim(TestGame& game, Vec3 goal) {
  if (!game.scene().find(kHubName) || !hubOf(game).playerScript) return;
  steerTowards(game, goal);
  game.setAxis(Axis::Vertical, 1);
  // Refilled at each call, so that swimmers don't tire or waste away during a long measurement.
  game.state().healthAmount = game.state().energyAmount = 100;
}

MatchSettings fullMatchOn(std::string_view map) {
  return {.type = std::string(map), .size = "L", .objects = "L", .enemies = "L"};
}

Address host(TestGame& game, const MatchSettings& settings) {
  startHosting(game, settings, 0);
  // The port is read from the open socket, so hosting must have started first.
  return {kLoopbackIp, game.engine.network().socket()->port()};
}

void fillSea(TestGame& host) {
  pauseMenu& hub = hubOf(host);
  require(host.world.runUntil([&] { return hub.tideControl->currentEnemies > 0; }), "the first predators come");
  for (int i = 0; i < kExtraSpawns; ++i) hub.randomSN->remoteSpawn();
  turnTide(host);
  while (hub.tideControl->currentEnemies < kMostPredators) hub.tideControl->spawnAny();
}

void turnTide(TestGame& host) {
  hubOf(host).tideControl->tide();
}

std::vector<Ref<SceneObject>> worldObjects(TestGame& game) {
  std::vector<Ref<SceneObject>> objects = game.scene().findAllTagged(kPickupTag);
  for (const Ref<SceneObject>& food : game.scene().findAllTagged(kFoodTag)) objects.push_back(food);
  return objects;
}

int creaturesShown(TestGame& game) {
  return static_cast<int>(std::ranges::count_if(game.scene().findAllTagged(kPlayerTag), [](const auto& creature) {
    // Creatures whose text is not enabled are left out, so this can be lower than the number of
    // tagged ones.
    return creature->template get<NetworkCustomisation>()->look.textMesh->enabled();
  }));
}

void requireFullMatch(TestGame& game) {
  require(creaturesShown(game) == kFullMatchPlayers, "all the players are there and alive");
  require(game.scene().findAllTagged(kEnemyTag).size() == kMostPredators, "all the predators are out");
  require(game.state().highTide(), "the tide is high");
}

ShownGame::ShownGame()
    : window(std::make_shared<Window>(WindowOptions{})), game(addPlayer(world, 0, shownIn(window, realDevices()))) {
  game.engine.loadScene(kGateScene);
  frame();
  frame();
}

double ShownGame::frame() {
  const double start = wallTime();
  world.step();
  window->present(0);
  return wallTime() - start;
}

void ShownGame::showMatch() {
  while (!game.scene().find(kLocalPlayerName)) frame();
  // Pressed only once the local player exists; the frames after it run until the loading book is
  // gone.
  game.feed(PadButtonEvent{Button::A});
  while (hubOf(game).loadingBook) frame();
}

}  // namespace zul::bench
