/*
 * Turns service messages into bytes and back. A message is the protocol mark, a byte with its
 * place in the variant, and then its fields in the order that `fields()` ties them. Encoder and
 * decoder walk that same tuple, so a field added there is both written and read, and the format
 * changes with it.
 */
#include "engine/master/messages.h"

#include "engine/core/text.h"

namespace zul {
namespace {

// Opens every message, and changes whenever the format does.
constexpr std::uint16_t kProtocolMark = 0x015a;

template <class T>
concept Record = requires(T value) { value.fields(); };

struct Encoder {
  // `bool` counts as an unsigned integral type, so `Probe::fromHost` goes through here as well.
  void operator()(std::unsigned_integral auto value) { writer.fixed(value, sizeof value); }
  void operator()(Route route) { writer.u8(static_cast<std::uint8_t>(route)); }
  void operator()(Address address) { writer.u32(address.ip).u16(address.port); }
  // Cut to the length that the decoder accepts; a longer text would make the receiver refuse the
  // whole message.
  void operator()(const std::string& text) { writer.text(firstCharacters(repairedText(text), kLongestListedText)); }
  // No count is written. The decoder reads hosts until the bytes run out, so the vector must stay
  // the last field of its message.
  void operator()(std::vector<HostRecord>& hosts) {
    for (HostRecord& host : hosts) (*this)(host);
  }
  void operator()(Record auto& record) {
    std::apply([this](auto&... fields) { ((*this)(fields), ...); }, record.fields());
  }

  WireWriter writer;
};

struct Decoder {
  template <std::unsigned_integral Number>
  void operator()(Number& value) {
    value = static_cast<Number>(reader.fixed(sizeof value));
  }
  void operator()(Route& route) {
    route = static_cast<Route>(reader.u8());
    reader.require(route <= Route::PunchThrough);
  }
  // Braces evaluate from left to right, so the IP is read before the port, as it was written.
  void operator()(Address& address) { address = {reader.u32(), reader.u16()}; }
  void operator()(std::string& text) {
    text = reader.text();
    reader.require(reader.ok() && characterCount(text) <= kLongestListedText);
  }
  void operator()(std::vector<HostRecord>& hosts) {
    while (reader.hasMore()) (*this)(hosts.emplace_back());
  }
  void operator()(Record auto& record) {
    std::apply([this](auto&... fields) { ((*this)(fields), ...); }, record.fields());
  }

  WireReader reader;
};

// Makes one empty message of each kind and picks by an index known only at run time. `kind` must
// be below the number of kinds, which the caller checks first.
template <size_t... Kinds>
ServiceMessage blankMessage(size_t kind, std::index_sequence<Kinds...> /*all*/) {
  return std::array{ServiceMessage(std::in_place_index<Kinds>)...}[kind];
}

}  // namespace

Bytes encode(ServiceMessage message) {
  Encoder encoder;
  encoder.writer.u16(kProtocolMark).u8(static_cast<std::uint8_t>(message.index()));
  std::visit(encoder, message);
  return std::move(encoder.writer.bytes);
}

std::optional<ServiceMessage> decodeServiceMessage(ByteView bytes) {
  constexpr size_t kKinds = std::variant_size_v<ServiceMessage>;
  Decoder decoder{WireReader(bytes)};
  decoder.reader.require(decoder.reader.u16() == kProtocolMark);
  const size_t kind = decoder.reader.u8();
  // With nine kinds, 8 is a `Probe` and 9 or more is refused.
  if (kind >= kKinds) return std::nullopt;

  ServiceMessage message = blankMessage(kind, std::make_index_sequence<kKinds>());
  std::visit(decoder, message);
  if (!decoder.reader.finished()) return std::nullopt;
  return message;
}

}  // namespace zul
