#pragma once

#include "engine/render/camera_view.h"

namespace zul {

class Texture;

// Mirrors the block in frame.glsl.
struct FrameUniforms {
  Mat4 worldToScreen;
  Mat4 screenToRay;
  Mat4 worldToShadow;
  Vec4 eye;
  Vec4 towardsSun;
  Colour sunlight;
  Colour ambient;
  Colour lamp;
  std::array<Colour, 3> fog;
  Colour depthTint;
  Vec4 fogCurve;
  Colour projectorColour;
  Vec4 projectorPlace;
  Vec4 sight;
  Vec4 sightEnd;
};

// The light of one frame, worked out from the scene's sun, projector and atmosphere.
struct Lighting {
  Lighting(Engine& engine, const CameraView& view);

  FrameUniforms uniforms;
  bool shadows = false;
  // Null when no projector runs.
  const Texture* projected = nullptr;
};

inline float brightness(Colour colour) {
  return glm::dot(Vec3(colour), Vec3(0.3f, 0.55f, 0.15f));
}

// How a fog or background colour looks above, level and below.
std::array<Colour, 3> waterColours(Colour colour, const WaterTint& water);

}  // namespace zul
