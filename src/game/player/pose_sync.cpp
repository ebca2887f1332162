/*
 * Sends an object's pose from the peer that moves it and shows it on the others. `onSerialise`
 * passes states through a `StateBuffer`, and the showing side asks that buffer for the pose at the
 * current network time. The classes differ in when they show it: each frame, at intervals, or
 * once.
 */
#include "game/player/pose_sync.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/net/network.h"
#include "engine/net/state_stream.h"
#include "engine/physics/collider.h"

namespace zul {
namespace {

void showWorldPose(const StateBuffer& states, SceneObject& object) {
  // With no pose to show yet, the object stays where it is.
  if (const std::optional<Pose> pose = states.poseAt(object.engine().network().time())) object.setPose(*pose);
}

}  // namespace

void NetworkITPlayer::onCreate() {
  // The owner's copy must not be drawn back to poses from its own buffer.
  if (identity().isMine()) setEnabled(false);
}

void NetworkITPlayer::onFrame() {
  if (const std::optional<Pose> pose = states_.poseAt(network().time())) object().setLocalPose(*pose);
}

void NetworkITPlayer::onSerialise(StateStream& stream) {
  states_.serialise(stream, object().localPose(), network().time());
}

void NITServerOnly::onFirstFrame() {
  if (network().isServer()) return setEnabled(false);
  // Reached only off the server, whose copy keeps its full name.
  object().name = removeAll(object().name, "(Clone)");
}

void NITServerOnly::onFrame() {
  showWorldPose(states_, object());
}

void NITServerOnly::onSerialise(StateStream& stream) {
  if (!states_.serialise(stream, object().pose(), network().time())) return;
  for (int pairs = states_.inconsistentPairs(); pairs > 0; --pairs) engine().log("State inconsistent");
}

void NetworkITServerOnlyRepeatEvery::onCreate() {
  if (network().isServer()) return setEnabled(false);
  repeat(5, 20, [this] { Updates(); });
}

void NetworkITServerOnlyRepeatEvery::onSerialise(StateStream& stream) {
  states_.serialise(stream, object().pose(), network().time());
}

void NetworkITServerOnlyRepeatEvery::Updates() {
  showWorldPose(states_, object());
}

void NetworkITServerStart::onCreate() {
  if (network().isServer()) setEnabled(false);
}

void NetworkITServerStart::onSerialise(StateStream& stream) {
  // Read before `serialise`, which may store a state and so hide that this was the first.
  const bool first = states_.newest() == nullptr;
  if (states_.serialise(stream, object().pose(), network().time()) && first && enabled()) Updates();
}

void NetworkITServerStart::Updates() {
  showWorldPose(states_, object());
}

void NetworkRigidbody::onFrame() {
  const StateBuffer::State* newest = states_.newest();
  if (!newest) return;
  // Below zero, the time shown still lies before the newest state and the buffer has the pose;
  // above it, the pose is carried on from that state. At 0.2 seconds over, a speed of 3 puts the
  // body 0.6 further on. From `m_ExtrapolationLimit` on, it is no longer placed here.
  const auto overrun = static_cast<float>(states_.shownTime(network().time()) - newest->timestamp);
  if (overrun < 0) return object().setLocalPose(*states_.poseAt(network().time()));
  if (overrun >= m_ExtrapolationLimit) return;
  // The length of the angular velocity is in radians a second, while the turn is given in degrees:
  // 2 for 0.25 seconds is 0.5 radians, about 28.6 degrees.
  const Quat turn = turnAbout(newest->angularVelocity, glm::degrees(overrun * glm::length(newest->angularVelocity)));
  object().setPose({newest->pos + newest->velocity * overrun, turn * newest->rot});
  RigidBody& body = *object().get<RigidBody>();
  body.velocity = newest->velocity;
  body.angularVelocity = newest->angularVelocity;
}

void NetworkRigidbody::onSerialise(StateStream& stream) {
  const RigidBody& body = *object().get<RigidBody>();
  // Filled from the body for sending; when receiving, the calls below overwrite it. Their order is
  // the layout of the message, so both sides must keep to it.
  StateBuffer::State state{stream.time(), object().position(), body.velocity, object().rotation(),
                           body.angularVelocity};
  stream.position(state.pos);
  stream.vector(state.velocity);
  stream.rotation(state.rot);
  stream.vector(state.angularVelocity);
  if (stream.received()) states_.store(state);
}

}  // namespace zul
