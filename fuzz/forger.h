#pragma once

#include "engine/engine.h"
#include "engine/net/messages.h"
#include "fuzz/choices.h"

namespace zul {

// Makes up the packets of a match. Most are well formed and name what really exists, so that they get past the
// engine's checks and into the game's handlers; their values are those that an honest peer would never send.
class Forger {
 public:
  // `cast` is what the messages are about; `own` is the forger's creature, which need not exist yet.
  Forger(Choices& choices, Engine& victim, std::vector<IdentityId> cast, IdentityId own)
      : choices_(choices), victim_(victim), cast_(std::move(cast)), own_(own) {}

  Bytes packet();

 private:
  Message message();
  CallMessage call();
  CreateMessage creation();
  StatesMessage states();
  // `type` is a place in `CallArgument`.
  CallArgument argument(size_t type);
  IdentityId anyone();
  // One of the cast that answers to the call.
  IdentityId addressee(const std::string& name);
  int level();
  int integer();
  float real();
  std::string text();
  Vec3 vector();
  Quat rotation();

  Choices& choices_;
  Engine& victim_;
  std::vector<IdentityId> cast_;
  IdentityId own_;
  int level_ = 1;
};

}  // namespace zul
