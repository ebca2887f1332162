/*
 * Gathers the scene's running decals, trails, particles and labels into lists of textured quads,
 * afresh at each `build`. The kinds are appended in that order, so later ones can cover earlier
 * ones. Each `add` method drops what the view does not show before it works out corners in the
 * world and a colour, which `shade` fades for all but the labels. `glyphs_` and `sprites_` are
 * scratch space, emptied before each use so that their memory serves again.
 */
#include "engine/render/effect_quads.h"

#include "engine/engine.h"
#include "engine/gui/text_layout.h"
#include "engine/render/decal.h"
#include "engine/render/lighting.h"
#include "engine/render/text_mesh.h"
#include "engine/render/trail.h"

namespace zul {
namespace {

// Effects melt away between these distances, or one that drifts past the camera would fill the screen.
constexpr float kGoneWithin = 1;
constexpr float kWholeBeyond = 2.5f;

// Labels are set in the nearest of a few sizes, which keeps them sharp without filling the font's atlas.
constexpr std::array kLabelSizes{10, 14, 20, 28, 40, 56};
constexpr float kSmallestLabelPixels = 4;

Colour outlineFor(Colour text) {
  return rgb(brightness(text) < 0.3f ? 0xF2FDFF : 0x0B2E4F);
}

// Returns the colour with its alpha multiplied in. An additive material gets an alpha of 0, so
// blending adds its light without dimming what lies behind: red at half opacity gives (0.5, 0, 0,
// 0.5) normally and (0.5, 0, 0, 0) when additive. At a distance of 1.75, midway between the two
// limits, the fade is one half.
Colour shade(const Material& material, Colour colour, Vec3 place, const CameraView& view) {
  colour *= material.colour;
  colour.a *= view.clearness(place) * glm::smoothstep(kGoneWithin, kWholeBeyond, glm::distance(place, view.eye));
  return {Vec3(colour) * colour.a, material.blend == Blend::Additive ? 0 : colour.a};
}

template <class Effect, class KeyOf>
std::vector<Effect*> sorted(const Scene& scene, const KeyOf& keyOf) {
  std::vector<Effect*> effects;
  scene.forEachRunning<Effect>([&](Effect& effect) { effects.push_back(&effect); });
  // Stable, so effects with equal keys keep the scene's order and do not swap from frame to frame.
  std::ranges::stable_sort(effects, {}, keyOf);
  return effects;
}

// Effects of one texture together, the textures in the order that the scene first shows them. Their addresses would
// group them as well, but put overlapping effects in a different order from one run to the next.
template <class Effect, class TextureOf>
std::vector<Effect*> byTexture(const Scene& scene, const TextureOf& textureOf) {
  std::vector<const Texture*> firstSeen;
  scene.forEachRunning<Effect>([&](Effect& effect) {
    if (std::ranges::find(firstSeen, textureOf(&effect)) == firstSeen.end()) firstSeen.push_back(textureOf(&effect));
  });
  // The key is a place in `firstSeen`, which must therefore not change during the sort. Textures
  // met as A, B, A get the places 0, 1, 0 and come out as A, A, B.
  return sorted<Effect>(scene, [&](Effect* effect) { return std::ranges::find(firstSeen, textureOf(effect)); });
}

const Texture* textureOf(const Material* material) {
  return material ? material->texture : nullptr;
}

}  // namespace

const QuadList& EffectQuads::build(Engine& engine, const CameraView& view) {
  quads_.clear();
  overAll_.clear();
  const Scene& scene = engine.scene();
  const double now = engine.clock().now;
  // They lie on surfaces, under whatever else floats there.
  scene.forEachRunning<Decal>([&](const Decal& decal) {
    if (decal.material && decal.opacity > 0) addDecal(decal, view);
  });
  // Those with one texture come together, so that they share a draw call.
  for (Trail* trail : byTexture<Trail>(scene, [](Trail* each) { return textureOf(each->material); })) {
    if (trail->material && trail->time > 0) addTrail(*trail, view, now);
  }
  for (auto* particles : byTexture<Particles>(scene, [](Particles* each) { return textureOf(each->style.material); })) {
    if (particles->style.material) addParticles(*particles, view, now);
  }
  if (Font* font = engine.devices().font.get()) {
    // Negated because the sort is ascending: distances of 3 and 10 become -3 and -10, which puts
    // the farther label first and the nearer one over it.
    const auto farFirst = [&](TextMesh* label) { return -glm::distance(label->object().position(), view.eye); };
    for (const TextMesh* label : sorted<TextMesh>(scene, farFirst)) {
      const SceneObject& object = label->object();
      const bool kept = object.isWithin(view.sightObject);
      addLabel(*label, view, *font, kept ? overAll_ : quads_);
    }
  }
  return quads_;
}

void EffectQuads::addDecal(const Decal& decal, const CameraView& view) {
  const SceneObject& object = decal.object();
  const Vec3 centre = object.position();
  // Half the diagonal reaches the corners whichever way the decal is turned: 3 by 4 gives a radius
  // of 2.5.
  if (!view.shows({centre, glm::length(decal.size) / 2})) return;
  const Vec3 across = object.rotation() * kRight * decal.size.x;
  const Vec3 down = object.rotation() * -kForward * decal.size.y;
  quads_.add({decal.material->texture}, centre - (across + down) / 2.0f, across, down, {0, 0, 1, 1},
             shade(*decal.material, Colour(1, 1, 1, decal.opacity), centre, view));
}

void EffectQuads::addTrail(Trail& trail, const CameraView& view, double now) {
  const std::deque<Trail::Point>& points = trail.follow(now);
  const float length = points.front().distance - points.back().distance;
  // A single point has no length, so it ends here too, and the loop below has at least two points
  // to join.
  if (length < 0.01f || !view.shows({points.front().position, length + trail.width})) return;

  const Material& material = *trail.material;
  QuadList::Corners quad;
  Vec3 side = view.up;
  for (size_t i = 0; i < points.size(); ++i) {
    const Trail::Point& point = points[i];
    const Vec3 along = points[i ? i - 1 : 0].position - points[std::min(i + 1, points.size() - 1)].position;
    const Vec3 across = glm::cross(along, view.eye - point.position);
    // Where the trail points straight at the eye, or neighbouring points coincide, the cross
    // product vanishes and cannot be normalized. The previous point's side then carries on, or the
    // camera's up at the start.
    if (glm::length(across) > 1e-5f) side = glm::normalize(across);

    const float spent = std::min(static_cast<float>(now - point.time) / trail.time, 1.0f);
    // The front point is transparent, which softens that end. The others fade slowly at first:
    // halfway through its time a point still has 0.75.
    const float opacity = i ? 1 - spent * spent : 0;
    const Colour colour = shade(material, trail.colour * Colour(1, 1, 1, opacity), point.position, view);
    const Vec3 half = side * (lerp(trail.width, trail.endWidth, spent) / 2);
    // Measured in trail widths, so the picture keeps its proportions however the points are
    // spaced: a distance of 2 at a width of 0.5 gives 4 before tiling.
    const float u = point.distance / trail.width * material.tiling.x + material.offset.x;
    // The last quad's leading edge, corners 1 and 2, becomes this one's trailing edge, corners 0
    // and 3, so neighbours meet without a gap. The first pass only sets up an edge.
    quad = {{quad[1], {point.position + half, {u, 0}, colour}, {point.position - half, {u, 1}, colour}, quad[2]}};
    if (i) quads_.add({material.texture}, quad);
  }
}

void EffectQuads::addParticles(Particles& particles, const CameraView& view, double now) {
  if (!view.shows({particles.object().position(), particles.reach()})) return;
  sprites_.clear();
  particles.collect(now, view.quality.particleShare, sprites_);
  const Material& material = *particles.style.material;
  for (const Particles::Sprite& sprite : sprites_) {
    // Specks are drawn well below the size at which objects are left out.
    if (!view.shows({sprite.position, sprite.size * 2})) continue;
    const float angle = glm::radians(sprite.degrees);
    // Built from the camera's own axes, so a sprite always faces it. At 0 degrees `across` is
    // right and `down` is down; at 90 they are up and right.
    const Vec3 across = (view.right * std::cos(angle) + view.up * std::sin(angle)) * sprite.size;
    const Vec3 down = (view.right * std::sin(angle) - view.up * std::cos(angle)) * sprite.size;
    quads_.add({material.texture}, sprite.position - (across + down) / 2.0f, across, down, {0, 0, 1, 1},
               shade(material, sprite.colour, sprite.position, view));
  }
}

void EffectQuads::addLabel(const TextMesh& label, const CameraView& view, Font& font, QuadList& into) {
  const SceneObject& object = label.object();
  const Vec3 centre = object.position();
  const float height = label.lineHeight * object.scale().y / TextLayout::kLineHeight;
  const float pixels = height * view.pixelsPerUnit / glm::distance(centre, view.eye);
  if (pixels < kSmallestLabelPixels || !view.shows({centre, height * static_cast<float>(label.text.size())})) return;

  // Takes the first size no smaller than needed, so glyphs are shrunk rather than enlarged: 15
  // pixels gives 20. The search stops before the last entry, which makes 56 the answer for
  // anything larger instead of running past the end.
  const int size = *std::lower_bound(kLabelSizes.begin(), kLabelSizes.end() - 1, pixels);
  const Colour colour = label.material ? label.material->colour : Colour(1);
  glyphs_.clear();
  TextLayout(&font, label.text, size, std::numeric_limits<float>::max())
      .addQuads({}, {colour, outlineFor(colour)}, glyphs_);

  const float unit = height / static_cast<float>(size);
  // Seen from the front, the object's right is on the viewer's left, so `across` is reversed to
  // keep the text readable from both sides. A mirrored view reverses it once more.
  const bool seenFromFront = glm::dot(object.forward(), view.eye - centre) > 0;
  const Vec3 across = object.rotation() * kRight * (seenFromFront != view.mirrored ? -unit : unit);
  const Vec3 down = object.rotation() * kUp * -unit;
  // Full until clearness falls below one half. Small labels fade in rather than pop up: nothing at
  // 4 pixels, half at 6, full from 8. The size check above keeps this from going negative.
  const float opacity = std::min(view.clearness(centre) * 2, 1.0f) * std::min(pixels / kSmallestLabelPixels - 1, 1.0f);
  for (const Quad& glyph : glyphs_) into.add(glyph, centre, across, down, opacity);
}

}  // namespace zul
