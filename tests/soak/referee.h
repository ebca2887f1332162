#pragma once

#include <map>
#include <set>

#include "soak/bot.h"

namespace zul {

// Compares what the peers of a match believe.
class Referee {
 public:
  // Call it in every frame, so that it knows which objects two players have grabbed at once.
  void watch(const Bot& bot, double now);
  void forgetObjects() { grips_.clear(); }
  // A line for each; none when all agree. The first bot is the host.
  std::vector<std::string> disagreements(const std::vector<std::unique_ptr<Bot>>& bots) const;

 private:
  struct Grip {
    PlayerId holder = kNoPlayer;
    double lastHeld = 0;
    // Peers may differ on where such an object is, and on which of its holders carries it.
    bool contested = false;
  };

  std::set<std::string> beliefsOf(TestGame& game) const;
  bool contested(IdentityId item) const { return grips_.contains(item) && grips_.at(item).contested; }

  std::map<IdentityId, Grip> grips_;
};

}  // namespace zul
