#pragma once

#include "engine/net/messages.h"
#include "engine/net/transport.h"

namespace zul {

// The link to one other peer of the match: packs messages, keeps the heartbeat, and measures the round trip.
// Times are seconds on one steady clock.
class Line {
 public:
  Line(Transport& transport, LinkId link, Address address, double now)
      : link(link), address(address), transport_(&transport), opened_(now), lastHeard_(now), lastRefill_(now) {}

  LinkId link;
  Address address;
  // Until the handshake is over there is no player at the other end.
  PlayerId player = kNoPlayer;
  bool greeted = false;
  // Of its messages that wait in the queue.
  size_t heldBytes = 0;

  // Reliable messages gather until `flush`; an unreliable one is a packet of its own.
  void send(Delivery delivery, ByteView message);
  void flush();
  void close();

  void beatIfDue(double now);
  // The round trip that the beat completes, if it is a fresh one.
  std::optional<double> hear(const BeatMessage& beat, double now);
  int pingMs() const;

  void noteHeard(double now) { lastHeard_ = now; }
  bool silent(double now) const;
  // A stranger that has not said hello soon after its link opened never will.
  bool mute(double now) const;
  // Counts a message; false while there are far more than any game sends.
  bool withinAllowance(double now);

 private:
  static constexpr double kLargestBurst = 1000;

  Transport* transport_;
  WireWriter outbox_;
  double opened_;
  double lastHeard_;
  double nextBeat_ = 0;
  std::uint32_t theirBeat_ = 0;
  double theirBeatArrival_ = 0;
  std::optional<double> roundTrip_;
  double allowance_ = kLargestBurst;
  double lastRefill_;
};

}  // namespace zul
