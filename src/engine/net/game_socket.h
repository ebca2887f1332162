#pragma once

#include "engine/core/clock.h"
#include "engine/net/network.h"

namespace zul {

// The one socket that the match and its guest share, and earlier ones that are still saying goodbye.
class GameSocket {
 public:
  // The largest match, and room for the guest and for those who must be told that it is full.
  static constexpr int kMostLinks = 64;
  // A household may bring a whole match from one address. The spare links are the guest's.
  static constexpr Admission kAdmission{.linksPerAddress = 40, .spareLinks = 4, .answerTime = 4};

  GameSocket(Sockets* sockets, const Clock& clock) : sockets_(sockets), clock_(clock) {}

  SocketGuest* guest = nullptr;

  // Null while there is none.
  Transport* current() const { return current_.get(); }
  // The current one, or a new one on any port.
  Transport* any();
  Transport* reopen(std::uint16_t port);
  // Gives the port up, once its closed links have delivered what they hold.
  void retire();
  void tendRetired();

 private:
  struct Retired {
    std::unique_ptr<Transport> transport;
    double deadline;
  };

  Sockets* sockets_;
  const Clock& clock_;
  std::unique_ptr<Transport> current_;
  std::vector<Retired> retired_;
};

}  // namespace zul
