#include "engine/net/line.h"

#include <algorithm>
#include <utility>

namespace zul {
namespace {

// Eighteen beats in a row must be lost before a living peer is taken for dead.
constexpr double kBeatInterval = 0.5;
constexpr double kLongestSilence = 9;
// A joiner says hello as soon as its link is open: this allows for several losses in a row on the worst line.
constexpr double kLongestHandshake = 4;
constexpr double kMessagesPerSecond = 200;
constexpr double kPingSmoothing = 0.2;

}  // namespace

void Line::send(Delivery delivery, ByteView message) {
  if (delivery == Delivery::Unreliable) return transport_->send(link, delivery, WireWriter().block(message).bytes);
  if (outbox_.bytes.size() + message.size() > Transport::kLargestDatagram) flush();
  outbox_.block(message);
}

void Line::flush() {
  if (!outbox_.bytes.empty()) transport_->send(link, Delivery::Reliable, outbox_.bytes);
  outbox_.bytes.clear();
}

void Line::close() {
  flush();
  transport_->close(link);
}

void Line::beatIfDue(double now) {
  if (now < nextBeat_) return;
  nextBeat_ = now + kBeatInterval;
  const std::uint32_t echo = theirBeat_ ? theirBeat_ + toMilliseconds(now - theirBeatArrival_) : 0;
  send(Delivery::Unreliable, encode(BeatMessage{toMilliseconds(now), echo}));
}

std::optional<double> Line::hear(const BeatMessage& beat, double now) {
  if (beat.time <= theirBeat_) return std::nullopt;
  theirBeat_ = beat.time;
  theirBeatArrival_ = now;
  if (beat.echo == 0) return std::nullopt;
  const double roundTrip = std::clamp(now - beat.echo / 1000.0, 0.0, kLongestSilence);
  roundTrip_ = std::lerp(roundTrip_.value_or(roundTrip), roundTrip, kPingSmoothing);
  return roundTrip;
}

int Line::pingMs() const {
  return static_cast<int>(toMilliseconds(roundTrip_.value_or(0)));
}

bool Line::silent(double now) const {
  return now - lastHeard_ > kLongestSilence;
}

bool Line::mute(double now) const {
  return player == kNoPlayer && !greeted && now - opened_ > kLongestHandshake;
}

bool Line::withinAllowance(double now) {
  allowance_ = std::min(allowance_ + (now - std::exchange(lastRefill_, now)) * kMessagesPerSecond, kLargestBurst);
  if (allowance_ < 1) return false;
  --allowance_;
  return true;
}

}  // namespace zul
