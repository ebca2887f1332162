#pragma once

#include <map>

#include "services/link_service.h"

namespace zul {

// Tells a joiner and a host where each other's game socket shows from outside, so that both can send first and
// open their routers. It carries none of the game's traffic.
class Facilitator : public LinkService {
 public:
  explicit Facilitator(Sockets& sockets)
      : LinkService(sockets, {kFacilitatorPort, kBuiltInFacilitatorPort}, kLinksPerAddress) {}

 private:
  bool onMessage(Visitor& visitor, const ServiceMessage& message) override;
  void onLeave(const Visitor& visitor) override;
  void introduce(const Visitor& joiner, const IntroductionRequest& request) const;

  // With the true address in the key, nobody elsewhere can pose as a host.
  std::map<std::pair<Ip, HostKey>, const Visitor*> hosts_;
};

}  // namespace zul
