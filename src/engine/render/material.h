#pragma once

#include <string>

#include "engine/core/math.h"

namespace zul {

class Texture;

enum class Blend {
  Opaque,
  // Pixels with less than half alpha are left out.
  CutOut,
  Transparent,
  // Adds its light to what is behind, and fades away in fog.
  Additive,
};

// How a surface looks. Keep materials in `Assets`; a change shows at once on everything that uses the material.
// Objects with the same mesh, texture and kind of surface are drawn in one call, whatever their `colour`.
struct Material {
  std::string name;
  Colour colour{1};
  const Texture* texture = nullptr;
  // The texture is read at uv * tiling + offset.
  Vec2 tiling{1};
  Vec2 offset{0};
  Blend blend = Blend::Opaque;
  // 0 is lit by sun and ambient light; 1 shows its own colours whatever the light.
  float glow = 0;
  // The strength of the sun's highlight, 0..1.
  float gloss = 0.25f;
  // The strength of the light along the outline, 0..1. Leave it at 0 for floors, which are mostly seen edge on.
  float rim = 0.5f;
  bool twoSided = false;
  // Sway cycles per second for a renderer without an animation, such as a plant. Neighbours sway out of step.
  float swaySpeed = 0;
};

}  // namespace zul
