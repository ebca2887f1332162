/*
 * Accepts TCP connections and drives their HttpExchange objects from a single thread around poll.
 * The constructor opens the listener, derives the number of connections from the file limit and
 * starts the thread; the destructor wakes it through a pipe and joins it before closing anything.
 * Each round steps the exchanges whose sockets are ready, expires those out of time, forgets the
 * ended ones and accepts new ones last. connections_ and the counts in connectionsOf_ must change
 * together: acceptAll adds to both, and forget takes from both.
 */
#include "services/web_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace zul {
namespace {

// In milliseconds: how often the deadlines are looked at when nothing happens.
constexpr int kLongestWait = 100;
// Accepted at one go, so that a flood of connections cannot keep the others waiting.
constexpr int kAcceptsPerTurn = 256;
// Files left for the database, the news picture and the UDP ports.
constexpr rlim_t kOtherFiles = 64;
// In seconds. A connection that cannot be accepted keeps the listener readable, so without this
// pause poll would return at once, over and over.
constexpr double kPauseWhenOutOfFiles = 0.1;

double secondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Gives -1 when the address is not dotted IPv4 or the port cannot be bound. Port 0 lets the system
// choose one, which boundPort then reads back.
int listenOn(const std::string& address, int port) {
  sockaddr_in where{AF_INET, htons(static_cast<std::uint16_t>(port)), {}};
  if (inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) return -1;
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // Only the address: sharing the port as well would let a second copy of the services take it unnoticed.
  const int on = 1;
  // Lets a restart bind the port while connections of the last run still linger in TIME_WAIT.
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (bind(listener, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0 ||
      listen(listener, SOMAXCONN) != 0) {
    close(listener);
    return -1;
  }
  return listener;
}

int boundPort(int listener) {
  sockaddr_in where{};
  socklen_t size = sizeof where;
  getsockname(listener, reinterpret_cast<sockaddr*>(&where), &size);
  return ntohs(where.sin_port);
}

}  // namespace

WebServer::WebServer(WebService& service, const std::string& address, int port, std::shared_ptr<SSL_CTX> tls)
    : service_(service), tls_(std::move(tls)), listener_(listenOn(address, port)) {
  if (listener_ < 0) throw std::runtime_error("cannot listen on " + address + ", TCP port " + std::to_string(port));
  port_ = boundPort(listener_);
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
    // A limit of 1024 files leaves 1024 - 64 = 960 connections, unless kMostConnections is
    // smaller. A limit below 128 is counted as 128, which gives 64.
    mostConnections_ = static_cast<int>(
        std::clamp<rlim_t>(files.rlim_cur, 2 * kOtherFiles, kMostConnections + kOtherFiles) - kOtherFiles);
  }
  if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
    // The destructor does not run for a constructor that throws, so the listener is closed by
    // hand.
    close(listener_);
    throw std::runtime_error("there is no pipe to be had");
  }
  // Comes last, because serve uses the listener, the pipe and the connection limit as soon as it
  // runs.
  thread_ = std::thread([this] { serve(); });
}

WebServer::~WebServer() {
  const char stop = 0;
  (void)!write(wake_[1], &stop, 1);
  // Until this returns, the thread may still be using the connections and the handles that are
  // released below.
  thread_.join();
  connections_.clear();
  for (const int handle : {listener_, wake_[0], wake_[1]}) close(handle);
}

void WebServer::serve() {
  std::vector<pollfd> waits;
  for (;;) {
    double now = secondsNow();
    waits.clear();
    waits.push_back({wake_[0], POLLIN, 0});
    // poll skips a negative descriptor and leaves its revents at 0, which is how accepting pauses
    // until acceptAgain_. The pipe has slot 0, the listener slot 1, and connection i slot i + 2.
    waits.push_back({now >= acceptAgain_ ? listener_ : -1, POLLIN, 0});
    for (const Connection& connection : connections_) {
      waits.push_back({connection.exchange->socket(), connection.exchange->wants(), 0});
    }
    // The result is not needed: revents start at 0, so a wait that times out or is interrupted
    // marks nothing as ready, and the deadlines are still looked at.
    poll(waits.data(), waits.size(), kLongestWait);
    if (waits[0].revents != 0) return;

    now = secondsNow();
    // Nothing may be added to or removed from connections_ in this loop, or the slots in waits
    // would no longer match.
    for (size_t i = 0; i < connections_.size(); ++i) {
      HttpExchange& exchange = *connections_[i].exchange;
      if (waits[i + 2].revents != 0) exchange.step(service_, now);
      exchange.expire(now);
    }
    // Backwards, because forget shifts the later entries down, and those have been looked at
    // already.
    for (size_t i = connections_.size(); i-- > 0;) {
      if (connections_[i].exchange->ended()) forget(i);
    }
    // After the other steps, since a new connection has no slot in this round's waits.
    if (waits[1].revents != 0) acceptAll(now);
  }
}

void WebServer::acceptAll(double now) {
  for (int turn = 0; turn < kAcceptsPerTurn; ++turn) {
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const int socket = accept4(listener_, reinterpret_cast<sockaddr*>(&from), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    // Usually the queue is simply empty. When files or memory have run out, the listener is also
    // left alone for a while.
    if (socket < 0) {
      if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
        acceptAgain_ = now + kPauseWhenOutOfFiles;
      }
      return;
    }
    const Ip ip = ntohl(from.sin_addr.s_addr);
    if (const auto held = connectionsOf_.find(ip);
        held != connectionsOf_.end() && held->second >= kConnectionsPerAddress) {
      // Refused before any eviction, so an address that is at its own bound cannot cost another
      // its place.
      close(socket);
      continue;
    }
    if (std::ssize(connections_) >= mostConnections_) evictFromTheGreediest();
    ++connectionsOf_[ip];
    connections_.push_back({ip, now, std::make_unique<HttpExchange>(socket, ip, tls_.get(), now)});
    // The request may be there already, and then it is answered at once.
    connections_.back().exchange->step(service_, now);
    if (connections_.back().exchange->ended()) forget(connections_.size() - 1);
  }
}

// Makes room at the expense of the address with the most connections. If one holds 5 and another
// 2, the oldest of the 5 goes, even when one of the 2 is older still. An index equal to the size
// means that none has been found yet.
void WebServer::evictFromTheGreediest() {
  const auto greediest = std::ranges::max_element(connectionsOf_, {}, [](const auto& entry) { return entry.second; });
  size_t oldest = connections_.size();
  for (size_t i = 0; i < connections_.size(); ++i) {
    if (connections_[i].from == greediest->first &&
        (oldest == connections_.size() || connections_[i].since < connections_[oldest].since))
      oldest = i;
  }
  if (oldest < connections_.size()) forget(oldest);
}

// Frees the exchange and makes later indexes one smaller. The count goes first, since the address
// is read from the entry that is about to be erased, and an address with no connections left is
// dropped from the map.
void WebServer::forget(size_t index) {
  const auto held = connectionsOf_.find(connections_[index].from);
  if (--held->second == 0) connectionsOf_.erase(held);
  connections_.erase(connections_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace zul
