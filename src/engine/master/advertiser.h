#pragma once

#include <optional>

#include "engine/master/service_link.h"

namespace zul {

// The host's side: keeps its game listed and lets joiners punch through, and comes back when the services do.
class Advertiser {
 public:
  explicit Advertiser(Engine& engine) : engine_(engine), listing_(engine), presence_(engine) {}

  void list(std::string gameType, std::string gameName, std::string comment);
  void unlist();
  void allowPunchThrough() { punchThrough_ = true; }
  // The server is gone.
  void reset();

  void update(const ServiceAddress& master, const ServiceAddress& facilitator);
  void handle(const TransportEvent& event);

 private:
  HostKey key() const { return registration_->host.key; }
  void answer(Address joiner);

  Engine& engine_;
  ServiceLink listing_;
  ServiceLink presence_;
  // Nothing while the game is not to be listed.
  std::optional<Registration> registration_;
  bool punchThrough_ = false;
  double nextAttempt_ = 0;
};

}  // namespace zul
