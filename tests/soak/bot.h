#pragma once

#include <deque>
#include <variant>

#include "soak/tally.h"
#include "support/match.h"

namespace zul {

// Plays one game at random, by pad, touch and keyboard. It may look at the scene, but it changes nothing there.
class Bot {
 public:
  // A touch on one of the controls whose text begins like this.
  struct Tap {
    std::string caption;
  };
  using Move = std::variant<Button, Tap, TextEvent>;

  Bot(TestGame& own, std::uint64_t seed, Tally& tally) : game(own), random_(seed), tally_(tally) {}

  // Call one of these before each frame.
  void play();
  void rest();

  // Opens the menu as soon as it can, and makes these moves there.
  void visitMenu(const std::vector<Move>& moves);
  void quit();
  bool busy() const { return !moves_.empty(); }
  // Null while it is not in a match.
  NetworkPlayers* creature() const;

  TestGame& game;

 private:
  enum class Errand { Fetch, Deliver, Eat, Fight, Wander };
  struct Condition {
    Ref<NetworkPlayers> creature;
    bool connected = false;
    bool defeated = false;
    bool inMenu = false;
    int held = 0;
    int slot = 1;
    float health = 0;
    float energy = 0;
  };

  void takeStock();
  void make(const Move& move);
  void decide(NetworkPlayers& self);
  void actOnOffers(NetworkPlayers& self);
  void chooseErrand(NetworkPlayers& self);
  void aimAt(Errand errand, std::vector<Ref<SceneObject>> candidates);
  bool oneIn(int chances) { return random_.integer(0, chances) == 0; }
  double now() const { return game.engine.clock().realNow; }

  Random random_;
  Tally& tally_;
  std::deque<Move> moves_;
  double nextMove_ = 0;
  bool quitting_ = false;

  Errand errand_ = Errand::Wander;
  Ref<SceneObject> goal_;
  Vec3 destination_;
  double giveUp_ = 0;

  Condition last_;
  // What it has asked to be crafted, until that is gone.
  std::optional<Ref<SceneObject>> ingredient_;
};

}  // namespace zul
