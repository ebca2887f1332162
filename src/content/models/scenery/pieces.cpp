/*
 * Turns a theme's data into scene objects. The rim and landmarks are placed at once through
 * addPiece, while undergrowth becomes templates that a spawner places later; both routes end in
 * dress, which adds the model, materials, colliders and movement. Landmarks must come out alike on
 * every peer, so they depend only on the arguments and a fixed seed. Meshes get texture
 * coordinates in world units, which patternMaterial scales to the pattern's size.
 */
#include "content/models/scenery/pieces.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/engine.h"
#include "game/world/decoration.h"
#include "game/world/spawners.h"

namespace zul {
namespace {

// Shared by the grain and glow materials, so both parts of a piece move together.
constexpr float kCurrentTempo = 0.22f;
// The bound beyond which landmarks stand closer than a plot apart.
constexpr float kCloserBeyond = 100;
// The bound beyond which undergrowth comes in pairs.
constexpr float kPairedBeyond = 60;

// Must run last, on the joined shape, since the shading goes by final height: 0.74 at the ground,
// rising to full brightness at 1.1.
Shape finished(Shape shape) {
  return shape.projectUv(1).shade([](Vec3 point) { return 0.74f + 0.26f * ramp(point.y, -0.2f, 1.1f); });
}

// A partner stands a few strides away, turned another way, as if it had been strewn by itself.
void dress(SceneObject& object, const Pattern& grain, const Piece& piece, const Piece* partner = nullptr) {
  Assets& assets = object.engine().assets();
  // Holds the two function pointers by value, so the closure does not depend on either Piece
  // staying alive.
  const auto build = [shape = piece.shape, other = partner ? partner->shape : nullptr] {
    Shape made = shape();
    if (other) made.add(other().scale(0.85f).turnY(137).move({5.5f, 0, 2.5f}));
    return finished(std::move(made));
  };
  const std::string name = std::string("scenery ") + piece.name + (partner ? std::string(" and ") + partner->name : "");
  MeshRenderer& renderer = addModel(
      object, name, build, patternMaterial(assets, grain, {.gloss = 0.06f, .rim = 0.2f, .swaySpeed = kCurrentTempo}));
  // Has to follow the grain material, because withGlow puts the glowing part in the second slot.
  renderer.materials.push_back(sharedMaterial(assets, {.name = "scenery glow", .glow = 1, .swaySpeed = kCurrentTempo}));
  // From here on only `piece` counts: a partner adds its shape, but no solids, tempo or equipment.
  for (const Collider::Shape& solid : piece.solids) object.add<Collider>(solid, Collider::Kind::Solid);
  // Zero means that the piece just follows the current and needs no animation of its own.
  if (piece.tempo > 0) {
    renderer.animation = object.add<Animation>();
    renderer.animation->clips = {{.name = "Sway"}};
    auto& speed = object.add<AnimationSpeed>();
    speed.namez = "Sway";
    speed.speedz = piece.tempo;
  }
  // Comes last, so that it finds the renderer, colliders and animation in place.
  if (piece.equip) piece.equip(object);
}

// Brings the clearing into the piece's own frame, where the solids are given. Each solid is
// measured as a box, whatever its form: a box 8 wide about x = 0 is 2 away from a centre at x = 6,
// so any radius over 2 is crowded.
bool crowds(const Piece& piece, const Pose& pose, const Clearing& clearing) {
  const Vec3 local = glm::conjugate(pose.rotation) * (clearing.centre - pose.position);
  if (glm::length(local) < clearing.radius + 2) return true;
  return std::ranges::any_of(piece.solids, [&](const Collider::Shape& solid) {
    return glm::length(glm::max(glm::abs(local - solid.centre) - solid.size / 2.0f, 0.0f)) < clearing.radius;
  });
}

}  // namespace

// Overwrites the name, texture and tiling of `look` and keeps the rest, such as gloss. A pattern
// of size 4 gets a tiling of 0.25.
const Material* patternMaterial(Assets& assets, const Pattern& pattern, Material look) {
  look.name = pattern.name;
  look.texture = paintedTexture(assets, pattern.name, pattern.pixels, pattern.inkAt, pattern.sampling);
  look.tiling = Vec2(1 / pattern.size);
  return sharedMaterial(assets, look);
}

Shape sunlit(Shape shape) {
  for (Vertex& vertex : shape.mesh.vertices) vertex.normal = kUp;
  return shape;
}

std::vector<Vec3> gridOver(float bound, float spacing) {
  // Rounds the count and keeps the spacing, so the grid may end a little inside or outside the
  // bounds: 60 with 25 gives 5 each way, at -50, -25, 0, 25 and 50.
  const int count = roundToInt(2 * bound / spacing);
  const auto middle = [&](int index) { return (static_cast<float>(2 * index + 1 - count)) * spacing / 2; };
  std::vector<Vec3> middles;
  for (int i = 0; i < count * count; ++i) middles.emplace_back(middle(i % count), kFloorHeight, middle(i / count));
  return middles;
}

SceneObject& addPiece(SceneObject& parent, const Theme& theme, const Piece& piece, const Pose& pose) {
  SceneObject& object = parent.addChild(piece.name);
  object.setLocalPose(pose);
  dress(object, theme.grain, piece);
  return object;
}

void addRim(SceneObject& parent, const Theme& theme, float bound) {
  const int eachWay = roundToInt(bound / kPlot);
  // Runs on across all four sides, so the skyline's order does not start afresh at each corner.
  size_t turn = 0;
  for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
    const Quat rotation = turnAbout(kUp, heading);
    for (int stretch = -eachWay; stretch <= eachWay; ++stretch) {
      // The offset is turned along with the piece, so local +z faces the middle on every side. The
      // skyline shares this pose, and its pieces set themselves back.
      const Pose pose{rotation * Vec3(kPlot * static_cast<float>(stretch), kFloorHeight, -bound - 1), rotation};
      addPiece(parent, theme, theme.edge, pose);
      if (!theme.skyline.empty()) addPiece(parent, theme, theme.skyline[turn++ % theme.skyline.size()], pose);
    }
  }
}

// Gives each plot the first landmark that fits, taking them in turn. The random draws for a plot
// all come before any piece is rejected, so their number does not depend on the clearings.
void addLandmarks(SceneObject& parent, const Theme& theme, float bound, const std::vector<Clearing>& clearings) {
  // Not the game's generator, which differs from peer to peer.
  Random random(7);
  size_t turn = 0;
  // The largest seas have fewer pickups for their size. Where the landmarks need not line up with the floor, they stand
  // closer there instead.
  const float spacing = theme.squared || bound < kCloserBeyond ? kPlot : 0.8f * kPlot;
  for (const Vec3& middle : gridOver(bound, spacing)) {
    Pose pose{middle, turnAbout(kUp, 90.0f * static_cast<float>(random.integer(0, 4)))};
    if (!theme.squared) {
      // Braces fix the order of the two draws from left to right; in a call with parentheses it
      // could differ between compilers.
      pose.position += Vec3{random.real(-4, 4), 0, random.real(-4, 4)};
      pose.rotation = turnAbout(kUp, random.real(0, 360));
    }
    // A square test on the plot's middle, before the random shift. With open water of 50, a middle
    // at exactly 50 already counts as outside.
    const bool keptOpen = std::max(std::abs(middle.x), std::abs(middle.z)) < theme.openWater;
    // Whole-number division: draws below 3 add nothing and 3 adds one, so the order slips now and
    // then.
    turn += random.integer(0, 4) / 3;
    // Tries each landmark once at most and leaves the plot empty if none fits. Rejected ones use
    // up their turn too.
    for (size_t tries = 0; tries < theme.landmarks.size(); ++tries) {
      const Piece& piece = theme.landmarks[turn++ % theme.landmarks.size()];
      if (keptOpen && !piece.solids.empty()) continue;
      if (std::ranges::any_of(clearings, [&](const Clearing& room) { return crowds(piece, pose, room); })) continue;
      addPiece(parent, theme, piece, pose);
      break;
    }
  }
}

void addUndergrowth(SceneObject& object, const Theme& theme, float bound) {
  auto& spawner = object.add<randomSpawner>();
  spawner.Parent = object;
  spawner.areaHeight = kFloorHeight;
  spawner.areaToSpawnBySize.fill(roundToInt(bound));
  // Square units of floor for each piece. Larger seas have fewer pickups for their size, and so more undergrowth.
  const float floorEach = 150 - 0.15f * bound;
  // Beyond the smallest sea, pieces come in pairs, which halves the number of objects.
  const bool paired = bound > kPairedBeyond;
  // The floor is a square of side 2 * bound. A bound of 100 gives 40000 / 135, or 296 pieces, and
  // so 148 pairs. The bound must stay below 1000, where floorEach reaches zero.
  const int count = roundToInt(4 * bound * bound / floorEach) / (paired ? 2 : 1);
  spawner.numToSpawnBySize = {count, count * 11 / 10, count * 12 / 10};
  const std::vector<Piece>& pieces = theme.undergrowth;
  // Each piece is paired with the next and the last with the first, so there are as many templates
  // as pieces, paired or not.
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    // A copy, since the template outlives the theme.
    const std::optional<Piece> partner = paired ? std::optional(pieces[(i + 1) % pieces.size()]) : std::nullopt;
    const std::string name = std::string(piece.name) + (partner ? std::string(" and ") + partner->name : "");
    spawner.partsToUse.push_back(object.engine().assets().get<Template>(name, [&] {
      // Captures by value, because this runs when an object is made from the template, after the
      // loop's variables are gone.
      return Template{name, [grain = theme.grain, piece, partner](SceneObject& made) {
                        dress(made, grain, piece, partner ? &*partner : nullptr);
                      }};
    }));
  }
}

}  // namespace zul
