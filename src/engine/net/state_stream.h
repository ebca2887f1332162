#pragma once

#include "engine/net/wire.h"

namespace zul {

// Seconds between two states of a moving object.
inline constexpr double kStateInterval = 0.05;

// One state of an object, on its way out or in. `Script::onSerialise` passes it the same values in the same order on
// every peer: the owner's are written, everybody else's are filled in.
class StateStream {
 public:
  // For writing.
  StateStream() = default;
  // For reading.
  StateStream(ByteView bytes, double time, bool atRest)
      : reader_(bytes), writing_(false), time_(time), atRest_(atRest) {}

  bool writing() const { return writing_; }

  // Good to a centimetre. Six bytes within 500 units of the origin sideways and 60 up or down, more beyond.
  void position(Vec3& value);
  // Good to half a degree, in four bytes.
  void rotation(Quat& value);
  // Exact.
  void vector(Vec3& value);

  // Whether what was read is a whole, sound state. Use none of it otherwise.
  bool received() const { return !writing_ && reader_.finished(); }
  // The network time at which the owner sent it.
  double time() const { return time_; }
  // It travelled reliably, and so may be much older than the line is slow.
  bool atRest() const { return atRest_; }
  const Bytes& written() const { return writer_.bytes; }

 private:
  WireWriter writer_;
  WireReader reader_{{}};
  bool writing_ = true;
  double time_ = 0;
  bool atRest_ = false;
};

}  // namespace zul
