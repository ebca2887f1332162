#include "engine/net/state_exchange.h"

#include <algorithm>
#include <utility>

#include "engine/net/state_stream.h"

namespace zul {
namespace {

// A slow drift may show no change from one sample to the next, and should not pay for a reliable message each time.
constexpr int kSamplesToRest = 2;
// A host with a fast display would otherwise spend its line on packet headers.
constexpr double kShortestSendGap = 0.012;
// How far a client's idea of the time may run ahead of the host's.
constexpr std::uint32_t kLargestLeadMs = 250;
// For an entry, and for the message around them all.
constexpr size_t kEntryOverhead = 7;
constexpr size_t kMessageOverhead = 16;

}  // namespace

Bytes StateExchange::serialise(const Identity& identity) {
  // Reading the pose asks for word of the next move.
  identity.object().pose();
  StateStream stream;
  for (Script* script : identity.object().scripts()) script->onSerialise(stream);
  if (stream.written().size() > kLargestState) fail("the state of " + identity.object().name + " is too large");
  return stream.written();
}

bool StateExchange::deserialise(const Identity& identity, const StatesMessage::Entry& entry, bool atRest) {
  StateStream stream(entry.bytes, entry.time / 1000.0, atRest);
  for (Script* script : identity.object().scripts()) script->onSerialise(stream);
  return stream.received();
}

Bytes StateExchange::restMessage(const Identity& identity) {
  return encode(
      StatesMessage{identity.levelPrefix_, true, {{identity.id_, identity.state_.time, identity.state_.bytes}}});
}

void StateExchange::takeFirstState(Identity& identity) {
  identity.state_.bytes = serialise(identity);
}

void StateExchange::wake(Identity& identity) {
  if (!std::exchange(identity.state_.awake, true)) awake_.emplace_back(identity);
}

bool StateExchange::sample(Identity& identity) {
  if (!replication_.sends(identity.group)) return true;
  Identity::LatestState& state = identity.state_;
  Bytes bytes = serialise(identity);
  const bool moved = bytes != state.bytes;
  if (moved) {
    state.bytes = std::move(bytes);
    state.samplesToRest = kSamplesToRest;
  } else if (state.samplesToRest == 0) {
    return false;
  } else if (--state.samplesToRest > 0) {
    return true;
  }
  state.time = std::max(toMilliseconds(session_.time()), state.time + 1);
  passOn(identity, !moved, kNoPlayer);
  return moved;
}

void StateExchange::passOn(Identity& identity, bool atRest, PlayerId from) {
  identity.state_.changed = true;
  if (atRest) return session_.broadcast(restMessage(identity), from);
  if (!std::exchange(identity.state_.awaitsRelay, true)) pending_.emplace_back(identity);
}

void StateExchange::receive(Origin from, const StatesMessage& states) {
  const bool hosting = session_.isServer();
  for (StatesMessage::Entry entry : states.entries) {
    Identity* identity = replication_.find(entry.id, states.levelPrefix);
    if (!identity || identity->isMine() || identity->state_.bytes.empty()) continue;
    if (hosting && identity->owner_ != from.player) continue;
    if (hosting) entry.time = std::min(entry.time, toMilliseconds(session_.time()) + kLargestLeadMs);
    // A repeated or overtaken state would pull the object back, perhaps from where it has come to rest.
    if (entry.time <= identity->state_.time || !deserialise(*identity, entry, states.atRest)) continue;
    identity->state_.time = entry.time;
    identity->state_.bytes = std::move(entry.bytes);
    if (hosting) passOn(*identity, states.atRest, from.player);
  }
}

void StateExchange::catchUp(PlayerId joiner) {
  for (const auto& [id, identity] : replication_.identities()) {
    if (identity->state_.changed) session_.send(joiner, Delivery::Reliable, restMessage(*identity));
  }
}

void StateExchange::send() {
  // The slack keeps rounding from making a sample wait for the next frame.
  if (clock_.realNow + 1e-6 >= nextSample_) {
    nextSample_ = std::max(nextSample_ + kStateInterval, clock_.realNow);
    std::erase_if(awake_, [&](const Ref<Identity>& identity) {
      return !identity || !(identity->state_.awake = sample(*identity));
    });
  }
  if (pending_.empty() || clock_.realNow < nextSend_) return;
  nextSend_ = clock_.realNow + kShortestSendGap;
  std::erase_if(pending_, [](const Ref<Identity>& identity) { return !identity; });
  for (const Line* line : session_.players()) sendPendingTo(line->player);
  for (const Ref<Identity>& identity : pending_) identity->state_.awaitsRelay = false;
  pending_.clear();
}

// The entries only point at the states, which each client's messages share.
void StateExchange::sendPendingTo(PlayerId player) {
  std::vector<StatesView::Entry>& entries = entries_;
  size_t size = kMessageOverhead;
  const auto dispatch = [&] {
    if (!entries.empty()) {
      session_.send(player, Delivery::Unreliable, encode(StatesView{session_.levelPrefix, false, entries}, size));
    }
    entries.clear();
    size = kMessageOverhead;
  };
  for (const Ref<Identity>& identity : pending_) {
    if (identity->owner_ == player || identity->levelPrefix_ != session_.levelPrefix) continue;
    const Identity::LatestState& state = identity->state_;
    if (size + kEntryOverhead + state.bytes.size() > Transport::kLargestDatagram) dispatch();
    entries.push_back({identity->id_, state.time, state.bytes});
    size += kEntryOverhead + state.bytes.size();
  }
  dispatch();
}

}  // namespace zul
