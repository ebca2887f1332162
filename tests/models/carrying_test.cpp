#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "content/models/creatures.h"
#include "content/templates/item_shapes.h"
#include "content/templates/world_templates.h"
#include "engine/render/camera.h"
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

// The model in slices along its length, each in a box of its own, which follows its shape closer than one box: seen
// from close behind, the box of a wide tail would stand for the whole creature.
std::vector<Box> slicesOf(const std::vector<Vec3>& points) {
  constexpr int kSlices = 8;
  const Box whole = boundsOf(points);
  const float length = (whole.high.z - whole.low.z) / kSlices;
  std::vector<Box> slices(kSlices);
  for (const Vec3& point : points) {
    Box& slice = slices[std::clamp(static_cast<int>((point.z - whole.low.z) / length), 0, kSlices - 1)];
    slice = {glm::min(slice.low, point), glm::max(slice.high, point)};
  }
  std::erase_if(slices, [](const Box& slice) { return slice.low.x > slice.high.x; });
  return slices;
}

// The name label over a creature, in the picture: its centre is this far above the creature's middle, it keeps its
// size on the screen, and it is as wide as a name of average length with its rank.
constexpr float kLabelAbove = 1.2f;
constexpr float kLabelHalfWidth = 1.6f;
constexpr float kLabelHalfHeight = 0.2f;
constexpr float kLabelTrueSizeDistance = 8;

// Where the HUD stands on a screen 320 units high and as wide as its shape makes it, in GUI units: from the top left,
// y down. The icons at the top of the left edge keep their size and their distance from it: the energy meter, the
// options, the tide, the log, the chat, the compass and the coordinates beside it.
struct Area {
  float x;
  float y;
  float width;
  float height;
  bool has(Vec2 at) const { return at.x >= x && at.x <= x + width && at.y >= y && at.y <= y + height; }
};
constexpr float kHudHeight = 320;
constexpr Area kTopLeftIcons[] = {{1, 1, 85, 40},   {88, 0, 35, 35}, {0, 45, 35, 35}, {40, 45, 35, 35},
                                  {80, 45, 35, 35}, {1, 88, 35, 35}, {36, 88, 45, 35}};
// The left stick's ring: its middle this far from the left edge and from the top, and its radius.
constexpr Vec2 kStickMiddle{68, 258};
constexpr float kStickRadius = 52;
// The action buttons stand down the right edge, this wide, from the top to here.
constexpr float kButtonsWidth = 50;
constexpr float kButtonsFoot = 200;
// The inventory panel stretches with the screen between these shares of its width, from here to the foot.
constexpr float kPanelLeft = 152.0f / 480;
constexpr float kPanelRight = 334.0f / 480;
constexpr float kPanelTop = 220;

// Shares of a piece's points: in the picture, and under each part of the HUD.
struct OnTheScreen {
  float inThePicture = 0;
  float underTheIcons = 0;
  float underTheStick = 0;
  float underTheButtons = 0;
  float underThePanel = 0;
};

OnTheScreen seenOn(const Mat4& shot, float aspect, const std::vector<Vec3>& points) {
  const float width = kHudHeight * aspect;
  OnTheScreen seen;
  for (const Vec3& point : points) {
    const Vec4 clip = shot * Vec4(point, 1);
    const Vec2 picture = Vec2(clip) / clip.w;
    if (clip.w <= 0 || glm::any(glm::greaterThan(glm::abs(picture), Vec2(1)))) continue;
    const Vec2 gui((picture.x + 1) / 2 * width, (1 - picture.y) / 2 * kHudHeight);
    seen.inThePicture += 1;
    seen.underTheIcons += std::ranges::any_of(kTopLeftIcons, [&](const Area& icon) { return icon.has(gui); });
    seen.underTheStick += glm::distance(gui, kStickMiddle) <= kStickRadius;
    seen.underTheButtons += gui.x >= width - kButtonsWidth && gui.y <= kButtonsFoot;
    seen.underThePanel += gui.x >= kPanelLeft * width && gui.x <= kPanelRight * width && gui.y >= kPanelTop;
  }
  const auto count = static_cast<float>(points.size());
  return {seen.inThePicture / count, seen.underTheIcons / count, seen.underTheStick / count,
          seen.underTheButtons / count, seen.underThePanel / count};
}

// For a small find, one no more than 2 on a side, and for a larger piece.
struct BySize {
  float small;
  float large;
};
// What is seen of a held piece from each preset, level, on a wide screen and on a squarer one: how much at least is in
// the picture, and how much at most lies under the icons, the left stick and the inventory panel. None lies under the
// action buttons. From afar a small find is seen whole and clear of the HUD. Close up, where a large piece is as big
// as the creature on the screen, a small find is for the most part in the picture on a wide screen, but held at the
// left edge it reaches up under the icons there, and a large piece reaches past the edge, over the icons and the
// stick; holding either further ahead, lower or nearer the creature puts more of it behind the creature or under the
// icons.
struct Screen {
  // The preset, by how far its camera stands behind the creature.
  float behind;
  float aspect;
  BySize inThePicture;
  BySize underTheIcons;
  BySize underTheStick;
  float underThePanel;
};
constexpr Screen kScreens[] = {
    {5, 16.0f / 9, {0.95f, 0.75f}, {0.02f, 0.2f}, {0.02f, 0.15f}, 0.15f},
    {5, 4.0f / 3, {0.95f, 0.5f}, {0.08f, 0.3f}, {0.02f, 0.15f}, 0.05f},
    {8, 16.0f / 9, {0.95f, 0.95f}, {0.02f, 0.02f}, {0.02f, 0.1f}, 0.2f},
    {8, 4.0f / 3, {0.95f, 0.75f}, {0.02f, 0.15f}, {0.02f, 0.2f}, 0.2f},
    {1.8f, 16.0f / 9, {0.8f, 0.3f}, {0.5f, 0.35f}, {0.02f, 0.3f}, 0.05f},
    {1.8f, 4.0f / 3, {0.3f, 0.15f}, {0.3f, 0.25f}, {0.02f, 0.25f}, 0.02f},
};

// The follow camera's presets, behind and above, and pitches that a swimmer holds for a while: level, climbing and
// diving. From each, the creature hides at most a quarter of what it holds, a third close up, where it fills much of
// the picture, and its label a tenth. Only while climbing close up does a long piece reach out of the top of the
// picture, as the sea ahead does.
struct View {
  Vec2 camera;
  float pitch;
  // Checked against the creature's box as a whole, as well as its slices.
  bool clearOfTheBox = false;
};
constexpr View kViews[] = {{{5, 3}, 0, true}, {{5, 3}, -30, true}, {{5, 3}, 30},
                           {{8, 4}, 0, true}, {{8, 4}, -30, true}, {{8, 4}, 30},
                           {{1.8f, 1}, 0},    {{1.8f, 1}, -30},    {{1.8f, 1}, 30}};

// From wherever the follow camera looks, every creature is seen whole, and what it holds for the most part.
TEST(Carrying, TheCameraSeesTheCreatureAndWhatItHolds) {
  BareGame game;
  struct Held {
    std::string name;
    Mat4 hold;
    Box body;
    std::vector<Vec3> points;
    bool weapon;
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
                     std::move(points), !shape.bladeTag.empty()});
    object.destroy();
  }
  SceneObject& eye = game.make("camera", {}, [](SceneObject& made) { made.add<Camera>(); });
  const Camera& camera = *eye.get<Camera>();
  for (int number = 1; number <= kCreatures; ++number) {
    const SceneObject& creature = game.make("creature", {}, [&](SceneObject& made) { addCreature(made, number); });
    const std::vector<Vec3> creaturePoints = pointsOf(creature, creature);
    const Box creatureBox = boundsOf(creaturePoints);
    const std::vector<Box> creatureSlices = slicesOf(creaturePoints);
    for (const View& view : kViews) {
      // The creature in the middle of the sea, pitched, and the camera level behind it, as the follow camera keeps it.
      const Quat pitch = turnAbout(kRight, view.pitch);
      eye.setPosition({0, view.camera.y, -view.camera.x});
      eye.lookAt({});
      const Mat4 screen = camera.worldToScreen(16.0f / 9);
      const auto onScreen = [&](Vec3 inCreature) {
        const Vec4 clip = screen * Vec4(pitch * inCreature, 1);
        return Vec3(Vec2(clip) / clip.w, clip.w);
      };
      const Vec3 label = pitch * Vec3(0, kLabelAbove, 0);
      const float labelScale = glm::distance(label, eye.position()) / kLabelTrueSizeDistance;
      Vec2 labelLow(std::numeric_limits<float>::max());
      Vec2 labelHigh(-std::numeric_limits<float>::max());
      for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec3 offset = eye.rotation() * Vec3(corner * Vec2(kLabelHalfWidth, kLabelHalfHeight) * labelScale, 0);
        const Vec4 clip = screen * Vec4(label + offset, 1);
        labelLow = glm::min(labelLow, Vec2(clip) / clip.w);
        labelHigh = glm::max(labelHigh, Vec2(clip) / clip.w);
      }
      // In the creature's space.
      const Vec3 from = glm::conjugate(pitch) * eye.position();
      for (const Held& item : items) {
        SCOPED_TRACE(std::string(creatureName(number)) + " holding " + item.name + " at pitch " +
                     std::to_string(view.pitch) + ", camera " + std::to_string(view.camera.x) + " behind");
        const Mat4 toItem = glm::inverse(item.hold);
        const Vec3 fromOnItem = toItem * Vec4(from, 1);
        int hiddenOfCreature = 0;
        for (const Vec3& point : creaturePoints) {
          hiddenOfCreature += crosses(item.body, fromOnItem, toItem * Vec4(point, 1));
        }
        int behindTheBox = 0;
        int behindTheCreature = 0;
        int aboveThePicture = 0;
        int underTheLabel = 0;
        for (const Vec3& local : item.points) {
          const Vec3 point = item.hold * Vec4(local, 1);
          behindTheBox += crosses(creatureBox, from, point);
          behindTheCreature +=
              std::ranges::any_of(creatureSlices, [&](const Box& slice) { return crosses(slice, from, point); });
          const Vec3 seen = onScreen(point);
          aboveThePicture += seen.z > 0 && seen.y > 1;
          underTheLabel += glm::all(glm::greaterThan(Vec2(seen), labelLow)) &&
                           glm::all(glm::lessThan(Vec2(seen), labelHigh)) &&
                           glm::distance(pitch * point, eye.position()) > glm::distance(label, eye.position());
        }
        const auto share = [&](int count) {
          return static_cast<float>(count) / static_cast<float>(item.points.size());
        };
        EXPECT_EQ(hiddenOfCreature, 0);
        if (view.clearOfTheBox) {
          EXPECT_LE(share(behindTheBox), 0.25f);
        }
        // A weapon is held in front of the creature, where it strikes, and its blade rises from there through the
        // label.
        if (item.weapon) continue;
        EXPECT_LE(share(behindTheCreature), view.camera.x > 2 ? 0.25f : 0.34f) << "behind the creature";
        if (view.camera.x > 2 || view.pitch >= 0) {
          EXPECT_LE(share(aboveThePicture), 0.25f) << "above the picture";
        }
        EXPECT_LE(share(underTheLabel), 0.1f) << "under the label";
        // Level, as a swimmer mostly is. Either slot's piece is held at the same grip, where it shows while in hand.
        if (view.pitch != 0) continue;
        const bool small = glm::all(glm::lessThanEqual(item.body.high - item.body.low, Vec3(2)));
        const auto bySize = [&](BySize bound) { return small ? bound.small : bound.large; };
        std::vector<Vec3> held;
        for (const Vec3& local : item.points) held.push_back(pitch * Vec3(item.hold * Vec4(local, 1)));
        for (const Screen& shape : kScreens) {
          if (shape.behind != view.camera.x) continue;
          SCOPED_TRACE(std::to_string(shape.aspect) + " wide");
          const OnTheScreen seen = seenOn(camera.worldToScreen(shape.aspect), shape.aspect, held);
          EXPECT_GE(seen.inThePicture, bySize(shape.inThePicture)) << "in the picture";
          EXPECT_LE(seen.underTheIcons, bySize(shape.underTheIcons)) << "under the top left icons";
          EXPECT_LE(seen.underTheStick, bySize(shape.underTheStick)) << "under the left stick";
          EXPECT_LE(seen.underTheButtons, 0.05f) << "under the action buttons";
          EXPECT_LE(seen.underThePanel, shape.underThePanel) << "under the inventory panel";
        }
      }
    }
  }
}

}  // namespace
}  // namespace zul
