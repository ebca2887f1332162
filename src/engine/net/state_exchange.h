#pragma once

#include "engine/net/replication.h"

namespace zul {

// Sends the states of this peer's moving objects and takes in everybody else's. An object at rest is on no list here.
class StateExchange {
 public:
  StateExchange(const Clock& clock, Session& session, Replication& replication)
      : clock_(clock), session_(session), replication_(replication) {}

  // The state that every peer starts the object with, and so need never be sent.
  static void takeFirstState(Identity& identity);
  void wake(Identity& identity);

  void receive(Origin from, const StatesMessage& states);
  void catchUp(PlayerId joiner);
  void send();

 private:
  static Bytes serialise(const Identity& identity);
  static Bytes restMessage(const Identity& identity);
  static bool deserialise(const Identity& identity, const StatesMessage::Entry& entry, bool atRest);
  // False once the object has come to rest.
  bool sample(Identity& identity);
  void passOn(Identity& identity, bool atRest, PlayerId from);
  void sendPendingTo(PlayerId player);

  const Clock& clock_;
  Session& session_;
  Replication& replication_;
  std::vector<Ref<Identity>> awake_;
  std::vector<Ref<Identity>> pending_;
  // Kept from one message to the next, for its room.
  std::vector<StatesView::Entry> entries_;
  double nextSample_ = 0;
  double nextSend_ = 0;
};

}  // namespace zul
