#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/net/memory_network.h"
#include "engine/net/messages.h"
#include "engine/net/network.h"
#include "support/udp_relay.h"

namespace zul {

// A game with the real level loader and pose scripts, and next to nothing else. Its match scene holds a "Board" and
// creates one "Creature" per peer. The server may also create a "Holder" with a child "Food", and one object for each
// other pose script: "Rock" (every frame), "Buoy" (seldom), "Statue" (once) and "Ball" (rigid body).
// All of them answer to these calls, and write them into `heard`:
//   say(text) from anyone, order(int) from the server, own() from the owner, carry(id) from the owner of that id,
//   mix(one of each type), and halt(), which stops the queue.
class Peer {
 public:
  explicit Peer(std::shared_ptr<Sockets> sockets);

  Network& network() { return engine.network(); }
  Ip ip() const { return engine.devices().sockets->localIp(); }
  void createLoader();
  void changeMap(const std::string& mapType);
  bool inMatch() { return creature(network().ownId()) != nullptr; }

  Identity& board() { return *engine.scene().find<Identity>("Board"); }
  Identity* creature(PlayerId owner);
  std::vector<PlayerId> creatureOwners();
  Identity& create(std::string_view recipe, Vec3 position = {});
  // This peer's copy of another peer's object, or null.
  SceneObject* copyOf(const Identity& original);

  std::vector<std::string> heard;
  std::vector<std::string> events;
  std::vector<ConnectError> failures;
  std::vector<std::string> log;
  Engine engine;
};

// Speaks the protocol by hand, and so can say what no game would.
class Rogue {
 public:
  Rogue(Sockets& sockets, Address host) : transport(sockets.open(0, 1)), link(transport->connect(host)) {}

  void send(const Message& message) { sendBytes(encode(message)); }
  void sendBytes(ByteView message) { transport->send(link, Delivery::Reliable, WireWriter().block(message).bytes); }
  void poll();

  std::unique_ptr<Transport> transport;
  LinkId link;
  bool closed = false;
  std::vector<Message> received;
};

class SmallMatch : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr std::uint16_t kPort = 25005;

  SmallMatch();

  Peer& addPeer() { return *peers.emplace_back(std::make_unique<Peer>(world.addMachine())); }
  Peer& beginJoining();
  // Returns when the newcomer has its creature, and everybody has heard.
  Peer& join();
  Rogue& connectRogue();
  // Admitted as the next player.
  Rogue& joinRogue();

  void step();
  void run(double seconds);
  // Long enough for anything reliable to get from one client to another.
  void settle() { run(world.conditions.loss > 0 ? 10 : 0.2 + 4 * world.conditions.delay); }
  [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds = 20);

  MemoryNetwork world;
  std::vector<std::unique_ptr<Peer>> peers;
  std::vector<std::unique_ptr<Rogue>> rogues;
  std::function<void()> beforeFrame;
  Peer& host = addPeer();
  const Address hostAddress{host.ip(), kPort};
};

}  // namespace zul
