#pragma once

#include "engine/net/remote_calls.h"
#include "engine/net/wire.h"

namespace zul {

// Who gets a call. `All` includes the sender, whose handler runs inside the send. The host keeps a buffered call for
// players who join later.
enum class To { All, Others, AllBuffered };

// Makes an object known to every peer, so that calls and state can travel on it. Children may have their own.
class Identity : public Component {
 public:
  enum class Kind {
    // Part of a template. It has no id unless `Network::create` made the instance.
    Created,
    // Placed in a scene, and owned by the host. Every peer must add these in the same order.
    InScene,
    // Owned by the host; its calls pass any level prefix.
    LevelLoader,
  };

  explicit Identity(Kind kind = Kind::Created) : kind_(kind) {}

  // For removing buffered calls and pausing sending together; 0..255.
  int group = 0;

  IdentityId id() const { return id_; }
  PlayerId owner() const { return owner_; }
  bool isMine() const;

  // Reliable and in order. It reaches inactive objects too, though a handler that is a routine cannot start on them.
  // Without a connection only the local handler runs.
  template <class... Arguments>
  void call(std::string_view name, To to, const Arguments&... arguments) {
    send(name, {to}, {CallArgument(arguments)...});
  }
  template <class... Arguments>
  void callPlayer(std::string_view name, PlayerId player, const Arguments&... arguments) {
    send(name, {To::All, player}, {CallArgument(arguments)...});
  }

  void onBuilt() override;
  void onDestroy() override;
  void onMoved() override;

 private:
  friend class Replication;
  friend class StateExchange;

  struct Audience {
    To to = To::All;
    // Narrows it to one player.
    PlayerId only = kNoPlayer;
  };
  // The newest state that was sent, or received.
  struct LatestState {
    Bytes bytes;
    // Milliseconds of network time.
    std::uint32_t time = 0;
    // Otherwise the object is as it was created, and there is nothing to tell a joiner.
    bool changed = false;
    bool awake = false;
    bool awaitsRelay = false;
    // Samples to go until the state counts as at rest; 0 when it already does.
    int samplesToRest = 0;
  };

  void send(std::string_view name, Audience audience, CallArguments arguments);
  const RemoteCall* findCall(std::string_view name);

  Kind kind_;
  IdentityId id_ = IdentityId::None;
  PlayerId owner_ = kHost;
  // The level that it was made in. Whatever it sends carries this, so it cannot leak into the next level.
  int levelPrefix_ = 0;
  // What a networked destruction takes away, and the ids that go with that.
  Ref<SceneObject> root_;
  std::vector<IdentityId> family_;
  // Gathered at the first call; most objects never get one.
  std::unique_ptr<RemoteCalls> calls_;
  LatestState state_;
};

}  // namespace zul
