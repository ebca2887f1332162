/*
 * Passes datagrams between a client and its host through a single socket, told apart by the port
 * they come from. A call of pump() first takes in all that waits on the socket, draws its loss,
 * copies and arrival time, then sends what is due. Nothing moves between calls.
 */
#include "support/udp_relay.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <array>
#include <chrono>

#include "support/harness_error.h"

namespace zul {
namespace {

// 20 bytes of IPv4 header without options, and 8 of UDP.
constexpr int kIpAndUdpHeaders = 28;

sockaddr_in loopback(std::uint16_t port) {
  return {AF_INET, htons(port), {htonl(kLoopbackIp)}};
}

}  // namespace

double wallTime() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

UdpRelay::UdpRelay(std::uint16_t hostPort)
    : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)), hostPort_(hostPort) {
  // Port 0 lets the system choose a free one, which getsockname then reads back.
  sockaddr_in own = loopback(0);
  socklen_t size = sizeof own;
  if (bind(socket_, reinterpret_cast<sockaddr*>(&own), size) != 0) harnessFail("the relay got no port");
  getsockname(socket_, reinterpret_cast<sockaddr*>(&own), &size);
  port = ntohs(own.sin_port);
}

UdpRelay::~UdpRelay() {
  close(socket_);
}

void UdpRelay::pump() {
  std::array<std::uint8_t, 2048> buffer;
  sockaddr_in from{};
  socklen_t size = sizeof from;
  for (ssize_t length;
       (length = recvfrom(socket_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &size)) > 0;) {
    const bool fromHost = ntohs(from.sin_port) == hostPort_;
    if (fromHost) {
      sentToClient += length + kIpAndUdpHeaders;
      if (onToClient) onToClient(ByteView(buffer.data(), static_cast<size_t>(length)));
    } else {
      // The client's port is learnt from what it sends, so it has to speak first.
      clientPort_ = ntohs(from.sin_port);
    }
    if (random_.real(0, 1) < conditions.loss) continue;
    for (int copies = random_.real(0, 1) < conditions.duplication ? 2 : 1; copies > 0; --copies) {
      // Copies draw their own jitter, so they can arrive apart and out of order: on kBadLine,
      // between 0.25 and 0.35 s from now.
      underWay_.emplace(wallTime() + conditions.delay + conditions.jitter * random_.real(0, 1),
                        std::pair(fromHost ? clientPort_ : hostPort_, Bytes(buffer.begin(), buffer.begin() + length)));
    }
  }
  for (; !underWay_.empty() && underWay_.begin()->first <= wallTime(); underWay_.erase(underWay_.begin())) {
    const auto& [toPort, bytes] = underWay_.begin()->second;
    const sockaddr_in to = loopback(toPort);
    sendto(socket_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  }
}

}  // namespace zul
