#include "content/models/props.h"

#include <glm/gtx/component_wise.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numbers>

#include "content/templates/item_shapes.h"
#include "engine/render/mesh_renderer.h"
#include "support/bare_game.h"

namespace zul {
namespace {

// How far the point lies outside the shape; 0 or less inside it.
float outside(const Collider::Shape& shape, Vec3 point) {
  const Vec3 offset = point - shape.centre;
  if (shape.form == Collider::Shape::Form::Sphere) return glm::length(offset) - shape.size.x / 2;
  if (shape.form == Collider::Shape::Form::Cylinder) {
    const Vec2 beyond(glm::length(Vec2(offset.x, offset.z)) - shape.size.x / 2, std::abs(offset.y) - shape.size.y / 2);
    return glm::length(glm::max(beyond, 0.0f));
  }
  return glm::length(glm::max(glm::abs(offset) - shape.size / 2.0f, 0.0f));
}

// Crafting partners meet, and creatures reach, where the models are: the body is the model's measure, a box or, for a
// round find whose box would stand out at the corners, an upright cylinder.
TEST(Props, EveryPickupIsOneCheapMeshThatCanBeTouchedWhereItIsSeen) {
  BareGame game;
  for (const ItemShape& item : itemShapes()) {
    SCOPED_TRACE(item.name);
    const SceneObject& object = game.make("item", {}, [&](SceneObject& made) { addItemModel(made, item.name); });
    const MeshData mesh = object.get<MeshRenderer>()->mesh->build();
    EXPECT_GE(mesh.indices.size() / 3, 30U);
    EXPECT_LE(mesh.indices.size() / 3, 900U);
    EXPECT_TRUE(mesh.materialStarts.empty());

    float furthest = 0;
    // From the upright line through the body's middle.
    float widest = 0;
    float lowest = 1;
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const Vertex& vertex : mesh.vertices) {
      ASSERT_FALSE(glm::any(glm::isnan(vertex.position + vertex.normal)));
      furthest = std::max(furthest, outside(item.body, vertex.position));
      widest = std::max(
          widest, glm::length(Vec2(vertex.position.x - item.body.centre.x, vertex.position.z - item.body.centre.z)));
      lowest = std::min(lowest, vertex.position.y);
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
    EXPECT_LE(furthest, 0.1f) << "it can be seen where it cannot be touched";
    EXPECT_NEAR(lowest, 0.15f, 0.25f) << "it is sunk in the floor, or far above it";
    const bool round = item.body.form == Collider::Shape::Form::Cylinder;
    if (item.body.form == Collider::Shape::Form::Sphere) continue;
    const Vec3 bodyLow = item.body.centre - item.body.size / 2.0f;
    const Vec3 bodyHigh = item.body.centre + item.body.size / 2.0f;
    const float standsOut = round ? std::max({low.y - bodyLow.y, bodyHigh.y - high.y, item.body.size.x / 2 - widest})
                                  : glm::compMax(glm::max(low - bodyLow, bodyHigh - high));
    EXPECT_LE(standsOut, 0.15f) << "it touches where nothing is seen";
    const float boxFloor = (high.x - low.x) * (high.z - low.z);
    EXPECT_EQ(round, std::numbers::pi_v<float> * widest * widest < boxFloor) << "another shape would fit it closer";
  }
}

}  // namespace
}  // namespace zul
