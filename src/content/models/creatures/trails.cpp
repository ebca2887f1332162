/*
 * Paints trail pictures from formulas and hangs a tinted trail on a creature. A figure function
 * turns a point into a signed depth, positive inside; trailStyleMaterial turns that depth into ink
 * with a soft, darkened edge and wraps the texture in a shared material. addTrail starts with
 * style 1 and takes its hue from a separate tint table, so shape and colour vary independently.
 */
#include <cmath>

#include "content/models/creatures.h"
#include "content/models/kit/model.h"
#include "engine/engine.h"

namespace zul {
namespace {

// How far inside the outline the point is; negative outside.
float depthIn(const Outline& outline, Vec2 point) {
  // Two results come from one walk over the edges: the shortest distance to the outline, and
  // whether a ray towards +x crosses it an odd number of times. Neighbouring points must differ,
  // since a zero-length edge divides by zero.
  float nearest = 1e9f;
  bool inside = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i] - point;
    const Vec2 along = outline[(i + 1) % outline.size()] - outline[i];
    const float share = glm::clamp(-glm::dot(from, along) / glm::dot(along, along), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::length(from + along * share));
    // The first test proves that the edge's ends differ in y, so along.y cannot be zero in the
    // division.
    if ((from.y > 0) != (from.y + along.y > 0) && from.x - from.y * along.x / along.y > 0) inside = !inside;
  }
  return inside ? nearest : -nearest;
}

// Each style says how far inside its figure a point is, in a square of -1..1 with x along the trail.
using Figure = std::function<float(Vec2)>;

Figure ribbon() {
  return [](Vec2 at) { return std::max(0.3f - std::abs(at.y), 0.11f - std::abs(std::abs(at.y) - 0.62f)); };
}

Figure bubbles() {
  return [](Vec2 at) {
    const auto ring = [&](Vec2 centre, float radius) {
      const float wall = 1.6f * (0.1f - std::abs(glm::distance(at, centre) - (radius - 0.1f)));
      const float glint = 0.22f * radius - glm::distance(at, centre + 0.22f * radius);
      return std::max(wall, 2 * glint);
    };
    return std::max(
        {ring({-0.35f, 0.25f}, 0.6f), ring({0.5f, -0.5f}, 0.42f), 0.18f - glm::distance(at, Vec2(0.65f, 0.55f))});
  };
}

Figure stamped(Outline outline) {
  // x and y trade places so that the outline's top points along the trail.
  return [outline = std::move(outline)](Vec2 at) { return depthIn(outline, {at.y, at.x}); };
}

Figure stars() {
  return stamped(starOutline(5, 0.95f, 0.46f));
}

Figure hearts() {
  return stamped(heartOutline(0.85f));
}

Figure lightning() {
  // The centre line runs from -0.6 at x = 0 to 0.6 at both ends, so the zigzag joins up when the
  // figure repeats.
  return [](Vec2 at) { return 0.6f * (0.36f - std::abs(at.y - 1.2f * (std::abs(at.x) - 0.5f))); };
}

Figure braid() {
  return [](Vec2 at) { return 0.2f - std::abs(std::abs(at.y) - 0.72f * std::abs(std::sin(kPi * at.x / 2))) * 0.8f; };
}

constexpr std::array<Figure (*)(), kTrailChoices> kStyles = {ribbon, bubbles, stars, hearts, lightning, braid};
// Indexed from 0, whereas styles count from 1; at() throws for a number outside either table.
constexpr std::array<unsigned, kTrailChoices + 1> kTints = {0xFFFFFF, 0xB8FAFF, 0xFF6259, 0xFFDB38,
                                                            0x5CF26B, 0xFF8FD1, 0xB07BFF};

}  // namespace

Colour trailTint(int colour) {
  return rgb(kTints.at(colour));
}

const Material* trailStyleMaterial(Assets& assets, int style) {
  const std::string name = "trail" + std::to_string(style) + "M";
  // A darker edge keeps the figure clear against sand and bright water alike.
  const auto inkAt = [figure = kStyles.at(style - 1)()](Vec2 uv) {
    const float depth = figure(2.0f * uv - 1.0f);
    return Ink().shaded(lerp(0.65f, 1, ramp(depth, 0.02f, 0.08f))).faded(0.92f * ramp(depth, -0.02f, 0.02f));
  };
  return sharedMaterial(
      assets, {.name = name, .texture = paintedTexture(assets, name, 96, inkAt), .blend = Blend::Transparent});
}

Trail& addTrail(SceneObject& parent, int colour) {
  auto& trail = parent.addChild("trail" + std::to_string(colour), {0, -0.15f, -0.4f}).add<Trail>();
  trail.material = trailStyleMaterial(parent.engine().assets(), 1);
  trail.colour = trailTint(colour);
  trail.width = 0.5f;
  trail.endWidth = 0.3f;
  return trail;
}

}  // namespace zul
