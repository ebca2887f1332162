/*
 * Takes each peer from handshake to goodbye and hands what arrives to the game in order. poll
 * turns transport events into messages through handle, unpack and take; beats are dealt with on
 * the spot, while hellos and game messages wait in queue_ until next gives them out. A host admits
 * a newcomer only when its hello comes up there, whereas a client is in the match as soon as the
 * welcome arrives. drop erases from lines_, so a Line reference must not be used after a call that
 * may drop it.
 */
#include "engine/net/session.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace zul {
namespace {

// What one line may have waiting in the queue. The host's has a whole match to tell of.
constexpr size_t kMostHeldOfClient = 256 << 10;
constexpr size_t kMostHeldOfHost = 8 << 20;
// A flood must not keep the frame from ending.
constexpr int kMostEventsPerFrame = 4096;

}  // namespace

Session::Session(Engine& engine)
    : socket(engine.devices().sockets.get(), engine.clock()), engine_(engine), networkClock_(engine.clock()) {}

bool Session::startServer(int allowedConnections, std::uint16_t port) {
  // Comes first, so that a failure leaves the state, ids and clock as they were.
  if (!socket.reopen(port)) return false;
  state_ = PeerState::Server;
  ownId_ = lastPlayer_ = kHost;
  allowedConnections_ = allowedConnections;
  networkClock_.set(0);
  return true;
}

void Session::connect(Address host, ConnectError ifUnanswered) {
  // A new attempt replaces one still under way, but in a match the call only adds a failure.
  if (state_ == PeerState::Connecting) end();
  if (state_ != PeerState::Disconnected) {
    const bool same = !isServer() && !lines_.empty() && lines_.front().address == host;
    return failures.push_back(same ? ConnectError::AlreadyConnectedToThisServer
                                   : ConnectError::AlreadyConnectedToAnotherServer);
  }
  Transport* transport = socket.any();
  if (!transport) return failures.push_back(ConnectError::ConnectionFailed);
  state_ = PeerState::Connecting;
  ownId_ = kNoPlayer;
  ifUnanswered_ = ifUnanswered;
  lines_.emplace_back(*transport, transport->connect(host), host, ownTime());
}

// The own id stays, so that what is left of the scene still knows whose it is.
void Session::end() {
  // Read before state_ is reset below, since isServer looks at it.
  const bool wasInMatch = isServer() || state_ == PeerState::Client;
  for (Line& line : lines_) line.close();
  lines_.clear();
  queue_.clear();
  state_ = PeerState::Disconnected;
  allowedConnections_ = 0;
  queueRunning = true;
  levelPrefix = 0;
  // A client changes its port too: the host may repeat its goodbye, which would end a new attempt to join.
  if (wasInMatch) socket.retire();
  flush();
}

void Session::kick(PlayerId player) {
  if (Line* line = isServer() ? findPlayer(player) : nullptr) drop(*line);
}

Origin Session::self() {
  if (!externalIp && !localIp_) {
    localIp_ = engine_.devices().sockets ? engine_.devices().sockets->localIp() : kLoopbackIp;
  }
  return {ownId_, externalIp ? externalIp : localIp_};
}

// The pointers lead into lines_ and last only until a line is added or dropped.
std::vector<const Line*> Session::players() const {
  std::vector<const Line*> players;
  for (const Line& line : lines_) {
    if (line.player != kNoPlayer) players.push_back(&line);
  }
  std::ranges::sort(players, {}, &Line::player);
  return players;
}

// A client measures silence and round trips on its real clock, because the welcome and the beats
// adjust its network time.
double Session::ownTime() const {
  return isServer() ? time() : engine_.clock().realNow;
}

Line* Session::findLink(LinkId link) {
  const auto line = std::ranges::find(lines_, link, &Line::link);
  return line == lines_.end() ? nullptr : &*line;
}

Line* Session::findPlayer(PlayerId player) {
  const auto line = std::ranges::find(lines_, player, &Line::player);
  // Lines still in their handshake carry kNoPlayer, so a search for it would find some newcomer.
  return line == lines_.end() || player == kNoPlayer ? nullptr : &*line;
}

void Session::send(PlayerId player, Delivery delivery, ByteView message) {
  if (Line* line = findPlayer(player)) line->send(delivery, message);
}

void Session::broadcast(ByteView message, PlayerId except) {
  for (Line& line : lines_) {
    if (line.player != kNoPlayer && line.player != except) line.send(Delivery::Reliable, message);
  }
}

void Session::flush() {
  for (Line& line : lines_) {
    line.flush();
    if (line.player != kNoPlayer) line.beatIfDue(ownTime());
  }
  if (socket.current()) socket.current()->flush();
}

void Session::poll() {
  networkClock_.advance();
  socket.tendRetired();
  for (int i = 0; i < kMostEventsPerFrame && socket.current(); ++i) {
    const std::optional<TransportEvent> event = socket.current()->poll();
    if (!event) break;
    handle(*event);
  }
  // Only now, so that after a stall of our own the others are not blamed for it.
  for (size_t i = lines_.size(); i-- > 0;) {
    if (lines_[i].silent(ownTime()) || (isServer() && lines_[i].mute(ownTime()))) drop(lines_[i]);
  }
}

void Session::handle(const TransportEvent& event) {
  using Kind = TransportEvent::Kind;
  Line* line = findLink(event.link);
  if (event.kind == Kind::Accepted) {
    if (!isServer()) return socket.current()->close(event.link);
    lines_.emplace_back(*socket.current(), event.link, event.from, ownTime());
  } else if (!line) {
    if (socket.guest) socket.guest->onSocketEvent(event);
  } else if (event.kind == Kind::Connected) {
    line->noteHeard(ownTime());
    line->send(Delivery::Reliable, encode(HelloMessage{.catalogue = catalogueSum(engine_.templates())}));
  } else if (event.kind == Kind::Closed) {
    drop(*line);
  } else {
    unpack(event.link, event.bytes);
  }
}

void Session::unpack(LinkId link, ByteView packet) {
  WireReader reader(packet);
  // Any message may be the line's last.
  for (Line* line = findLink(link); line && reader.hasMore(); line = findLink(link)) {
    const ByteView bytes = reader.block();
    if (isServer() && !line->withinAllowance(ownTime())) return;
    if (std::optional<Message> message = decode(bytes)) take(*line, std::move(*message), bytes.size());
  }
}

void Session::take(Line& line, Message message, size_t size) {
  const bool isHello = std::holds_alternative<HelloMessage>(message);
  if (line.player == kNoPlayer) {
    if (!isServer()) return takeAnswer(line, message);
    // Only the first hello counts. isHello is tested first, so that another message does not use
    // up the line's one greeting.
    if (isHello && !std::exchange(line.greeted, true)) {
      // Its handshake is over, though it may have to wait its turn: it no longer gives way to other newcomers.
      if (sameGame(std::get<HelloMessage>(message))) socket.current()->settle(line.link);
      hold(line, std::move(message), size);
    }
    return;
  }
  line.noteHeard(ownTime());
  if (const auto* beat = std::get_if<BeatMessage>(&message)) {
    const std::optional<double> roundTrip = line.hear(*beat, ownTime());
    // Only a client follows the other's time, as the match goes by the host's. Stamps are in
    // milliseconds: 12500 becomes 12.5.
    if (roundTrip && !isServer()) networkClock_.observe(beat->time / 1000.0, *roundTrip);
  } else if (!isHello) {
    hold(line, std::move(message), size);
  }
}

void Session::takeAnswer(Line& line, const Message& message) {
  if (const auto* refusal = std::get_if<RefusalMessage>(&message)) {
    // The error comes off the wire, so a value beyond Banned is reported as a plain failure.
    return drop(line, refusal->error <= ConnectError::Banned ? refusal->error : ConnectError::ConnectionFailed);
  }
  const auto* welcome = std::get_if<WelcomeMessage>(&message);
  // A welcome bearing kHost would give this peer the host's own id, so it is ignored and the
  // attempt goes on.
  if (!welcome || welcome->player == kHost) return;
  line.player = kHost;
  line.noteHeard(ownTime());
  state_ = PeerState::Client;
  ownId_ = welcome->player;
  externalIp = welcome->ip;
  networkClock_.set(welcome->time / 1000.0);
}

void Session::hold(Line& line, Message message, size_t size) {
  // The entry itself is charged too, so that a swarm of tiny messages still reaches the limit.
  // next takes the same sum off again.
  size += sizeof(Held);
  line.heldBytes += size;
  if (line.heldBytes > (isServer() ? kMostHeldOfClient : kMostHeldOfHost)) return drop(line);
  queue_.push_back({{Arrival::Kind::Message, {line.player, line.address.ip}, std::move(message)}, line.link, size});
}

std::optional<Arrival> Session::next() {
  while (queueRunning && !queue_.empty()) {
    Held held = std::move(queue_.front());
    queue_.pop_front();
    Line* line = findLink(held.link);
    if (line) line->heldBytes -= held.size;
    if (held.arrival.from.player != kNoPlayer) return std::move(held.arrival);
    // A newcomer waits its turn too, so that it is let into a whole level and not one that is loading.
    if (line && admit(*line, std::get<HelloMessage>(held.arrival.message))) {
      return Arrival{Arrival::Kind::Joined, {line->player, line->address.ip}};
    }
  }
  return std::nullopt;
}

bool Session::sameGame(const HelloMessage& hello) const {
  return hello.version == kProtocolVersion && hello.catalogue == catalogueSum(engine_.templates());
}

bool Session::admit(Line& line, const HelloMessage& hello) {
  const bool ours = sameGame(hello);
  // players counts neither the host nor this newcomer: with 3 connections allowed, the fourth is
  // refused. Another version is given as the reason even when the match is full.
  if (!ours || std::ssize(players()) >= allowedConnections_) {
    const ConnectError reason = ours ? ConnectError::TooManyPlayers : ConnectError::OtherVersion;
    line.send(Delivery::Reliable, encode(RefusalMessage{reason}));
    drop(line);
    return false;
  }
  line.player = ++lastPlayer_;
  line.noteHeard(ownTime());
  line.send(Delivery::Reliable, encode(WelcomeMessage{line.player, line.address.ip, toMilliseconds(time())}));
  return true;
}

// What a lost line means depends on the stage. While connecting, it is a failed attempt to
// announce. Before admission, the waiting hello is removed with it. On a host, Left goes behind
// the player's messages still in the queue, so the game deals with those first. A client in a
// match records nothing, since hostLost goes by the empty lines_. The erasure comes last because
// it ends the reference.
void Session::drop(Line& line, std::optional<ConnectError> reason) {
  line.close();
  if (state_ == PeerState::Connecting) {
    state_ = PeerState::Disconnected;
    failures.push_back(reason.value_or(ifUnanswered_));
  } else if (line.player == kNoPlayer) {
    std::erase_if(queue_, [&](const Held& held) { return held.link == line.link; });
  } else if (isServer()) {
    queue_.push_back({{Arrival::Kind::Left, {line.player, line.address.ip}}});
  }
  lines_.erase(lines_.begin() + (&line - lines_.data()));
}

}  // namespace zul
