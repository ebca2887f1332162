#include "engine/render/lighting.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/render/lights.h"

namespace zul {
namespace {

// Ambient light and sun together, on a surface that faces the sun by day.
constexpr float kFullLight = 1.04f;
constexpr float kDaylight = 0.5f;
constexpr float kShadowDepth = 60;
// How far distant things take on the colour of the water.
constexpr float kDepthTint = 0.8f;
// The sun trades with the ambient light: what it reaches keeps its colour, and shade is lighter and bluer.
const Colour kShadeLift{0.02f, 0.24f, 0.46f, 0};
const Colour kLampLight{0.3f, 0.62f, 1.15f, 0};
const Colour kMoonlight{0, 0.6f, 1.9f, 0};

// A box around the ground ahead of the camera, moved in whole texels so that shadow edges keep still.
Mat4 shadowMatrix(const CameraView& view, Vec3 towardsSun) {
  const float reach = view.quality.shadowReach;
  const Quat toSunSpace = glm::conjugate(lookRotation(-towardsSun));
  const float texel = 2 * reach / static_cast<float>(view.quality.shadowMapSize);
  const Vec3 centre = glm::round(toSunSpace * (view.eye + view.forward * reach * 0.6f) / texel) * texel;
  const Mat4 box = glm::orthoLH_NO(-reach, reach, -reach, reach, -kShadowDepth, kShadowDepth + reach);
  return glm::translate(box, -centre) * glm::mat4_cast(toSunSpace);
}

}  // namespace

Lighting::Lighting(Engine& engine, const CameraView& view) {
  const Graphics& graphics = engine.graphics();
  Vec3 towardsSun = glm::normalize(view.up - view.forward * 0.9f - view.right * 0.45f);
  Colour sunColour{1};
  engine.scene().forEachRunning<Sun>([&](const Sun& sun) {
    towardsSun = -sun.object().forward();
    sunColour = sun.colour;
    shadows = sun.shadows;
  });

  const float ambient = brightness(graphics.ambientLight);
  const float day = std::min(ambient / kDaylight, 1.0f);
  const float sunStrength = std::max(kFullLight - ambient, 0.25f) * day * day;
  uniforms = {
      .worldToScreen = view.worldToScreen,
      .screenToRay = glm::inverse(glm::translate(view.worldToScreen, view.eye)),
      .worldToShadow = shadowMatrix(view, towardsSun),
      .eye = {view.eye, 1},
      .towardsSun = {towardsSun, 0},
      .sunlight = glm::mix(kMoonlight, sunColour - kShadeLift, day * day) * sunStrength,
      .ambient = graphics.ambientLight + kShadeLift * sunStrength,
      .lamp = kLampLight * (1 - day),
      .fog = waterColours(graphics.fogColour, graphics.water),
      .depthTint = glm::mix(Colour(1), graphics.water.above, kDepthTint),
      .fogCurve = {view.fogCurve, 0},
      .sight = {view.sight, view.sightRadius},
      .sightEnd = {view.sightEnd, view.sightCore, 0, 0},
  };

  engine.scene().forEachRunning<Projector>([&](const Projector& projector) {
    if (!projector.material) return;
    const Material& material = *projector.material;
    projected = material.texture;
    uniforms.projectorColour = material.colour * (material.colour.a * day * day);
    uniforms.projectorPlace = {1 / projector.size, projector.object().position().y, material.offset};
  });
}

std::array<Colour, 3> waterColours(Colour colour, const WaterTint& water) {
  const auto seen = [&](Colour tint) { return glm::max(colour * tint, water.darkest * tint); };
  return {seen(water.above), seen(water.level), seen(water.below)};
}

}  // namespace zul
