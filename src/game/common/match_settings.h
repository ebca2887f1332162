#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zul {

// In the order of the host's menus.
inline constexpr std::array<std::string_view, 8> kMapTypes = {"Marine",  "Atlantis", "Castle",     "FishBowl",
                                                              "Tribute", "City",     "Lighthouse", "Graveyard"};

// The steps of the map size, the amount of objects and the amount of enemies.
inline constexpr std::array<std::string_view, 3> kSizes = {"S", "M", "L"};

// Match settings arrive from the host as text, and so may be anything.
template <size_t Count>
constexpr std::optional<size_t> indexIn(const std::array<std::string_view, Count>& names, std::string_view name) {
  for (size_t i = 0; i < Count; ++i) {
    if (names[i] == name) return i;
  }
  return std::nullopt;
}

// The entry for "S", "M" or "L", and `otherwise` for any other text.
template <class T>
constexpr T bySize(std::string_view size, const std::array<T, 3>& values, T otherwise) {
  const std::optional<size_t> index = indexIn(kSizes, size);
  return index ? values[*index] : otherwise;
}

}  // namespace zul
