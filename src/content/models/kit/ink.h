#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace zul {

// The palette that the whole game is painted from.
inline constexpr unsigned kNavy = 0x0B2E4F, kOcean = 0x0F6FA8, kLagoon = 0x1FB5D6, kAqua = 0x7FE3E8, kFoam = 0xF2FDFF,
                          kSand = 0xF4DFA5, kSun = 0xFFC93C, kOrange = 0xFF8A3D, kCoral = 0xFF5E6C, kPink = 0xFF8FC1,
                          kViolet = 0x8E6BE8, kKelp = 0x2FBF71, kWood = 0xA8693B, kParchment = 0xF7E9C6;

// A colour to paint with. 0xRRGGBB converts to it, and coats chain: Ink(kSun).with(kNavy, stripe).with(kFoam, belly).
struct Ink {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Ink() = default;
  constexpr Ink(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
  constexpr Ink(unsigned hex, float alpha = 1) : Ink(channel(hex >> 16), channel(hex >> 8), channel(hex), alpha) {}

  // `coat` laid over this colour; `cover` is clamped to 0..1.
  constexpr Ink with(Ink coat, float cover) const {
    if (cover <= 0) return *this;
    if (cover >= 1) return coat;
    return {r + (coat.r - r) * cover, g + (coat.g - g) * cover, b + (coat.b - b) * cover, a + (coat.a - a) * cover};
  }
  // Darker below 1, lighter above.
  constexpr Ink shaded(float factor) const {
    return {std::min(r * factor, 1.0f), std::min(g * factor, 1.0f), std::min(b * factor, 1.0f), a};
  }
  constexpr Ink faded(float opacity) const { return {r, g, b, a * opacity}; }
  Colour colour() const { return {r, g, b, a}; }

 private:
  static constexpr float channel(unsigned bits) { return static_cast<float>(bits & 255) / 255; }
};

}  // namespace zul
