#pragma once

#include <bitset>
#include <map>

#include "engine/net/session.h"

namespace zul {

// The identities of the match, and what travels reliably on them: calls, creation and destruction. On the host it
// also keeps what a joiner must be told. Nothing is relayed or kept that this peer would not accept itself.
class Replication {
 public:
  struct Buffered {
    IdentityId id;
    int group;
    PlayerId sender;
    Bytes message;
  };

  Replication(Engine& engine, Session& session) : engine_(engine), session_(session) {}

  // In the order of sending.
  std::vector<Buffered> buffered;
  std::bitset<256> pausedGroups;

  const std::map<IdentityId, Identity*>& identities() const { return identities_; }
  Identity* find(IdentityId id) const;
  // As `find`, for a message of that level.
  Identity* find(IdentityId id, int levelPrefix) const;
  bool sends(int group) const { return !pausedGroups[static_cast<std::uint8_t>(group)]; }

  // Gives its fixed id to an identity that no networked creation made.
  void place(Identity& identity);
  void forget(const Identity& identity);

  // What this peer does.
  void call(Identity& identity, const CallMessage& call, bool includesSelf);
  SceneObject* create(const Template& recipe, const Pose& pose, int group);
  void destroy(SceneObject& object);

  // What the peer at the other end of a line does, or passes on.
  void receive(Origin from, CallMessage call);
  void receive(Origin from, const CreateMessage& create);
  void receive(Origin from, const DestroyMessage& destroy);

 private:
  void enrol(Identity& identity, IdentityId id, SceneObject& root);
  IdentityId nextCreatedId();
  bool mayCreate(const CreateMessage& create) const;
  SceneObject& instantiate(const CreateMessage& create, PlayerId from);
  void remove(Identity& identity, PlayerId from);
  // Passes a message to every line but the one it came from, and on the host keeps it if it is to be buffered.
  void spread(Buffered entry, PlayerId from, bool keep);
  void route(const Identity& identity, const CallMessage& call, Bytes message, PlayerId from);

  Engine& engine_;
  Session& session_;
  std::map<IdentityId, Identity*> identities_;
  // The host numbers its creations afresh in each level, which keeps their ids short.
  std::uint32_t nextSerial_ = 0;
  std::optional<int> serialLevel_;
};

}  // namespace zul
