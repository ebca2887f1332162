/*
 * Gives scripts and the engine one front for the match and passes the work to three parts: the
 * session holds the lines, replication handles objects and calls, and state exchange handles
 * states. `receive` polls the session, delivers what arrived, and then deals with a lost host and
 * failed connections. `send` gathers states and flushes the lines. Buffered calls and paused
 * groups live in replication, but are managed here and cleared with the match.
 */
#include "engine/net/network.h"

#include <utility>

#include "engine/engine.h"
#include "engine/net/state_exchange.h"

namespace zul {
namespace {

// Lets each script have its first frame before it hears of the event, so a handler does not run on
// a script that has not begun.
template <class... Arguments>
void tellScripts(Engine& engine, void (Script::*moment)(Arguments...), Arguments... arguments) {
  engine.scene().forEachScript([&](Script& script) {
    script.ensureFirstFrame();
    (script.*moment)(arguments...);
  });
}

}  // namespace

// Replication is given the session, and state exchange is given both, so the members must be
// declared in this order.
Network::Network(Engine& engine)
    : engine_(engine),
      session_(std::make_unique<Session>(engine)),
      replication_(std::make_unique<Replication>(engine, *session_)),
      states_(std::make_unique<StateExchange>(engine.clock(), *session_, *replication_)) {}

Network::~Network() = default;

bool Network::startServer(int allowedConnections, std::uint16_t port) {
  disconnect();
  return session_->startServer(allowedConnections, port);
}

void Network::connect(Address host, ConnectError ifUnanswered) {
  session_->connect(host, ifUnanswered);
}

void Network::disconnect() {
  // Read before the session ends, because afterwards the state no longer tells whether there was a
  // match to leave.
  const bool inMatch = isServer() || isClient();
  session_->end();
  replication_->buffered.clear();
  replication_->pausedGroups.reset();
  if (!inMatch) return;
  // Not `tellScripts`: a first frame that is still owed would find no match to begin in.
  engine_.scene().forEachScript([](Script& script) { script.onDisconnectedFromServer(); });
}

void Network::kick(PlayerId player) {
  session_->kick(player);
}

PeerState Network::state() const {
  return session_->state();
}

std::vector<Connection> Network::connections() const {
  std::vector<Connection> connections;
  for (const Line* line : session_->players()) {
    connections.push_back({line->player, ipText(line->address.ip), line->pingMs()});
  }
  return connections;
}

int Network::allowedConnections() const {
  return session_->allowedConnections();
}

PlayerId Network::ownId() const {
  return session_->ownId();
}

std::string Network::externalAddress() const {
  return ipText(session_->self().ip);
}

double Network::time() const {
  return session_->time();
}

void Network::setLevelPrefix(int prefix) {
  session_->levelPrefix = prefix;
}

void Network::setQueueRunning(bool running) {
  session_->queueRunning = running;
}

void Network::setSending(int group, bool sending) {
  // The set holds paused groups, hence the negation. The cast keeps the index within 0..255, so
  // 256 would act on group 0.
  replication_->pausedGroups[static_cast<std::uint8_t>(group)] = !sending;
}

SceneObject* Network::create(const Template* recipe, const Pose& pose, int group) {
  return replication_->create(*recipe, pose, group);
}

void Network::destroy(SceneObject& object) {
  replication_->destroy(object);
}

void Network::destroyObjectsOf(PlayerId player) {
  // Gathered first, because destroying objects can change the map of identities that the loop
  // walks.
  std::vector<Ref<SceneObject>> owned;
  for (const auto& [id, identity] : replication_->identities()) {
    if (identity->owner() == player) owned.emplace_back(identity->object());
  }
  for (const Ref<SceneObject>& object : owned) destroy(*object);
}

Identity* Network::find(IdentityId id) const {
  return replication_->find(id);
}

void Network::removeBufferedCalls(IdentityId id) {
  std::erase_if(replication_->buffered, [&](const auto& call) { return call.id == id; });
}

void Network::removeBufferedCallsInGroup(int group) {
  std::erase_if(replication_->buffered, [&](const auto& call) { return call.group == group; });
}

void Network::removeBufferedCallsFrom(PlayerId player) {
  std::erase_if(replication_->buffered, [&](const auto& call) { return call.sender == player; });
}

size_t Network::bufferedCallCount() const {
  return replication_->buffered.size();
}

Transport* Network::socket() {
  return session_->socket.any();
}

void Network::setSocketGuest(SocketGuest* guest) {
  session_->socket.guest = guest;
}

void Network::setExternalIp(Ip ip) {
  session_->externalIp = ip;
}

void Network::reportFailure(ConnectError error) {
  // Only noted here; scripts hear of it at the end of the next `receive`.
  session_->failures.push_back(error);
}

void Network::receive() {
  session_->poll();
  while (std::optional<Arrival> arrival = session_->next()) deliver(*arrival);
  // Comes after the deliveries, so what arrived before the host was lost still reaches the scripts
  // while the match stands.
  if (session_->hostLost()) disconnect();
  // Takes the list away before walking it. If a handler tries again and fails at once, that
  // failure goes into the fresh list and waits for the next `receive`.
  for (const ConnectError error : std::exchange(session_->failures, {})) {
    tellScripts(engine_, &Script::onFailedToConnect, error);
  }
}

void Network::deliver(Arrival& arrival) {
  const Origin from = arrival.from;
  if (arrival.kind == Arrival::Kind::Joined) {
    // The newcomer is sent the buffered messages in their stored order, then the states. Scripts
    // are told last, so whatever their handlers send comes after both.
    for (const auto& call : replication_->buffered) session_->send(from.player, Delivery::Reliable, call.message);
    states_->catchUp(from.player);
    tellScripts(engine_, &Script::onPlayerConnected, from.player);
  } else if (arrival.kind == Arrival::Kind::Left) {
    tellScripts(engine_, &Script::onPlayerDisconnected, from.player);
  } else if (auto* call = std::get_if<CallMessage>(&arrival.message)) {
    // The call is moved out, so `arrival.message` must not be used after this. Message types
    // without a branch here are passed over.
    replication_->receive(from, std::move(*call));
  } else if (const auto* create = std::get_if<CreateMessage>(&arrival.message)) {
    replication_->receive(from, *create);
  } else if (const auto* destroy = std::get_if<DestroyMessage>(&arrival.message)) {
    replication_->receive(from, *destroy);
  } else if (const auto* states = std::get_if<StatesMessage>(&arrival.message)) {
    states_->receive(from, *states);
  }
}

void Network::send() {
  // States go first, so that the flush also covers any reliable messages that this step adds.
  states_->send();
  session_->flush();
}

}  // namespace zul
