#pragma once

#include <deque>

#include "engine/net/game_socket.h"
#include "engine/net/line.h"
#include "engine/net/network_clock.h"

namespace zul {

// Something for the game to deal with, in its turn.
struct Arrival {
  enum class Kind { Message, Joined, Left };

  Kind kind = Kind::Message;
  // The peer at the other end of the line that it came over.
  Origin from;
  Message message;
};

// Who is in the match: the handshake, the lines, the shared time, and the queue of what has arrived.
class Session {
 public:
  explicit Session(Engine& engine);

  GameSocket socket;
  bool queueRunning = true;
  int levelPrefix = 0;
  // 0 until somebody outside has told us.
  Ip externalIp = 0;
  // Not yet announced.
  std::vector<ConnectError> failures;

  bool startServer(int allowedConnections, std::uint16_t port);
  void connect(Address host, ConnectError ifUnanswered);
  void end();
  void kick(PlayerId player);

  PeerState state() const { return state_; }
  bool isServer() const { return state_ == PeerState::Server; }
  PlayerId ownId() const { return ownId_; }
  Origin self();
  int allowedConnections() const { return allowedConnections_; }
  double time() const { return networkClock_.now(); }
  // Those that have a player at the other end, in the order of joining.
  std::vector<const Line*> players() const;

  // To the player's line, if there is one.
  void send(PlayerId player, Delivery delivery, ByteView message);
  // Reliably over every line but that player's.
  void broadcast(ByteView message, PlayerId except);

  // Empties the socket into the queue.
  void poll();
  // Nothing while the queue is stopped.
  std::optional<Arrival> next();
  // A client's line has ended, and the session is yet to be.
  bool hostLost() const { return state_ == PeerState::Client && lines_.empty(); }
  void flush();

 private:
  struct Held {
    Arrival arrival;
    LinkId link = 0;
    size_t size = 0;
  };

  // What beats are stamped with. On the host it is the network time.
  double ownTime() const;
  Line* findLink(LinkId link);
  Line* findPlayer(PlayerId player);
  void handle(const TransportEvent& event);
  void unpack(LinkId link, ByteView packet);
  void take(Line& line, Message message, size_t size);
  void takeAnswer(Line& line, const Message& message);
  void hold(Line& line, Message message, size_t size);
  bool sameGame(const HelloMessage& hello) const;
  bool admit(Line& line, const HelloMessage& hello);
  void drop(Line& line, std::optional<ConnectError> reason = {});

  Engine& engine_;
  NetworkClock networkClock_;
  PeerState state_ = PeerState::Disconnected;
  ConnectError ifUnanswered_ = ConnectError::ConnectionFailed;
  PlayerId ownId_ = kHost;
  PlayerId lastPlayer_ = kHost;
  int allowedConnections_ = 0;
  Ip localIp_ = 0;
  std::vector<Line> lines_;
  std::deque<Held> queue_;
};

}  // namespace zul
