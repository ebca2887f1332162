#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <limits>

#include "content/models/creatures.h"
#include "content/templates/item_shapes.h"
#include "content/templates/world_templates.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/item_state.h"
#include "support/bare_game.h"

namespace zul {
namespace {

struct Box {
  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high{-std::numeric_limits<float>::max()};
};

// Whether the segment from `from` to `to` passes through the box short of `to`.
bool crosses(const Box& box, Vec3 from, Vec3 to) {
  const Vec3 way = to - from;
  float enter = 0;
  float leave = 0.98f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(way[axis]) < 1e-6f) {
      if (from[axis] < box.low[axis] || from[axis] > box.high[axis]) return false;
      continue;
    }
    float near = (box.low[axis] - from[axis]) / way[axis];
    float far = (box.high[axis] - from[axis]) / way[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
  }
  return enter < leave;
}

// The model's vertices under `object`, in the space of `frame`.
std::vector<Vec3> pointsOf(const SceneObject& object, const SceneObject& frame) {
  std::vector<Vec3> points;
  const auto collect = [&](const auto& self, const SceneObject& part) -> void {
    const auto* renderer = part.get<MeshRenderer>();
    if (renderer && renderer->mesh) {
      const Mat4 matrix = glm::inverse(frame.matrix()) * part.matrix();
      for (const Vertex& vertex : renderer->mesh->build().vertices)
        points.emplace_back(matrix * Vec4(vertex.position, 1));
    }
    for (const SceneObject* child : part.children()) self(self, *child);
  };
  collect(collect, object);
  return points;
}

Box boundsOf(const std::vector<Vec3>& points) {
  Box box;
  for (const Vec3& point : points) box = {glm::min(box.low, point), glm::max(box.high, point)};
  return box;
}

// The follow camera's presets, behind and above, and pitches that a swimmer holds for a while. Only the close one,
// where the creature fills the picture, and diving, with what is held down in front, hide much of what is held.
struct View {
  Vec2 camera;
  float pitch;
  bool showsTheItem;
};
constexpr View kViews[] = {{{5, 3}, 0, true},     {{5, 3}, -30, true},     {{5, 3}, 30, false},
                           {{8, 4}, 0, true},     {{8, 4}, -30, true},     {{8, 4}, 30, false},
                           {{1.8f, 1}, 0, false}, {{1.8f, 1}, -30, false}, {{1.8f, 1}, 30, false}};

// From wherever the follow camera looks, every creature is seen whole, and what it holds for the most part.
TEST(Carrying, TheCameraSeesTheCreatureAndWhatItHolds) {
  BareGame game;
  struct Held {
    std::string name;
    Mat4 hold;
    Box body;
    std::vector<Vec3> points;
  };
  std::vector<Held> items;
  for (const ItemShape& shape : itemShapes()) {
    ItemState item;
    SceneObject& object = game.make("item", {}, [&](SceneObject& made) { buildPickup(made, item, shape); });
    const Pose hold = item.hold();
    std::vector<Vec3> points = pointsOf(*item.hideObject, object);
    // A weapon is held low, where it strikes, and is seen by its blade, which stands out in front.
    if (!shape.bladeTag.empty()) {
      std::erase_if(points, [](Vec3 point) { return point.z < kGripLength * std::cos(glm::radians(kWeaponPitch)); });
    }
    items.push_back({std::string(shape.name), glm::translate(Mat4(1), hold.position) * glm::mat4_cast(hold.rotation),
                     Box{shape.body.centre - shape.body.size / 2.0f, shape.body.centre + shape.body.size / 2.0f},
                     std::move(points)});
    object.destroy();
  }
  for (int number = 1; number <= kCreatures; ++number) {
    const SceneObject& creature = game.make("creature", {}, [&](SceneObject& made) { addCreature(made, number); });
    const std::vector<Vec3> creaturePoints = pointsOf(creature, creature);
    const Box creatureBox = boundsOf(creaturePoints);
    for (const Held& item : items) {
      const Mat4 toItem = glm::inverse(item.hold);
      for (const View& view : kViews) {
        SCOPED_TRACE(std::string(creatureName(number)) + " holding " + item.name + " at pitch " +
                     std::to_string(view.pitch) + ", camera " + std::to_string(view.camera.x) + " behind");
        // In the creature's space, which the pitch turns under a level camera.
        const Vec3 eye = glm::conjugate(turnAbout(kRight, view.pitch)) * Vec3(0, view.camera.y, -view.camera.x);
        const Vec3 eyeOnItem = toItem * Vec4(eye, 1);
        int hiddenOfCreature = 0;
        for (const Vec3& point : creaturePoints) {
          hiddenOfCreature += crosses(item.body, eyeOnItem, toItem * Vec4(point, 1));
        }
        int hiddenOfItem = 0;
        for (const Vec3& point : item.points) hiddenOfItem += crosses(creatureBox, eye, item.hold * Vec4(point, 1));
        EXPECT_EQ(hiddenOfCreature, 0);
        if (view.showsTheItem) {
          EXPECT_LE(static_cast<float>(hiddenOfItem) / static_cast<float>(item.points.size()), 0.25f);
        }
      }
    }
  }
}

}  // namespace
}  // namespace zul
