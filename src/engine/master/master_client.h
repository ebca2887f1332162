#pragma once

#include <optional>
#include <string>

namespace zul {

// A game's link to the master server, which lists hosted games.
class MasterClient {
 public:
  // Lists the game that this peer hosts, or updates its listing. It stays listed until it is unregistered or its
  // server stops.
  void registerHost(std::string gameType, std::string gameName, std::string comment) {
    registration_ = {std::move(gameType), std::move(gameName), std::move(comment)};
  }
  void unregisterHost() { registration_.reset(); }

 private:
  struct Registration {
    std::string gameType;
    std::string gameName;
    std::string comment;
  };

  std::optional<Registration> registration_;
};

}  // namespace zul
