/*
 * Builds creature, predator and accessory models in a bare game and checks them by measuring their
 * meshes. Stage makes a model under a scene object; helpers rebuild its mesh data and move the
 * vertices into a common space, and the tests hold budgets, sway, extents, anchors, brims and
 * paint against fixed limits. A model points into the stage's scene, so the stage has to outlive
 * it. Vertices are placed by the matrices of that moment, so any pose must be set first.
 */
#include "content/models/creatures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <set>

#include "content/models/creatures/accessories.h"
#include "engine/render/texture.h"
#include "game/player/appearance.h"
#include "support/bare_game.h"

namespace zul {
namespace {

// show counts on make running the callback before it returns, since the callback fills a local by
// reference.
struct Stage : BareGame {
  template <class Add>
  CreatureModel show(const Add& add) {
    CreatureModel model;
    make("Stage", {}, [&](SceneObject& parent) { model = add(parent); });
    return model;
  }
  CreatureModel creature(int number) {
    return show([=](SceneObject& parent) { return addCreature(parent, number); });
  }
};

// The vertices that are drawn, placed in the world.
std::vector<Vertex> drawnVertices(const MeshRenderer& renderer) {
  const MeshData mesh = renderer.mesh->build();
  const Mat4 matrix = renderer.object().matrix();
  std::vector<Vertex> drawn;
  // The set drops repeats and leaves out vertices that no triangle uses: indices 0 1 2 2 1 3 give
  // four vertices. An index beyond the vertices throws in at().
  for (const std::uint32_t index : std::set(mesh.indices.begin(), mesh.indices.end())) {
    drawn.push_back(mesh.vertices.at(index));
    drawn.back().position = matrix * Vec4(drawn.back().position, 1);
  }
  return drawn;
}

// The furthest a swing with these sine and cosine parts could reach: lengths 0.3 and 0.4 give 0.5.
// It is less if the two point different ways.
float swayOf(const Vertex& vertex) {
  return std::hypot(glm::length(vertex.swaySin), glm::length(vertex.swayCos));
}

// The result refers into the given vector, which must outlive it and hold at least one vertex.
const Vertex& nearest(const std::vector<Vertex>& vertices, Vec3 point) {
  return *std::ranges::min_element(vertices, {},
                                   [&](const Vertex& vertex) { return glm::distance(vertex.position, point); });
}

void expectSound(const CreatureModel& model, size_t mostTriangles) {
  size_t triangles = 0;
  float widestSway = 0;
  for (const CreatureModel::Part& part : model.parts) {
    const MeshData mesh = part.renderer->mesh->build();
    triangles += mesh.indices.size() / 3;
    for (const auto& materials : part.skins) EXPECT_EQ(materials.size(), mesh.materialStarts.size() + 1);
    for (const Vertex& vertex : drawnVertices(*part.renderer)) {
      // A NaN or infinity in any component carries through to this sum. It is checked before
      // std::max, which would pass over a NaN. A failure leaves this helper, and the caller goes
      // on.
      ASSERT_TRUE(std::isfinite(glm::length(vertex.position + vertex.normal) + swayOf(vertex)));
      widestSway = std::max(widestSway, swayOf(vertex));
    }
  }
  EXPECT_LE(triangles, mostTriangles);
  EXPECT_GT(widestSway, 0.1f);
}

TEST(CreatureModels, AreWholeMovingAndWithinTheirBudget) {
  Stage stage;
  for (int number = 1; number <= kCreatures; ++number) {
    SCOPED_TRACE(creatureName(number));
    expectSound(stage.creature(number), 2200);
  }
  for (const Predator kind : {Predator::Angler, Predator::Serpent, Predator::Piranha}) {
    expectSound(stage.show([=](SceneObject& parent) { return addPredator(parent, kind); }), 3600);
  }
}

// What the model fills as it swims, in its parent's space, slice by slice of its length: every vertex, swayed either
// way as far as it goes, with the body rocked and bobbed through its swim clip.
std::array<CreatureExtent, kExtentSlices> measuredExtent(const CreatureModel& model) {
  struct Spot {
    Vec3 point;
    Vec3 sway;
  };
  std::vector<Spot> spots;
  const auto& animation = *model.object->get<Animation>();
  const Mat4 toParent = glm::inverse(model.object->parent()->matrix());
  for (const CreatureModel::Part& part : model.parts) {
    const MeshData mesh = part.renderer->mesh->build();
    // Eighths are exact in binary, so the phases are 0 to 0.875 in eight steps. The cosine is 1 at
    // 0 and -1 at 0.5, which covers both ends of a swing, taking the first key as its far end.
    for (float phase = 0; phase < 1; phase += 0.125f) {
      for (const AnimationTrack& track : animation.clips.front().tracks) {
        const Vec3 swing = track.keys.front().value * std::cos(phase * 2 * kPi);
        if (track.channel == AnimationTrack::Channel::EulerAngles) track.target->setLocalRotation(fromEuler(swing));
        if (track.channel == AnimationTrack::Channel::Position) track.target->setLocalPosition(swing);
      }
      // Read after the tracks have moved their targets; any earlier it would give the previous
      // phase's pose.
      const Mat4 matrix = toParent * part.renderer->object().matrix();
      for (const Vertex& vertex : mesh.vertices) {
        // Axis by axis, the most a sine and cosine pair can add: 0.03 and 0.04 give 0.05.
        spots.push_back({matrix * Vec4(vertex.position, 1),
                         glm::sqrt(vertex.swaySin * vertex.swaySin + vertex.swayCos * vertex.swayCos)});
      }
    }
  }
  const auto [back, front] =
      std::ranges::minmax(spots | std::views::transform([](const Spot& spot) { return spot.point.z; }));
  const float length = (front - back) / kExtentSlices;
  std::array<CreatureExtent, kExtentSlices> slices;
  // The boxes start inside out, so the first spot sets both corners. A slice without spots keeps
  // these huge values and fails against any ordinary listed box.
  slices.fill({Vec3(std::numeric_limits<float>::max()), Vec3(-std::numeric_limits<float>::max())});
  for (const Spot& spot : spots) {
    // Slices count from the front: with front 0.5 and length 0.2, z = 0.05 gives 2.25, so slice 2.
    // The rearmost spot comes out at about kExtentSlices, one too many, and the clamp puts it in
    // the last slice.
    const int slice = std::clamp(static_cast<int>((front - spot.point.z) / length), 0, kExtentSlices - 1);
    slices[slice].low = glm::min(slices[slice].low, spot.point - spot.sway);
    slices[slice].high = glm::max(slices[slice].high, spot.point + spot.sway);
  }
  return slices;
}

// The boxes where a creature touches things hold its whole model, and little more.
TEST(CreatureModels, TouchWhereTheyAreSeen) {
  constexpr float kSlack = 0.03f;
  for (int number = 1; number <= kCreatures; ++number) {
    SCOPED_TRACE(creatureName(number));
    Stage stage;
    const auto measured = measuredExtent(stage.creature(number));
    const auto table = creatureExtent(number);
    for (int slice = 0; slice < kExtentSlices; ++slice) {
      const CreatureExtent& seen = measured[slice];
      const CreatureExtent& listed = table[slice];
      const std::string fills = testing::PrintToString(
          std::vector<float>{seen.low.x, seen.low.y, seen.low.z, seen.high.x, seen.high.y, seen.high.z});
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LE(listed.low[axis], seen.low[axis]) << "slice " << slice << " fills " << fills;
        EXPECT_GE(listed.low[axis], seen.low[axis] - kSlack) << "slice " << slice << " fills " << fills;
        EXPECT_GE(listed.high[axis], seen.high[axis]) << "slice " << slice << " fills " << fills;
        EXPECT_LE(listed.high[axis], seen.high[axis] + kSlack) << "slice " << slice << " fills " << fills;
      }
    }
  }
}

TEST(CreatureModels, WearEveryAccessoryOnASteadyPartOfTheBody) {
  Stage stage;
  for (int number = 1; number <= kCreatures; ++number) {
    const CreatureModel model = stage.creature(number);
    const std::vector<Vertex> body = drawnVertices(*model.parts[0].renderer);
    // Place 0 is skipped, so accessory numbers index the list directly. The assertion also keeps
    // begin() + 1 within the list.
    ASSERT_EQ(model.anchors.size(), kAccessories + 1U);
    for (const SceneObject* anchor : std::set(model.anchors.begin() + 1, model.anchors.end())) {
      const Vertex& under = nearest(body, anchor->position());
      EXPECT_LT(glm::distance(under.position, anchor->position()), 0.13f) << creatureName(number);
      EXPECT_LT(swayOf(under), 0.07f) << creatureName(number);
    }
  }
}

// Whether a point lies within what a hat covers at its height and in its direction, outside its crown. In the hat's
// units, about its middle.
bool underBrim(const std::vector<Vertex>& hat, Vec3 point) {
  const auto radius = [](Vec3 at) { return std::hypot(at.x, at.z); };
  const float out = radius(point);
  if (out < 1.05f) return false;
  const Vec2 way = Vec2(point.x, point.z) / out;
  return std::ranges::any_of(hat, [&](const Vertex& vertex) {
    const Vec3 at = vertex.position;
    // A cosine of 0.92 is about 23 degrees to either side. For a point at x 0, z -1.2, a hat
    // vertex at x 0.3, z -1.5 counts at equal height: 1.5 exceeds 0.92 * 1.53 = 1.41.
    return std::abs(at.y - point.y) < 0.08f && radius(at) > out && glm::dot(Vec2(at.x, at.z), way) > 0.92f * radius(at);
  });
}

TEST(CreatureModels, HatsStayInFrontOfTheFinOnTheBack) {
  Stage stage;
  for (int number = 1; number <= kCreatures; ++number) {
    for (int index = 1; index <= kAccessories; ++index) {
      if (mountOf(index) != Mount::Hat) continue;
      CreatureModel model;
      SceneObject* hat = nullptr;
      stage.make("Stage", {}, [&](SceneObject& parent) {
        model = addCreature(parent, number);
        hat = &addAccessory(model, index);
      });
      const std::vector<Vertex> cover = hat->get<MeshRenderer>()->mesh->build().vertices;
      const Mat4 toHat = glm::inverse(hat->matrix());
      int cut = 0;
      for (const Vertex& vertex : drawnVertices(*model.parts[0].renderer)) {
        // Fins have the lower right of the skin to themselves. Its top rows are their roots, which lie on the body and
        // may well meet a brim.
        const Vec3 at = toHat * Vec4(vertex.position, 1);
        // The last condition keeps the quarter straight behind the hat: at x 0.5, z -0.8 passes
        // and z -0.4 does not.
        const bool behindOnAFin = vertex.uv.y >= 0.79f && vertex.uv.x >= 0.5f && at.z < -std::abs(at.x);
        // A little short of the brim counts too.
        if (behindOnAFin && underBrim(cover, at * 0.96f)) ++cut;
      }
      EXPECT_EQ(cut, 0) << creatureName(number) << " with accessory " << index;
    }
  }
}

TEST(CreatureModels, AccessoriesStaySmall) {
  Stage stage;
  addAccessoryTemplates(stage.engine);
  const std::vector<const Template*> templates = accessoryTemplates(stage.engine);
  for (int index = 1; index <= kAccessories; ++index) {
    const MeshData mesh = stage.engine.scene().create(*templates.at(index)).get<MeshRenderer>()->mesh->build();
    EXPECT_LE(mesh.indices.size() / 3, 450U) << index;
  }
}

TEST(CreatureModels, PaintLandsWhereItWasAimed) {
  Stage stage;
  const CreatureModel clownfish = stage.creature(2);
  const Image skin = *clownfish.parts[0].skins[0][0]->texture->pixels({});
  int orange = 0;
  int white = 0;
  for (const Vertex& vertex : drawnVertices(*clownfish.parts[0].renderer)) {
    const Vec3 at = vertex.position;
    if (vertex.colour.a == 0 || at.y < 0 || at.y > 0.25f || std::abs(at.x) < 0.1f) continue;
    const Colour colour = skin.at(vertex.uv.x * skin.width, vertex.uv.y * skin.height);
    // Blue tells the two paints apart, being low in orange and high in white. The white band is
    // sought between z -0.14 and -0.10.
    if (at.z > 0.42f) {
      EXPECT_LT(colour.b, 0.5f);
      ++orange;
    } else if (std::abs(at.z + 0.12f) < 0.02f) {
      EXPECT_GT(colour.b, 0.9f);
      ++white;
    }
  }
  // Without the counts, the test would pass when no vertex lay in either place.
  EXPECT_TRUE(orange > 0 && white > 0);
}

TEST(CreatureModels, EveryColourNameHasItsLabelMaterial) {
  Assets assets;
  EXPECT_TRUE(std::ranges::equal(labelMaterials(assets), kColourNames, {}, &Material::name));
}

}  // namespace
}  // namespace zul
