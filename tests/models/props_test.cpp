#include "content/models/props.h"

#include <gtest/gtest.h>

#include "content/templates/item_shapes.h"
#include "engine/render/mesh_renderer.h"
#include "support/bare_game.h"

namespace zul {
namespace {

// How far the point lies outside the shape; 0 or less inside it.
float outside(const Collider::Shape& shape, Vec3 point) {
  const Vec3 offset = point - shape.centre;
  if (shape.form == Collider::Shape::Form::Sphere) return glm::length(offset) - shape.size.x / 2;
  return glm::length(glm::max(glm::abs(offset) - shape.size / 2.0f, 0.0f));
}

TEST(Props, EveryPickupIsOneCheapMeshThatCanBeTouchedWhereItIsSeen) {
  BareGame game;
  for (const ItemShape& item : itemShapes()) {
    SCOPED_TRACE(item.name);
    const SceneObject& object = game.make("item", {}, [&](SceneObject& made) { addItemModel(made, item.name); });
    const MeshData mesh = object.get<MeshRenderer>()->mesh->build();
    EXPECT_GE(mesh.indices.size() / 3, 30U);
    EXPECT_LE(mesh.indices.size() / 3, 900U);
    EXPECT_TRUE(mesh.materialStarts.empty());

    const float allowed = item.bladeTag.empty() ? 0.3f : kGripLength + item.bladeLength - 0.7f;
    float furthest = 0;
    float lowest = 1;
    for (const Vertex& vertex : mesh.vertices) {
      ASSERT_FALSE(glm::any(glm::isnan(vertex.position + vertex.normal)));
      furthest = std::max(furthest, outside(item.reach, vertex.position));
      lowest = std::min(lowest, vertex.position.y);
    }
    EXPECT_LE(furthest, allowed);
    EXPECT_NEAR(lowest, 0.15f, 0.25f) << "it is sunk in the floor, or far above it";
  }
}

}  // namespace
}  // namespace zul
