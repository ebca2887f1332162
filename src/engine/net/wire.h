#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace zul {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Appends values to a packet, lowest byte first.
class WireWriter {
 public:
  Bytes bytes;

  // The most common of all, in every varint: inline, it spares the call and the loop.
  WireWriter& u8(std::uint8_t value) {
    bytes.push_back(value);
    return *this;
  }
  WireWriter& u16(std::uint16_t value) { return fixed(value, 2); }
  WireWriter& u32(std::uint32_t value) { return fixed(value, 4); }
  WireWriter& fixed(std::uint64_t value, int size);
  // Seven bits to a byte, so small numbers are short.
  WireWriter& varint(std::uint32_t value);
  WireWriter& real(float value);
  WireWriter& vector(Vec3 value);
  WireWriter& rotation(Quat value);
  WireWriter& text(std::string_view value);
  // With its length in front, and without.
  WireWriter& block(ByteView value);
  WireWriter& raw(ByteView value);
};

// Reads what a `WireWriter` wrote, from bytes that nobody vouches for. The first bad value spoils the reader, and
// whatever is read from then on is meaningless but harmless: read everything, then ask `finished`.
class WireReader {
 public:
  // No coordinate lies beyond this, so sums and squares of them stay finite.
  static constexpr float kFarthest = 1e6f;

  explicit WireReader(ByteView bytes) : rest_(bytes) {}

  std::uint8_t u8() { return static_cast<std::uint8_t>(fixed(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(fixed(2)); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(fixed(4)); }
  std::uint64_t fixed(int size);
  std::uint32_t varint();
  // Finite.
  float real();
  Vec3 vector();
  // Of length 1, or nearly.
  Quat rotation();
  // Valid UTF-8.
  std::string text();
  ByteView block() { return raw(varint()); }
  ByteView raw(size_t size);

  // Spoils the reader unless the condition holds.
  void require(bool condition) { ok_ = ok_ && condition; }
  bool ok() const { return ok_; }
  bool hasMore() const { return ok_ && !rest_.empty(); }
  // Everything was sound, and nothing is left over.
  bool finished() const { return ok_ && rest_.empty(); }

 private:
  ByteView rest_;
  bool ok_ = true;
};

}  // namespace zul
