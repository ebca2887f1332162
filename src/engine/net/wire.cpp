/*
 * Turns numbers, vectors, rotations and text into packet bytes and back. No type tags are written,
 * so the reader must ask for the same types in the same order. Every read ends in `raw`, which
 * checks the length.
 */
#include "engine/net/wire.h"

#include <bit>
#include <cmath>

#include "engine/core/text.h"

namespace zul {

WireWriter& WireWriter::fixed(std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  return *this;
}

// 300 goes out as 172, 2: its low seven bits, 44, with the top bit set because more follows, then
// 300 >> 7.
WireWriter& WireWriter::varint(std::uint32_t value) {
  for (; value >= 128; value >>= 7) u8(static_cast<std::uint8_t>(value | 128));
  return u8(static_cast<std::uint8_t>(value));
}

WireWriter& WireWriter::real(float value) {
  return u32(std::bit_cast<std::uint32_t>(value));
}

WireWriter& WireWriter::vector(Vec3 value) {
  return real(value.x).real(value.y).real(value.z);
}

WireWriter& WireWriter::rotation(Quat value) {
  return real(value.x).real(value.y).real(value.z).real(value.w);
}

WireWriter& WireWriter::text(std::string_view value) {
  return block({reinterpret_cast<const std::uint8_t*>(value.data()), value.size()});
}

WireWriter& WireWriter::block(ByteView value) {
  return varint(static_cast<std::uint32_t>(value.size())).raw(value);
}

WireWriter& WireWriter::raw(ByteView value) {
  bytes.insert(bytes.end(), value.begin(), value.end());
  return *this;
}

// Once spoiled, it takes nothing and returns an empty view, so `fixed` gives 0 and `varint` stops
// at its first byte.
ByteView WireReader::raw(size_t size) {
  require(size <= rest_.size());
  if (!ok_) return {};
  const ByteView taken = rest_.first(size);
  rest_ = rest_.subspan(size);
  return taken;
}

std::uint64_t WireReader::fixed(int size) {
  const ByteView bytes = raw(size);
  std::uint64_t value = 0;
  for (size_t i = 0; i < bytes.size(); ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
  return value;
}

std::uint32_t WireReader::varint() {
  std::uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 7) {
    const std::uint32_t byte = u8();
    value |= (byte & 127) << shift;
    if (byte < 128) return value;
  }
  // Five bytes in a row had the top bit set, but 32 bits never need a sixth.
  require(false);
  return 0;
}

float WireReader::real() {
  const auto value = std::bit_cast<float>(u32());
  require(std::isfinite(value));
  return ok_ ? value : 0;
}

Vec3 WireReader::vector() {
  // Braces fix the order of the reads, x first; function arguments would not.
  const Vec3 value{real(), real(), real()};
  require(glm::all(glm::lessThanEqual(glm::abs(value), Vec3(kFarthest))));
  return value;
}

Quat WireReader::rotation() {
  const Vec4 parts{real(), real(), real(), real()};
  require(std::abs(glm::length(parts) - 1) < 0.1f);
  // The wire has w last, but this constructor takes it first.
  return {parts.w, parts.x, parts.y, parts.z};
}

std::string WireReader::text() {
  // A length beyond the bytes left gives an empty view, so it allocates nothing.
  const ByteView bytes = block();
  std::string value(bytes.begin(), bytes.end());
  require(isValidText(value));
  return value;
}

}  // namespace zul
