#pragma once

#include <map>

#include "services/link_service.h"

namespace zul {

// The list of hosted games. A listing lasts as long as its host's link.
class MasterServer : public LinkService {
 public:
  static constexpr int kGamesPerAddress = 4;

  explicit MasterServer(Sockets& sockets, int gamesPerAddress = kGamesPerAddress)
      : LinkService(sockets, {kMasterPort, kBuiltInMasterPort}, kLinksPerAddress + gamesPerAddress),
        gamesPerAddress_(gamesPerAddress) {}

 private:
  struct Listing {
    const Visitor* owner = nullptr;
    Registration registration;
  };

  bool onMessage(Visitor& visitor, const ServiceMessage& message) override;
  void onLeave(const Visitor& visitor) override;
  bool list(Visitor& host, const Registration& registration);
  void sendList(const Visitor& visitor, const std::string& gameType) const;

  int gamesPerAddress_;
  // By the address that the registration really came from.
  std::map<Address, Listing> listings_;
};

}  // namespace zul
