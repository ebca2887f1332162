#pragma once

#include <optional>

#include "engine/master/service_link.h"
#include "engine/net/peers.h"

namespace zul {

// The way to `Network::connect` when it is not a plain address: a name to look up, or a router to punch through.
class Joiner {
 public:
  explicit Joiner(Engine& engine) : engine_(engine), introducer_(engine) {}

  void join(const HostRecord& host, const ServiceAddress& facilitator);
  void join(ServiceAddress host);
  void cancel();

  void update();
  void handle(const TransportEvent& event);

 private:
  struct Punch {
    HostKey key = 0;
    // The listed address, and then also the one that the facilitator gave.
    std::vector<Address> targets;
    double deadline = 0;
    double nextProbe = 0;

    bool introduced() const { return targets.size() > 1; }
  };

  void startOver();
  void updateLookup();
  void updatePunch();
  void fail(ConnectError error);

  Engine& engine_;
  ServiceLink introducer_;
  std::optional<ServiceAddress> named_;
  std::optional<Punch> punch_;
};

}  // namespace zul
