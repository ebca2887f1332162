#pragma once

#include "game/common/game_script.h"
#include "game/player/state_buffer.h"

// Each of these makes the other peers' copies of an object follow its owner's. One goes beside the object's
// `Identity`, and needs no wiring.
namespace zul {

// A player's creature: the local pose, every frame.
class NetworkITPlayer : public GameScript {
 public:
  void onCreate() override;
  void onFrame() override;
  void onSerialise(StateStream& stream) override;

 private:
  StateBuffer states_{StateBuffer::kShort};
};

// Something that the server moves: the world pose, every frame.
class NITServerOnly : public GameScript {
 public:
  void onFirstFrame() override;
  void onFrame() override;
  void onSerialise(StateStream& stream) override;

 private:
  StateBuffer states_{StateBuffer::kLong};
};

// Something that the server seldom moves: the world pose, every 20 seconds.
class NetworkITServerOnlyRepeatEvery : public GameScript {
 public:
  void onCreate() override;
  void onSerialise(StateStream& stream) override;
  void Updates();

 private:
  StateBuffer states_{StateBuffer::kShort};
};

// Something that the server places once: the world pose of the first state.
class NetworkITServerStart : public GameScript {
 public:
  void onCreate() override;
  void onSerialise(StateStream& stream) override;
  void Updates();

 private:
  StateBuffer states_{StateBuffer::kShort};
};

// A rigid body, which coasts on for a moment when its states are late.
class NetworkRigidbody : public GameScript {
 public:
  static constexpr float m_ExtrapolationLimit = 0.5f;

  void onFrame() override;
  void onSerialise(StateStream& stream) override;

 private:
  StateBuffer states_{StateBuffer::kLong};
};

}  // namespace zul
