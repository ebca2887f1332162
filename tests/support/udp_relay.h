#pragma once

#include <functional>
#include <map>

#include "engine/net/memory_network.h"

namespace zul {

// The worst line that the game is meant to be played on.
inline constexpr NetworkConditions kBadLine{.delay = 0.25, .jitter = 0.1, .loss = 0.25f, .duplication = 0.25f};

// Seconds on the machine's steady clock.
double wallTime();

// Stands between one client and its host on the loopback. It counts their datagrams, and can treat them badly.
class UdpRelay {
 public:
  explicit UdpRelay(std::uint16_t hostPort);
  UdpRelay(const UdpRelay&) = delete;
  UdpRelay& operator=(const UdpRelay&) = delete;
  ~UdpRelay();

  // Passes on whatever is due. Call it every frame.
  void pump();

  // For the client to connect to.
  std::uint16_t port = 0;
  NetworkConditions conditions;
  // What the host has sent to the client, in bytes, with the IP and UDP headers.
  std::uint64_t sentToClient = 0;
  // Sees each datagram from the host to the client as it is passed on, or would have been if it was not lost.
  std::function<void(ByteView)> onToClient;

 private:
  int socket_;
  std::uint16_t hostPort_;
  std::uint16_t clientPort_ = 0;
  Random random_{1};
  // By the time of arrival, each with the port that it goes to.
  std::multimap<double, std::pair<std::uint16_t, Bytes>> underWay_;
};

}  // namespace zul
