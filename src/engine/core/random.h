#pragma once

#include <cstdint>
#include <iterator>

namespace zul {

// A small seeded generator that gives the same numbers with every compiler and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  // From `low` up to, but never, `high`. An empty range draws `low`.
  int integer(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
  }

  // From `low` to `high`, both included.
  float real(float low, float high) { return low + (high - low) * (static_cast<float>(next() >> 40) / 0xffffff); }

  // One element of a list that is not empty.
  template <class List>
  auto& pick(List& list) {
    return list[integer(0, static_cast<int>(std::size(list)))];
  }

 private:
  std::uint64_t state_;
};

}  // namespace zul
