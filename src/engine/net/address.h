#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zul {

// An IPv4 address as a number: 127.0.0.1 is 0x7f000001.
using Ip = std::uint32_t;

inline constexpr Ip kLoopbackIp = 0x7f000001;

struct Address {
  Ip ip = 0;
  std::uint16_t port = 0;

  auto operator<=>(const Address&) const = default;
};

// The dotted form, such as "192.0.2.7".
std::string ipText(Ip ip);
std::optional<Ip> parseIp(std::string_view text);

}  // namespace zul
