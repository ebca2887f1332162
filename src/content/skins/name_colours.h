#pragma once

#include <array>

#include "content/models/kit/ink.h"

namespace zul {

struct NameColour {
  const char* name;
  unsigned colour;
  unsigned outline = kNavy;
};

// Of chat lines and name labels, by colour code. All are light enough to read against water, or have a light outline.
inline constexpr auto kNameColours = std::to_array<NameColour>({
    {"white", 0xFFFFFF},
    {"yellow", 0xFFE45C},
    {"aqua", 0x7FF3F0},
    {"black", 0x10141C, kFoam},
    {"blue", 0x6FB4FF},
    {"green", 0x62E88C},
    {"grey", 0xB9C3CC},
    {"hotpink", 0xFF5FB8},
    {"orange", 0xFFA04D},
    {"pink", 0xFFB8D9},
    {"purple", 0xBE9CFF},
    {"red", 0xFF6464},
});

}  // namespace zul
