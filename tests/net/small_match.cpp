#include "small_match.h"

#include "content/templates/level_loader.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "game/common/names.h"
#include "game/lobby/network_level_load.h"
#include "game/player/pose_sync.h"

namespace zul {
namespace {

class Listener : public Script {
 public:
  explicit Listener(Peer& peer) : peer_(peer) {}

  void onFirstFrame() override { begun_ = true; }
  void declareCalls(RemoteCalls& calls) override {
    calls.add("say", &Listener::say, From::Anyone);
    calls.add("order", &Listener::order, From::Server);
    calls.add("own", &Listener::own, From::Owner);
    calls.add("carry", &Listener::carry, From::Anyone).senderOwnsArgument(0);
    calls.add("mix", &Listener::mix, From::Anyone);
    calls.add("halt", &Listener::halt, From::Anyone);
  }

 private:
  void note(const std::string& text) { peer_.heard.push_back(begun_ ? text : "before the first frame"); }
  void say(const std::string& text, const Sender& sender) {
    note(text + " " + toText(sender.player) + " " + sender.address);
  }
  void order(int number) { note("order " + toText(number)); }
  void own() { note("own"); }
  void carry(IdentityId) { note("carry"); }
  void halt() { network().setQueueRunning(false); }
  Routine mix(int whole, float real, std::string text, Vec3 place, Quat turn, IdentityId id) {
    co_await nextFrame();
    note(toText(whole) + " " + toText(real) + " " + text + " " + toText(place.z) + " " + toText(turn.y) + " " +
         network().find(id)->object().name);
  }

  Peer& peer_;
  bool begun_ = false;
};

class Witness : public Script {
 public:
  explicit Witness(Peer& peer) : peer_(peer) {}

  void onPlayerConnected(PlayerId player) override { peer_.events.push_back("joined " + toText(player)); }
  void onPlayerDisconnected(PlayerId player) override { peer_.events.push_back("left " + toText(player)); }
  void onDisconnectedFromServer() override { peer_.events.emplace_back("disconnected"); }
  void onFailedToConnect(ConnectError error) override { peer_.failures.push_back(error); }
  void onMessage(std::string_view, int) override {
    peer_.events.push_back("loaded " + engine().shared<StaticV>().MapType);
    peer_.create("Creature");
  }

 private:
  Peer& peer_;
};

template <class Sync>
void addBody(Peer& peer, const char* name, Creator creator) {
  const auto build = [&peer](SceneObject& object) {
    object.add<Identity>();
    object.add<Listener>(peer);
    object.add<Sync>();
    if (std::same_as<Sync, NetworkRigidbody>) object.add<RigidBody>().kinematic = true;
  };
  peer.engine.templates().add(name, build, creator);
}

}  // namespace

Peer::Peer(std::shared_ptr<Sockets> sockets)
    : engine(Devices{.log = [this](std::string_view line) { log.emplace_back(line); }, .sockets = std::move(sockets)}) {
  engine.shared<StaticV>().playOffline = true;
  addLevelLoaderTemplate(engine);
  addBody<NetworkITPlayer>(*this, "Creature", Creator::Anyone);
  addBody<NITServerOnly>(*this, "Rock", Creator::Server);
  addBody<NetworkRigidbody>(*this, "Ball", Creator::Server);
  addBody<NetworkITServerStart>(*this, "Statue", Creator::Server);
  addBody<NetworkITServerOnlyRepeatEvery>(*this, "Buoy", Creator::Server);
  const auto buildHolder = [this](SceneObject& holder) {
    SceneObject& food = holder.addChild("Food");
    food.add<Identity>();
    food.add<Listener>(*this);
  };
  engine.templates().add("Holder", buildHolder, Creator::Server);

  engine.addScene("-List", [](Scene&) {});
  engine.addScene("-Scene", [this](Scene& scene) {
    SceneObject& placed = scene.add("Board");
    placed.add<Identity>(Identity::Kind::InScene);
    placed.add<Listener>(*this);
  });
  engine.scene().build([&] {
    SceneObject& witness = engine.scene().add("Witness");
    witness.add<Witness>(*this);
    witness.keepAcrossScenes();
  });
}

void Peer::createLoader() {
  if (SceneObject* old = engine.scene().find(kLevelLoaderName)) old->destroy();
  engine.scene().create(*engine.templates().named(kLevelLoaderTemplate));
}

void Peer::changeMap(const std::string& mapType) {
  engine.shared<StaticV>().MapType = mapType;
  engine.scene().find<NetworkLevelLoad>(kLevelLoaderName)->LevelLoad();
}

Identity* Peer::creature(PlayerId owner) {
  Identity* found = nullptr;
  engine.scene().forEachRunning<Identity>([&](Identity& identity) {
    if (identity.owner() == owner && identity.object().get<NetworkITPlayer>()) found = &identity;
  });
  return found;
}

std::vector<PlayerId> Peer::creatureOwners() {
  std::vector<PlayerId> owners;
  engine.scene().forEachRunning<Identity>([&](const Identity& identity) {
    if (identity.object().get<NetworkITPlayer>()) owners.push_back(identity.owner());
  });
  std::ranges::sort(owners);
  return owners;
}

Identity& Peer::create(std::string_view recipe, Vec3 position) {
  SceneObject* object = network().create(engine.templates().named(recipe), {position},
                                         recipe == "Creature" ? kCreatureGroup : kWorldGroup);
  if (!object) fail("the creation was refused");
  return *(object->children().empty() ? object : object->children().front())->get<Identity>();
}

SceneObject* Peer::copyOf(const Identity& original) {
  const Identity* copy = network().find(original.id());
  return copy ? &copy->object() : nullptr;
}

void Rogue::poll() {
  while (const std::optional<TransportEvent> event = transport->poll()) {
    closed = closed || event->kind == TransportEvent::Kind::Closed;
    for (WireReader packet(event->bytes); packet.hasMore();) received.push_back(decode(packet.block()).value());
  }
}

SmallMatch::SmallMatch() {
  host.engine.shared<StaticV>().MapType = "Marine";
  host.createLoader();
  EXPECT_TRUE(host.network().startServer(32, kPort));
  run(0.1);
}

Peer& SmallMatch::beginJoining() {
  Peer& peer = addPeer();
  peer.createLoader();
  peer.network().connect(hostAddress);
  return peer;
}

Peer& SmallMatch::join() {
  Peer& peer = beginJoining();
  EXPECT_TRUE(runUntil([&] { return peer.inMatch(); }));
  settle();
  return peer;
}

Rogue& SmallMatch::connectRogue() {
  Rogue& rogue = *rogues.emplace_back(std::make_unique<Rogue>(*world.addMachine(), hostAddress));
  settle();
  return rogue;
}

Rogue& SmallMatch::joinRogue() {
  Rogue& rogue = connectRogue();
  rogue.send(HelloMessage{.catalogue = catalogueSum(host.engine.templates())});
  settle();
  return rogue;
}

void SmallMatch::step() {
  world.advance(kFrame);
  if (beforeFrame) beforeFrame();
  for (const auto& peer : peers) peer->engine.frame(kFrame);
  for (const auto& rogue : rogues) rogue->poll();
}

void SmallMatch::run(double seconds) {
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) step();
}

bool SmallMatch::runUntil(const std::function<bool()>& condition, double seconds) {
  for (double waited = 0; waited < seconds && !condition(); waited += kFrame) step();
  return condition();
}

}  // namespace zul
