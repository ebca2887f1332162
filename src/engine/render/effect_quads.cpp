#include "engine/render/effect_quads.h"

#include "engine/engine.h"
#include "engine/render/text_mesh.h"
#include "engine/render/trail.h"

namespace zul {
namespace {

// Effects melt away between these distances, or one that drifts past the camera would fill the screen.
constexpr float kGoneWithin = 1;
constexpr float kWholeBeyond = 2.5f;

Colour shade(const Material& material, Colour colour, Vec3 place, const View& view) {
  colour *= material.colour;
  colour.a *= view.clearness(place) * glm::smoothstep(kGoneWithin, kWholeBeyond, glm::distance(place, view.eye));
  return {Vec3(colour) * colour.a, material.blend == Blend::Additive ? 0 : colour.a};
}

// Those with one texture come together, so that they share a draw call.
template <class Effect, class MaterialOf>
std::vector<Effect*> byTexture(const Scene& scene, const MaterialOf& materialOf) {
  std::vector<Effect*> effects;
  scene.forEachRunning<Effect>([&](Effect& effect) {
    if (materialOf(effect)) effects.push_back(&effect);
  });
  std::ranges::stable_sort(effects, {}, [&](Effect* effect) { return materialOf(*effect)->texture; });
  return effects;
}

}  // namespace

const QuadList& EffectQuads::build(Engine& engine, const View& view) {
  quads_.clear();
  const Scene& scene = engine.scene();
  const double now = engine.clock().now;
  for (Trail* trail : byTexture<Trail>(scene, [](Trail& each) { return each.material; })) addTrail(*trail, view, now);
  for (Particles* particles : byTexture<Particles>(scene, [](Particles& each) { return each.style.material; })) {
    addParticles(*particles, view, now);
  }
  scene.forEachRunning<TextMesh>([&](const TextMesh& label) { addLabel(label, view); });
  return quads_;
}

void EffectQuads::addTrail(Trail& trail, const View& view, double now) {
  const std::deque<Trail::Point>& points = trail.follow(now);
  const float length = points.front().distance - points.back().distance;
  if (length < 0.01f || !view.shows({points.front().position, length + trail.width})) return;

  const Material& material = *trail.material;
  QuadList::Quad quad;
  Vec3 side = view.up;
  for (size_t i = 0; i < points.size(); ++i) {
    const Trail::Point& point = points[i];
    const Vec3 along = points[i ? i - 1 : 0].position - points[std::min(i + 1, points.size() - 1)].position;
    const Vec3 across = glm::cross(along, view.eye - point.position);
    if (glm::length(across) > 1e-5f) side = glm::normalize(across);

    const float spent = std::min(static_cast<float>(now - point.time) / trail.time, 1.0f);
    const float opacity = i ? 1 - spent * spent : 0;
    const Colour colour = shade(material, trail.colour * Colour(1, 1, 1, opacity), point.position, view);
    const Vec3 half = side * (lerp(trail.width, trail.endWidth, spent) / 2);
    const float u = point.distance / trail.width * material.tiling.x + material.offset.x;
    quad = {{quad[1], {point.position + half, {u, 0}, colour}, {point.position - half, {u, 1}, colour}, quad[2]}};
    if (i) quads_.add(material.texture, quad);
  }
}

void EffectQuads::addParticles(Particles& particles, const View& view, double now) {
  if (!view.shows({particles.object().position(), particles.reach()})) return;
  sprites_.clear();
  particles.collect(now, view.quality.particleShare, sprites_);
  const Material& material = *particles.style.material;
  for (const Particles::Sprite& sprite : sprites_) {
    // Specks are drawn well below the size at which objects are left out.
    if (!view.shows({sprite.position, sprite.size * 2})) continue;
    const float angle = glm::radians(sprite.degrees);
    const Vec3 across = (view.right * std::cos(angle) + view.up * std::sin(angle)) * sprite.size;
    const Vec3 down = (view.right * std::sin(angle) - view.up * std::cos(angle)) * sprite.size;
    quads_.add(material.texture, sprite.position - (across + down) / 2.0f, across, down, {0, 0, 1, 1},
               shade(material, sprite.colour, sprite.position, view));
  }
}

void EffectQuads::addLabel(const TextMesh&, const View&) {}

}  // namespace zul
