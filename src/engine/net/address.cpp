/*
 * Converts an IP between its number and dotted text, the first field being the highest byte.
 */
#include "engine/net/address.h"

#include "engine/core/text.h"

namespace zul {

std::string ipText(Ip ip) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    text += toText(static_cast<int>((ip >> shift) & 255)) + (shift ? "." : "");
  }
  return text;
}

std::optional<Ip> parseIp(std::string_view text) {
  const std::vector<std::string> fields = split(text, '.');
  if (fields.size() != 4) return std::nullopt;
  Ip ip = 0;
  for (const std::string& field : fields) {
    const std::optional<int> value = parseInt(field);
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    // Fields 1, 2, 3 and 4 build up 0x01, 0x0102, 0x010203 and 0x01020304.
    ip = ip << 8 | *value;
  }
  return ip;
}

}  // namespace zul
