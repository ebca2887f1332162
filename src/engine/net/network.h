#pragma once

#include "engine/net/identity.h"
#include "engine/net/transport.h"

namespace zul {

class Replication;
class Session;
class StateExchange;
struct Arrival;

// Shares the game's socket, because a NAT router only lets in what answers that very port.
class SocketGuest {
 public:
  virtual ~SocketGuest() = default;

  // Datagrams, and the events of the links that the guest opened.
  virtual void onSocketEvent(const TransportEvent& event) = 0;
  // A server starts or a match ends, and the socket is given up: close your links. `Network::socket` is a new one
  // afterwards.
  virtual void onSocketClosing() = 0;
};

// This game's place in a match: a star of clients around a host, which relays between them.
class Network {
 public:
  explicit Network(Engine& engine);
  ~Network();

  // Ends any earlier match first. False when the port is taken or there is no network. Port 0 picks a free one.
  bool startServer(int allowedConnections, std::uint16_t port);
  // A failure comes to `Script::onFailedToConnect` in a later frame; `ifUnanswered` is that of a host that is silent.
  void connect(Address host, ConnectError ifUnanswered = ConnectError::ConnectionFailed);
  // Sends what is pending first, and raises `Script::onDisconnectedFromServer` inside the call, also on the host. An
  // attempt to connect ends without any event.
  void disconnect();
  // Host only. The player is told, and `Script::onPlayerDisconnected` follows in the next frame.
  void kick(PlayerId player);

  PeerState state() const;
  bool isServer() const { return state() == PeerState::Server; }
  bool isClient() const { return state() == PeerState::Client; }
  // The host's clients in the order of joining, or a client's host.
  std::vector<Connection> connections() const;
  int allowedConnections() const;
  PlayerId ownId() const;
  // Dotted. As the host or the facilitator sees this machine; failing that, as it sees itself.
  std::string externalAddress() const;
  // Seconds since the server started, the same on every peer.
  double time() const;

  // Messages of any other level are dropped when their turn comes.
  void setLevelPrefix(int prefix);
  // A stopped queue holds messages and comings and goings. They follow in order from the frame after the restart.
  void setQueueRunning(bool running);
  // While it is off, the group's calls reach no other peer and its state waits.
  void setSending(int group, bool sending);

  // Creates an instance on every peer, present or future, owned by this one. A client may have one at a time. Null if
  // the template's `creator` or that limit forbids it.
  SceneObject* create(const Template* recipe, const Pose& pose, int group);
  // Destroys on every peer the whole instance that the object's identity came with, and its buffered calls.
  void destroy(SceneObject& object);
  void destroyObjectsOf(PlayerId player);
  // Null when there is none, or no longer.
  Identity* find(IdentityId id) const;

  // Host only. A creation counts as a buffered call.
  void removeBufferedCalls(IdentityId id);
  void removeBufferedCallsInGroup(int group);
  void removeBufferedCallsFrom(PlayerId player);
  size_t bufferedCallCount() const;

  // For the master-server client. The socket is opened on a free port if there is none; null without a network.
  Transport* socket();
  void setSocketGuest(SocketGuest* guest);
  void setExternalIp(Ip ip);
  // Raises `Script::onFailedToConnect` in the next frame, for a failure on the way to `connect`.
  void reportFailure(ConnectError error);

  // The top and the end of a frame.
  void receive();
  void send();

 private:
  friend class Identity;

  void deliver(Arrival& arrival);

  Engine& engine_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<Replication> replication_;
  std::unique_ptr<StateExchange> states_;
};

}  // namespace zul
