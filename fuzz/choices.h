#pragma once

#include <algorithm>

#include "engine/net/wire.h"

namespace zul {

// Reads a fuzzer's input as a run of decisions. Past its end, every decision is the first on offer.
class Choices {
 public:
  explicit Choices(ByteView input) : rest_(input) {}

  bool remain() const { return !rest_.empty(); }
  ByteView bytes(size_t most) {
    const ByteView taken = rest_.first(std::min(most, rest_.size()));
    rest_ = rest_.subspan(taken.size());
    return taken;
  }
  std::uint8_t byte() { return remain() ? bytes(1)[0] : 0; }
  // As many bytes as the first of them says.
  ByteView block() { return bytes(byte()); }
  bool seldom() { return byte() % 16 == 15; }

  template <class List>
  auto& among(List& list) {
    return list[byte() % std::size(list)];
  }

 private:
  ByteView rest_;
};

inline std::string asText(ByteView bytes) {
  return {bytes.begin(), bytes.end()};
}

}  // namespace zul
