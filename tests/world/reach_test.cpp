#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <optional>
#include <unordered_map>

#include "engine/net/network.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/sight_feelers.h"
#include "game/world/tide_control.h"
#include "world/world_fixture.h"

namespace zul {
namespace {

// The corners of what is drawn, in the space of `frame`.
struct Bounds {
  Vec3 low{std::numeric_limits<float>::max()};
  Vec3 high{-std::numeric_limits<float>::max()};

  // How far `point` lies outside; 0 inside.
  float gap(Vec3 point) const { return glm::length(glm::max(glm::max(low - point, point - high), 0.0f)); }
};

void collectPoints(const SceneObject& object, const Mat4& toFrame, std::vector<Vec3>& points) {
  const auto* renderer = object.get<MeshRenderer>();
  if (renderer && renderer->mesh && object.active()) {
    const Mat4 matrix = toFrame * object.matrix();
    for (const Vertex& vertex : renderer->mesh->build().vertices)
      points.emplace_back(matrix * Vec4(vertex.position, 1));
  }
  for (const SceneObject* child : object.children()) collectPoints(*child, toFrame, points);
}

// The model's vertices, in the space of the object that carries it.
std::vector<Vec3> modelPoints(const SceneObject& object) {
  std::vector<Vec3> points;
  collectPoints(object, glm::inverse(object.matrix()), points);
  return points;
}

// The triangles of what is drawn, in the world.
void collectTriangles(const SceneObject& object, std::vector<std::array<Vec3, 3>>& triangles) {
  const auto* renderer = object.get<MeshRenderer>();
  if (renderer && renderer->mesh && object.active()) {
    const MeshData data = renderer->mesh->build();
    const Mat4 matrix = object.matrix();
    for (size_t corner = 0; corner + 2 < data.indices.size(); corner += 3) {
      std::array<Vec3, 3>& triangle = triangles.emplace_back();
      for (size_t at = 0; at < 3; ++at)
        triangle[at] = matrix * Vec4(data.vertices[data.indices[corner + at]].position, 1);
    }
  }
  for (const SceneObject* child : object.children()) collectTriangles(*child, triangles);
}

// The mesh as built, once.
const MeshData& builtOf(const Mesh& mesh) {
  static std::unordered_map<const Mesh*, MeshData> built;
  auto [found, added] = built.try_emplace(&mesh);
  if (added) found->second = mesh.build();
  return found->second;
}

// The triangles that the object and what is below it draw now, in the world, each part swayed as its renderer sways it.
void collectDrawn(const SceneObject& object, std::vector<std::array<Vec3, 3>>& triangles) {
  const auto* renderer = object.get<MeshRenderer>();
  if (renderer && renderer->mesh && object.active()) {
    const MeshData& data = builtOf(*renderer->mesh);
    const Mat4 matrix = object.matrix();
    size_t part = 0;
    for (size_t corner = 0; corner + 2 < data.indices.size(); corner += 3) {
      while (part < data.materialStarts.size() && corner >= data.materialStarts[part]) ++part;
      const Vec2 sway = swayOf(*renderer, renderer->materialOf(part), object.engine().clock().now);
      std::array<Vec3, 3>& triangle = triangles.emplace_back();
      for (size_t at = 0; at < 3; ++at) {
        const Vertex& vertex = data.vertices[data.indices[corner + at]];
        triangle[at] = matrix * Vec4(vertex.position + vertex.swaySin * sway.x + vertex.swayCos * sway.y, 1);
      }
    }
  }
  for (const SceneObject* child : object.children()) collectDrawn(*child, triangles);
}

// How far apart two sets of triangles in the world are drawn through the lens, in pixels of a screen 960 by 540: both
// are drawn into a picture round the first, and the distance taken from each pixel of the second to the nearest of
// the first, one over the other or not. 0 where they meet; at most `furthest`.
float apartOnScreen(const Mat4& lens, const std::vector<std::array<Vec3, 3>>& first,
                    const std::vector<std::array<Vec3, 3>>& second, float furthest) {
  constexpr Vec2 kScreen{960, 540};
  using Flat = std::array<Vec2, 3>;
  const auto flatten = [&](const std::vector<std::array<Vec3, 3>>& triangles) {
    std::vector<Flat> flat;
    for (const auto& triangle : triangles) {
      Flat& corners = flat.emplace_back();
      for (size_t at = 0; at < 3; ++at) {
        const Vec4 seen = lens * Vec4(triangle[at], 1);
        if (seen.w < 1e-3f) {
          flat.pop_back();
          break;
        }
        corners[at] = (Vec2(seen) / seen.w + 1.0f) / 2.0f * kScreen;
      }
    }
    return flat;
  };
  const std::vector<Flat> near = flatten(first);
  const std::vector<Flat> far = flatten(second);
  // Only where each comes within `furthest` of the other.
  const auto around = [&](const std::vector<Flat>& triangles) {
    std::pair<Vec2, Vec2> box{Vec2(std::numeric_limits<float>::max()), Vec2(-std::numeric_limits<float>::max())};
    for (const Flat& corners : triangles) {
      for (const Vec2& corner : corners) {
        box.first = glm::min(box.first, corner - furthest);
        box.second = glm::max(box.second, corner + furthest);
      }
    }
    return box;
  };
  const auto [nearLow, nearHigh] = around(near);
  const auto [farLow, farHigh] = around(far);
  const Vec2 low = glm::max(nearLow, farLow);
  const Vec2 high = glm::min(nearHigh, farHigh);
  if (near.empty() || far.empty() || glm::any(glm::greaterThan(low, high))) return furthest;
  const glm::ivec2 size = glm::ivec2(glm::ceil(high - low)) + 1;
  const auto draw = [&](const std::vector<Flat>& triangles, const auto& mark) {
    for (const Flat& corners : triangles) {
      const auto edge = [&](int from, Vec2 at) {
        const Vec2 way = corners[(from + 1) % 3] - corners[from];
        const Vec2 to = at - corners[from];
        return way.x * to.y - way.y * to.x;
      };
      for (const Vec2& corner : corners) {
        const glm::ivec2 pixel(glm::floor(corner - low));
        if (pixel.x >= 0 && pixel.y >= 0 && pixel.x < size.x && pixel.y < size.y) mark(pixel);
      }
      const glm::ivec2 from =
          glm::max(glm::ivec2(glm::floor(glm::min(glm::min(corners[0], corners[1]), corners[2]) - low)), glm::ivec2(0));
      const glm::ivec2 to =
          glm::min(glm::ivec2(glm::ceil(glm::max(glm::max(corners[0], corners[1]), corners[2]) - low)), size - 1);
      for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
          const Vec2 at = low + Vec2(x, y) + 0.5f;
          const float a = edge(0, at);
          const float b = edge(1, at);
          const float c = edge(2, at);
          if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) mark({x, y});
        }
      }
    }
  };
  // The distance from each pixel to the nearest of the first, by two passes over the picture.
  std::vector<float> distance(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), furthest);
  const auto at = [&](int x, int y) -> float& { return distance[static_cast<size_t>(y) * size.x + x]; };
  draw(near, [&](glm::ivec2 pixel) { at(pixel.x, pixel.y) = 0; });
  const float diagonal = std::sqrt(2.0f);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      float& here = at(x, y);
      if (x > 0) here = std::min(here, at(x - 1, y) + 1);
      if (y > 0) here = std::min(here, at(x, y - 1) + 1);
      if (x > 0 && y > 0) here = std::min(here, at(x - 1, y - 1) + diagonal);
      if (x + 1 < size.x && y > 0) here = std::min(here, at(x + 1, y - 1) + diagonal);
    }
  }
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = size.x - 1; x >= 0; --x) {
      float& here = at(x, y);
      if (x + 1 < size.x) here = std::min(here, at(x + 1, y) + 1);
      if (y + 1 < size.y) here = std::min(here, at(x, y + 1) + 1);
      if (x + 1 < size.x && y + 1 < size.y) here = std::min(here, at(x + 1, y + 1) + diagonal);
      if (x > 0 && y + 1 < size.y) here = std::min(here, at(x - 1, y + 1) + diagonal);
    }
  }
  float apart = furthest;
  draw(far, [&](glm::ivec2 pixel) { apart = std::min(apart, at(pixel.x, pixel.y)); });
  return apart;
}

Bounds boundsOf(const std::vector<Vec3>& points) {
  Bounds bounds;
  for (const Vec3& point : points) {
    bounds.low = glm::min(bounds.low, point);
    bounds.high = glm::max(bounds.high, point);
  }
  return bounds;
}

// A player's creature and its model's vertices, in the creature's space.
struct Swimmer {
  TestGame& game;
  const SceneObject& creature = creatureOf(game).object();
  const std::vector<Vec3> points = [this] {
    const SceneObject* model = nullptr;
    for (const SceneObject* child : creature.children()) {
      if (child->active() && child->name.starts_with("character")) model = child;
    }
    std::vector<Vec3> found;
    collectPoints(*model, glm::inverse(creature.matrix()), found);
    return found;
  }();
  const Bounds model = boundsOf(points);
  // A share of them, spread over the model, for what is seen along each one's sight line.
  const std::vector<Vec3> spread = [this] {
    std::vector<Vec3> every;
    const size_t step = std::max<size_t>(1, points.size() / 160);
    for (size_t point = 0; point < points.size(); point += step) every.push_back(points[point]);
    return every;
  }();
};

// Where the segment from `from` to `to` first meets the box, as a share of the way; none where it misses.
std::optional<float> meets(const Bounds& box, Vec3 from, Vec3 to) {
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float way = to[axis] - from[axis];
    if (std::abs(way) < 1e-6f) {
      if (from[axis] < box.low[axis] || from[axis] > box.high[axis]) return {};
      continue;
    }
    float near = (box.low[axis] - from[axis]) / way;
    float far = (box.high[axis] - from[axis]) / way;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return {};
  }
  return enter;
}

// Creatures of different shapes: a fish, one that is deep below its middle, one with a long thin tail behind wide
// wings, and one that is long all over.
struct Creature {
  const char* name;
  int number;
};
constexpr Creature kCreatures[] = {{"piranha", 1}, {"turtle", 5}, {"manta", 4}, {"eel", 15}};

// Which way the creature faces as it comes at the item, and whether it backs in, tail first.
struct Side {
  const char* name;
  float heading;
  bool tailFirst = false;
};
constexpr Side kSides[] = {{"front", 0},
                           {"left", 90},
                           {"back", 180},
                           {"right", 270},
                           {"corner", 45},
                           {"front, tail first", 0, true},
                           {"left, tail first", 90, true}};

struct ReachTest : WorldTest {
  ReachTest() { placeCreature(host, {40, 10, 40}); }

  // A game of its own in the host's match, whose creature is that one.
  Swimmer& join(const Creature& kind) {
    TestGame& game = world.addGame();
    game.state().character = kind.number;
    startJoining(game, host);
    enterMatch(game);
    awaitAnnouncements(world);
    return swimmers.emplace_back(Swimmer{game});
  }

  // How far the creature, as drawn, is from the item's model; 0 where they overlap.
  static float seenGap(const Swimmer& swimmer, const SceneObject& item, const Bounds& itemModel) {
    const Mat4 toItem = glm::inverse(item.matrix()) * swimmer.creature.matrix();
    float gap = std::numeric_limits<float>::max();
    for (const Vec3& point : swimmer.points) gap = std::min(gap, itemModel.gap(toItem * Vec4(point, 1)));
    return gap;
  }

  // How far the item's model is from the creature as the player sees the two: each point of the creature's model
  // taken along its sight line from the camera, further by up to `beyond` (in units at the creature's middle), and the
  // least distance of any to the item's model box; 0 where one comes into it. Only whether they meet, where `meetOnly`:
  // more than 0 is that they do not.
  static float sightGap(const Swimmer& swimmer, const SceneObject& item, const Bounds& itemModel, float beyond,
                        bool meetOnly = false) {
    constexpr int kSamples = 16;
    const Mat4 toItem = glm::inverse(item.matrix());
    const Vec3 eye = toItem * Vec4(hubOf(swimmer.game).cameraObj->position(), 1);
    const float distance = glm::distance(Vec3(toItem * Vec4(swimmer.creature.position(), 1)), eye);
    const Mat4 creatureToItem = toItem * swimmer.creature.matrix();
    std::vector<std::pair<Vec3, Vec3>> lines;
    for (const Vec3& point : swimmer.spread) {
      const Vec3 seen = creatureToItem * Vec4(point, 1);
      const Vec3 from = seen;
      const Vec3 to = eye + (seen - eye) * (1 + beyond / distance);
      if (meets(itemModel, from, to)) return 0;
      lines.emplace_back(from, to);
    }
    if (meetOnly) return 1;
    float gap = std::numeric_limits<float>::max();
    for (const auto& [from, to] : lines) {
      for (int sample = 0; sample <= kSamples; ++sample) {
        gap = std::min(gap, itemModel.gap(glm::mix(from, to, static_cast<float>(sample) / kSamples)));
      }
    }
    return gap;
  }
  // How much of the item's model is drawn clear of the creature's, as a share of its points: outside the rectangle that
  // the creature's model covers on the screen. An item drawn wholly within it may be hidden behind the creature.
  static float showsBeside(const Swimmer& swimmer, const SceneObject& item, const std::vector<Vec3>& itemPoints) {
    const Mat4 lens = hubOf(swimmer.game).cameraObj->get<Camera>()->worldToScreen(16.0f / 9);
    const auto onScreen = [&](const Mat4& matrix, Vec3 point) {
      const Vec4 seen = lens * matrix * Vec4(point, 1);
      return Vec2(seen) / std::max(seen.w, 1e-4f);
    };
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(-std::numeric_limits<float>::max());
    for (const Vec3& point : swimmer.spread) {
      const Vec2 at = onScreen(swimmer.creature.matrix(), point);
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
    const auto clear = std::ranges::count_if(itemPoints, [&](Vec3 point) {
      const Vec2 at = onScreen(item.matrix(), point);
      return glm::any(glm::lessThan(at, low)) || glm::any(glm::greaterThan(at, high));
    });
    return static_cast<float>(clear) / static_cast<float>(std::max<size_t>(itemPoints.size(), 1));
  }
  // Puts the guest's creature at `at` and lets the camera come to rest behind it; where the line from the camera
  // through its middle meets the floor, and the way to the right of that line.
  struct OnTheFloor {
    Vec3 through;
    Vec3 aside;
  };
  OnTheFloor lineFromTheCameraAt(Vec3 at) {
    placeCreature(guest, at);
    world.run(1.5);
    const Vec3 way = glm::normalize(at - hubOf(guest).cameraObj->position());
    return {at + way * ((kFloor - at.y) / way.y), glm::normalize(glm::cross(way, kUp))};
  }
  // Puts the find on the floor with its middle on the line from the camera through the creature's middle, and lets it
  // settle; where the line meets it.
  Vec3 putOnTheLine(const Swimmer& swimmer, SceneObject& find) {
    const Vec3 middle = swimmer.creature.position();
    const Vec3 way = glm::normalize(middle - hubOf(swimmer.game).cameraObj->position());
    const Bounds model = boundsOf(modelPoints(find));
    const Vec3 through = middle + way * ((kFloor + (model.low.y + model.high.y) / 2 - middle.y) / way.y);
    find.setPosition({through.x, kFloor, through.z});
    world.run(0.3);
    return through;
  }
  // How far apart the player sees the creature and the find, in pixels of a screen 540 high, as both are drawn now; 0
  // where one is drawn over the other. At most `furthest`.
  static float drawnApart(const Swimmer& swimmer, const SceneObject& find, float furthest = 40) {
    std::vector<std::array<Vec3, 3>> creature;
    for (const SceneObject* child : swimmer.creature.children()) {
      if (child->active() && child->name.starts_with("character")) collectDrawn(*child, creature);
    }
    std::vector<std::array<Vec3, 3>> drawn;
    const auto* item = find.get<TriggerObject>();
    collectDrawn(item && item->hideObject ? *item->hideObject : find, drawn);
    const Camera& camera = *hubOf(swimmer.game).cameraObj->get<Camera>();
    return apartOnScreen(camera.worldToScreen(16.0f / 9), creature, drawn, furthest);
  }
  // How far the creature's sight goes, with this camera.
  static float sightOf(const Swimmer& swimmer) {
    const float distance = glm::distance(hubOf(swimmer.game).cameraObj->position(), swimmer.creature.position());
    return std::min(SightFeelers::kBeyond, (SightFeelers::kWidest - 1) * distance);
  }

  // In pixels of a screen 540 high: drawn this near, the player sees the creature touch the find.
  static constexpr float kTouching = 4;

  struct Sweep {
    int touchingFrames = 0;
    // Frames where the two were seen to touch, past the first, and the action was not offered.
    int unoffered = 0;
    // How far apart they were seen while it was offered.
    float furthestOffer = 0;
    int offeredFrames = 0;
  };
  // Offered at every frame where the two were seen to touch, and never while they were more than `nearEnough` apart.
  // Whether they touch may be left open, where it depends on how deep the creature is against how far its ball keeps
  // it above a solid.
  static void expectOfferedWhereSeenToTouch(const Sweep& sweep, std::optional<bool> touches, float nearEnough) {
    if (touches) {
      EXPECT_EQ(sweep.touchingFrames > 0, *touches);
    }
    EXPECT_EQ(sweep.unoffered, 0) << "frames where it was seen to touch and was not offered";
    EXPECT_LE(sweep.furthestOffer, touches.value_or(true) ? nearEnough : 0.0f) << "seen this far apart, it was offered";
  }
  // Puts the creature 7 short of the item's origin at height `y`, and swims it along the side's way, facing it or
  // backing, until it is well past the item, watching for `action`.
  // Seen to touch, where `bySight`, is seen to meet along the sight line, a little short of where the sight ends; and
  // the gap is taken along it, as far as the sight goes. Either way, it is not seen to touch where the two are drawn
  // further apart than `kTouching`, for a model fills less of the screen than its box.
  Sweep swimPast(Swimmer& swimmer, const SceneObject& item, const Bounds& model, const Side& side, float y,
                 const char* action, bool bySight = false) {
    // Short of the sight's ends, where the camera's easing can have it a frame behind.
    constexpr float kWithin = 0.9f;
    const float heading = 30 + side.heading;
    const Vec3 way = turnAbout(kUp, heading) * kForward;
    placeCreature(swimmer.game, Vec3(0, y, 0) - way * 7.0f, heading + (side.tailFirst ? 180.0f : 0.0f));
    Sweep sweep;
    swimmer.game.setAxis(Axis::Vertical, side.tailFirst ? -1.0f : 0.5f);
    for (int frame = 0; frame < 450 && glm::dot(swimmer.creature.position(), way) < 5; ++frame) {
      world.step();
      const float beyond = sightOf(swimmer);
      const bool offered = swimmer.game.control(action) != nullptr;
      const bool touching =
          bySight ? sightGap(swimmer, item, model, beyond * kWithin, true) <= 0 : seenGap(swimmer, item, model) <= 0;
      if (touching) ++sweep.touchingFrames;
      // A frame to notice the contact.
      if (touching && !offered && sweep.touchingFrames > 1 && drawnApart(swimmer, item, kTouching + 1) <= kTouching)
        ++sweep.unoffered;
      if (offered) {
        const float gap = bySight ? sightGap(swimmer, item, model, beyond) : seenGap(swimmer, item, model);
        sweep.furthestOffer = std::max(sweep.furthestOffer, gap);
        ++sweep.offeredFrames;
      }
    }
    swimmer.game.setAxis(Axis::Vertical, 0);
    return sweep;
  }

  // Out of the way of the creatures that swim after it.
  void park(Swimmer& swimmer) { placeCreature(swimmer.game, {-40, 10, 5.0f * static_cast<float>(swimmers.size())}); }

  std::deque<Swimmer> swimmers;
  // The guest's, a piranha.
  Swimmer guestSwimmer{guest};
};

// Each creature on its own, as the sweeps take long.
struct EveryCreature : ReachTest, testing::WithParamInterface<Creature> {};

// A creature of any shape that swims up to an item from any side, head or tail first, is offered it wherever the player
// sees the two meet: where, from the camera behind and above, the creature is drawn over the item close by in depth.
// That is where they touch, and as the creature skims over the item's top or swims past at the height where it arrives
// in the match, with the find seen beneath it; never from afar, nor from well above.
TEST_P(EveryCreature, IsOfferedWhateverItIsSeenToTouch) {
  // Less than three quarters of a creature's length, at the item's depth: each feeler's way goes out in steps, each a
  // box round the feeler, and the feelers are boxes round the model.
  constexpr float kNearEnough = 1.15f;
  // Where a creature is made, and comes back after a defeat.
  constexpr float kArrival = 2;
  // Of the creature's middle: a share of the item's height from the floor, how far the creature's belly is above the
  // item's top (below it when negative), or a height of its own. Whether the two are seen to meet on the way past.
  struct Height {
    const char* name;
    float share;
    std::optional<float> bellyOverTop;
    std::optional<float> level;
    bool touches;
  };
  const Height kHeights[] = {
      {"along the floor", 0.6f, {}, {}, true},
      {"halfway up", 0.5f, {}, {}, true},
      {"skimming the top", 0, -0.1f, {}, true},
      {"just over the top", 0, 0.25f, {}, true},
      {"at the height where it arrives", 0, {}, kArrival, true},
      {"well above", 0, 6, {}, false},
  };
  const Creature& kind = GetParam();
  Swimmer& swimmer = join(kind);
  for (const char* name : {"Pearl", "Bone", "Table", "Wood Long", "Fish Trap"}) {
    SceneObject& item = spawn(host, name, {0, kFloor, 0}, 30);
    const SceneObject& copy = *copyOn(swimmer.game, item);
    const Bounds model = boundsOf(modelPoints(*copy.get<TriggerObject>()->hideObject));
    const float height = model.high.y - model.low.y;
    for (const Side& side : kSides) {
      for (const Height& row : kHeights) {
        SCOPED_TRACE(std::string(kind.name) + ", " + name + " from the " + side.name + ", " + row.name);
        const float middle =
            row.bellyOverTop ? model.high.y + *row.bellyOverTop - swimmer.model.low.y : row.share * height;
        const float y = row.level.value_or(kFloor + std::max(middle, 0.6f));
        const Sweep sweep = swimPast(swimmer, copy, model, side, y, "pickup", true);
        expectOfferedWhereSeenToTouch(sweep, row.touches, kNearEnough);
        EXPECT_EQ(sweep.offeredFrames > 0, row.touches);
      }
    }
    host.engine.network().destroy(item);
    world.run(0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(ReachTest, EveryCreature, testing::ValuesIn(kCreatures),
                         [](const auto& kind) { return std::string(kind.param.name); });

// Food is offered as a pickup is: wherever a creature of any shape is seen to meet it, from any side, head or tail
// first, as it swims past at the height where it arrives with the food seen beneath it, and not from well above.
TEST_F(ReachTest, WhateverFoodTheCreatureIsSeenToTouchItCanEat) {
  // As for a pickup; no food is as long as some finds, so less.
  constexpr float kNearEnough = 0.9f;
  constexpr float kArrival = 2;
  struct Approach {
    const char* name;
    Side side;
    // Of the creature's middle over the model's foot, in the model's heights; or how far the creature's belly is over
    // the model's top; or a height of its own.
    float height;
    bool overTop;
    std::optional<float> level;
    // Whether the two are seen to meet on the way past.
    bool touches;
  };
  const Approach kApproaches[] = {
      {"front, low", kSides[0], 0.3f, false, {}, true},
      {"left, halfway up", kSides[1], 0.5f, false, {}, true},
      {"back, low", kSides[2], 0.3f, false, {}, true},
      {"right, high", kSides[3], 0.9f, false, {}, true},
      {"corner, low", kSides[4], 0.3f, false, {}, true},
      {"front, tail first", kSides[5], 0.3f, false, {}, true},
      {"left, tail first, high", kSides[6], 0.9f, false, {}, true},
      {"front, at the height where it arrives", kSides[0], 0, false, kArrival, true},
      {"corner, at the height where it arrives", kSides[4], 0, false, kArrival, true},
      {"well above", kSides[0], 6, true, {}, false},
  };
  for (const Creature& kind : kCreatures) {
    Swimmer& swimmer = join(kind);
    for (const char* name : {"Seaweed", "Cake", "FishCracker"}) {
      SceneObject& holder = spawn(host, name, {0, 0, 0}, 30);
      const SceneObject& food = *copyOn(swimmer.game, holder)->findChild("food");
      const Bounds model = boundsOf(modelPoints(*food.get<TriggerObject>()->hideObject));
      for (const Approach& row : kApproaches) {
        SCOPED_TRACE(std::string(kind.name) + ", " + name + " from the " + row.name);
        const float foot = food.position().y + model.low.y;
        const float y =
            row.level.value_or(row.overTop ? food.position().y + model.high.y + row.height - swimmer.model.low.y
                                           : foot + row.height * (model.high.y - model.low.y));
        const Sweep sweep = swimPast(swimmer, food, model, row.side, std::max(y, kLow), "eat", true);
        expectOfferedWhereSeenToTouch(sweep, row.touches, kNearEnough);
        EXPECT_EQ(sweep.offeredFrames > 0, row.touches);
      }
      host.engine.network().destroy(holder);
      world.run(0.5);
    }
    park(swimmer);
  }
}

// A turtle at the floor, its hand empty, slides from a seaweed until it touches a neighbour too, and stays: while it is
// drawn touching the grown seaweed it is offered something, though the food that it touched last is growing back, or
// the find that it touched last is then touched by another creature, and is no longer its to take.
TEST_F(ReachTest, GrownFoodThatTheCreatureTouchesIsOfferedWhereNothingElseIs) {
  struct Row {
    const char* name;
    const char* neighbour;
    Vec3 at;
    // Where the turtle stops, touching both.
    float stop;
  };
  const Row kRows[] = {{"a seaweed growing back", "Seaweed", {3, 0, 0}, 1.4f},
                       {"a pearl that another creature touches", "Pearl", {1.7f, kFloor, 0}, 1.2f}};
  Swimmer& swimmer = join(kCreatures[1]);
  SceneObject& creature = creatureOf(swimmer.game).object();
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    SceneObject& seaweed = spawn(host, "Seaweed", {0, 0, 0});
    SceneObject& neighbour = spawn(host, row.neighbour, row.at);
    world.run(0.2);
    const SceneObject& food = *copyOn(swimmer.game, seaweed)->findChild("food");
    const Bounds model = boundsOf(modelPoints(*food.get<TriggerObject>()->hideObject));
    const bool isFood = std::string_view(row.neighbour) == "Seaweed";
    if (isFood) {
      placeCreature(swimmer.game, {row.at.x + 0.2f, kLow, 0});
      ASSERT_TRUE(swimmer.game.control("eat"));
      swimmer.game.press(Button::Y);
    }
    placeCreature(swimmer.game, {-0.5f, kLow, 0});
    for (int frame = 0; frame <= 40; ++frame) {
      creature.setPosition({-0.5f + (row.stop + 0.5f) * static_cast<float>(frame) / 40, kLow, 0});
      world.step();
    }
    if (!isFood) placeCreature(host, {row.at.x, kLow, 0.8f});
    int touching = 0;
    int unoffered = 0;
    for (int frame = 0; frame < 30; ++frame) {
      world.step();
      if (seenGap(swimmer, food, model) > 0) continue;
      ++touching;
      if (!swimmer.game.control("eat") && !swimmer.game.control("pickup")) ++unoffered;
    }
    EXPECT_GT(touching, 0) << "never drawn touching the seaweed";
    EXPECT_EQ(unoffered, 0) << "frames drawn touching grown seaweed with nothing offered";
    placeCreature(host, {40, 10, 40});
    park(swimmer);
    for (SceneObject* placed : {&seaweed, &neighbour}) host.engine.network().destroy(*placed);
    world.run(0.5);
  }
}

// Neighbours' reaches overlap. A creature that swims from one item into the next, and out of the first, still has
// the one that it touches on offer, whichever kinds the two are.
TEST_F(ReachTest, WhatTheCreatureStillTouchesStaysOnOfferAsItLeavesANeighbour) {
  struct Pair {
    const char* first;
    const char* second;
    const char* action;
  };
  constexpr Pair kPairs[] = {
      {"Pearl", "Bone", "pickup"}, {"Seaweed", "Cake", "eat"}, {"Cake", "Pearl", "pickup"}, {"Pearl", "Cake", "eat"}};
  const auto isFood = [](std::string_view name) { return name == "Seaweed" || name == "Cake"; };
  // What the creature touches: the item itself, or a holder's food.
  const auto touched = [&](std::string_view name, const SceneObject& spawned) -> const SceneObject& {
    const SceneObject& copy = *copyOn(guest, spawned);
    return isFood(name) ? *copy.findChild("food") : copy;
  };
  const auto modelOf = [](const SceneObject& item) {
    return boundsOf(modelPoints(*item.get<TriggerObject>()->hideObject));
  };
  const auto spawnAt = [&](std::string_view name, float z) -> SceneObject& {
    return spawn(host, name, {0, isFood(name) ? 0 : kFloor, z});
  };
  for (const auto& [firstName, secondName, action] : kPairs) {
    SCOPED_TRACE(std::string(firstName) + ", then " + secondName);
    SceneObject& first = spawnAt(firstName, 0);
    SceneObject& probe = spawnAt(secondName, 30);
    world.run(0.2);
    const SceneObject& firstItem = touched(firstName, first);
    const Bounds firstModel = modelOf(firstItem);
    const SceneObject& probeItem = touched(secondName, probe);
    const float probeFoot = probeItem.position().z - 30 + modelOf(probeItem).low.z;
    host.engine.network().destroy(probe);
    // The two models just meet.
    SceneObject& second = spawnAt(secondName, firstItem.position().z + firstModel.high.z - probeFoot);
    world.run(0.2);
    const SceneObject& secondItem = touched(secondName, second);
    const Bounds secondModel = modelOf(secondItem);
    const float top =
        std::min(firstItem.position().y + firstModel.high.y, secondItem.position().y + secondModel.high.y);
    // Straight along the row, from 7 short of the first.
    constexpr Side kAlong{"along", -30};
    const Sweep sweep = swimPast(guestSwimmer, secondItem, secondModel, kAlong, std::max(top - 0.3f, kLow), action);
    EXPECT_GT(sweep.touchingFrames, 0);
    EXPECT_EQ(sweep.unoffered, 0) << "frames where it was seen to touch the second and was not offered";
    for (SceneObject* item : {&first, &second}) host.engine.network().destroy(*item);
    world.run(0.5);
  }
}

// In a row of finds a little apart, the sight reaches the next before the creature is over it. Swimming along the row
// from either end, head or tail first, a creature is offered the find that it is drawn over: the one that the line from
// the camera through its middle meets, where some of it shows beside the creature.
TEST_F(ReachTest, InARowWhatTheCreatureIsDrawnOverIsOffered) {
  // Where a creature is made, and comes back after a defeat.
  constexpr float kArrival = 2;
  constexpr float kApart = 2.2f;
  // A frame to notice the contact, and one to see anew.
  constexpr int kFramesToChange = 2;
  constexpr float kHeading = 30;
  const Vec3 way = turnAbout(kUp, kHeading) * kForward;
  struct Find {
    const SceneObject* item;
    std::vector<Vec3> points;
    Bounds model;
  };
  std::vector<Find> row;
  for (int place = 0; const char* name : {"Pearl", "Bone", "Metal", "Rope", "Pearl"}) {
    const SceneObject& copy = *copyOn(
        guest, spawn(host, name, way * (kApart * static_cast<float>(place++ - 2)) + Vec3(0, kFloor, 0), kHeading + 90));
    // In the item's space.
    std::vector<Vec3> points;
    const SceneObject& model = *copy.get<TriggerObject>()->hideObject;
    collectPoints(model, glm::inverse(copy.matrix()), points);
    row.push_back({&copy, points, boundsOf(modelPoints(model))});
  }
  const float rowLength = kApart * static_cast<float>(row.size() - 1);
  // Before the first find and past the last.
  constexpr float kRunUp = 6;
  constexpr float kRunOn = 3;
  const SceneObject& creature = guestSwimmer.creature;
  struct Run {
    const char* name;
    bool backwards;
    bool tailFirst;
    float height;
  };
  // Clear of the tops.
  constexpr float kOver = -0.3f;
  for (const Run& run :
       {Run{"from the first, low", false, false, kOver}, Run{"from the last, low", true, false, kOver},
        Run{"from the first, tail first, low", false, true, kOver}, Run{"from the first, higher", false, false, 0.5f},
        Run{"from the last, where it arrives", true, false, kArrival}}) {
    SCOPED_TRACE(run.name);
    const Vec3 heading = run.backwards ? -way : way;
    const Vec3 start = heading * -(rowLength / 2 + kRunUp) + Vec3(0, run.height, 0);
    const float facing = kHeading + (run.backwards ? 180.0f : 0.0f) + (run.tailFirst ? 180.0f : 0.0f);
    placeCreature(guest, start, facing);
    guest.setAxis(Axis::Vertical, run.tailFirst ? -1.0f : 0.5f);
    int overFrames = 0;
    int wrong = 0;
    const SceneObject* over = nullptr;
    int sinceChange = 0;
    for (int frame = 0; frame < 600 && glm::dot(creature.position() - start, heading) < rowLength + kRunUp + kRunOn;
         ++frame) {
      world.step();
      const Vec3 eye = hubOf(guest).cameraObj->position();
      const float distance = glm::distance(eye, creature.position());
      const Vec3 end = eye + (creature.position() - eye) * (1 + sightOf(guestSwimmer) * 0.9f / distance);
      const SceneObject* now = nullptr;
      int meeting = 0;
      for (const Find& find : row) {
        const Mat4 toItem = glm::inverse(find.item->matrix());
        if (meets(find.model, toItem * Vec4(creature.position(), 1), toItem * Vec4(end, 1))) {
          now = find.item;
          ++meeting;
        }
      }
      // The body touching another as well: the one touched last is offered.
      const auto bodyTouches = [&](const Find& find) {
        return find.item != now && seenGap(guestSwimmer, *find.item, find.model) <= 0;
      };
      if (meeting > 1 || std::ranges::any_of(row, bodyTouches)) now = nullptr;
      // What the creature may hide, the player does not steer onto.
      const auto find = std::ranges::find(row, now, &Find::item);
      if (now && showsBeside(guestSwimmer, *now, find->points) <= 0) now = nullptr;
      sinceChange = now == over ? sinceChange + 1 : 0;
      over = now;
      if (!now || sinceChange < kFramesToChange) continue;
      ++overFrames;
      const SceneObject* offered = creatureOf(guest).offeredPickup();
      if (offered != now) {
        ++wrong;
        ADD_FAILURE() << "over " << now->name << " at " << glm::dot(creature.position() - start, heading)
                      << ", offered " << (offered ? offered->name : "nothing");
      }
      if (wrong > 5) break;
    }
    guest.setAxis(Axis::Vertical, 0);
    EXPECT_GE(glm::dot(creature.position() - start, heading), rowLength + kRunUp + kRunOn) << "held up";
    EXPECT_GT(overFrames, 10);
    EXPECT_EQ(wrong, 0);
  }
}

// A find that the creature is drawn wholly over, the player does not see; the one that shows beside the creature is
// what the player steers onto, and is offered over it. Alone, the hidden find is offered. A gem fills little of its
// box, whose corners show beside a turtle that hides the whole gem, as it swims at the height where it arrives: the
// gem is turned and moved about behind the creature, and wherever the model hides all of it the bone is offered.
TEST_F(ReachTest, WhatTheCreatureHidesIsNotOfferedOverWhatShowsBesideIt) {
  struct Case {
    Creature kind;
    float height;
  };
  // The manta is wide enough to hide a find.
  for (const auto& [kind, height] : {Case{kCreatures[2], 4}, Case{kCreatures[1], 3}}) {
    SCOPED_TRACE(kind.name);
    Swimmer& swimmer = join(kind);
    const NetworkPlayers& self = creatureOf(swimmer.game);
    placeCreature(swimmer.game, {0, height, -4});
    // The camera comes to rest behind the creature.
    world.run(1.5);
    const Vec3 eye = hubOf(swimmer.game).cameraObj->position();
    const Vec3 middle = self.object().position();
    const Vec3 way = glm::normalize(middle - eye);
    const auto pointsOf = [](const SceneObject& item) {
      std::vector<Vec3> points;
      collectPoints(*item.get<TriggerObject>()->hideObject, glm::inverse(item.matrix()), points);
      return points;
    };
    // The finds are moved where the creature sees them.
    SceneObject& gem = spawn(host, "Emerald", {30, kFloor, 30});
    SceneObject& hidden = *copyOn(swimmer.game, gem);
    const Bounds model = boundsOf(pointsOf(hidden));
    const Vec3 through = putOnTheLine(swimmer, hidden);
    ASSERT_EQ(showsBeside(swimmer, hidden, pointsOf(hidden)), 0) << "the emerald shows";
    EXPECT_EQ(self.offeredPickup(), &hidden) << "alone";

    SceneObject& bone = spawn(host, "Bone", {30, kFloor, 30});
    SceneObject& shown = *copyOn(swimmer.game, bone);
    const std::vector<Vec3> bonePoints = pointsOf(shown);
    const Vec3 aside = glm::normalize(glm::cross(way, kUp));
    bool besideIt = false;
    for (float step = 0.4f; step < 5 && !besideIt; step += 0.1f) {
      shown.setPosition(hidden.position() + aside * step);
      world.run(0.2);
      // Half of it drawn clear of the creature, half over or under it.
      besideIt = inSightOf(self.object(), shown) && showsBeside(swimmer, shown, bonePoints) >= 0.5f &&
                 drawnApart(swimmer, shown) == 0;
    }
    ASSERT_TRUE(besideIt) << "the bone never showed half beside the creature in its sight";
    world.run(0.3);
    EXPECT_EQ(self.offeredPickup(), &shown);

    const Vec3 ahead = glm::normalize(Vec3(way.x, 0, way.z));
    int wholly = 0;
    for (const float turn : {0.0f, 40.0f, 80.0f, 125.0f}) {
      for (const float along : {-0.6f, -0.3f, 0.0f, 0.3f, 0.6f}) {
        for (const float across : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) {
          hidden.setPose({Vec3(through.x, kFloor, through.z) + ahead * along + aside * across, turnAbout(kUp, turn)});
          // Longer than what was seen goes on showing once hidden.
          world.run(0.4);
          // As the model is drawn now, rocking as it swims; and the gem a tenth larger, so that it stays behind as
          // the model rocks on.
          std::vector<std::array<Vec3, 3>> drawn;
          for (const SceneObject* child : self.object().children()) {
            if (child->active() && child->name.starts_with("character")) collectTriangles(*child, drawn);
          }
          const Vec3 camera = hubOf(swimmer.game).cameraObj->position();
          const Mat4 matrix = hidden.matrix();
          const Vec3 centre = (model.low + model.high) / 2.0f;
          const bool covered = std::ranges::all_of(pointsOf(hidden), [&](Vec3 point) {
            const Vec3 at = matrix * Vec4(centre + (point - centre) * 1.1f, 1);
            return std::ranges::any_of(drawn, [&](const auto& triangle) {
              return crosses(camera, at, triangle[0], triangle[1], triangle[2]);
            });
          });
          if (!covered || !inSightOf(self.object(), hidden)) continue;
          ++wholly;
          EXPECT_EQ(self.offeredPickup(), &shown) << "the emerald turned " << turn << ", " << along << " further and "
                                                  << across << " to the right, wholly behind the creature";
        }
      }
    }
    EXPECT_GT(wholly, 0) << "the emerald never lay wholly behind the creature";
    park(swimmer);
    for (SceneObject* find : {&gem, &bone}) host.engine.network().destroy(*find);
    world.run(0.5);
  }
}

// A coral, a sign or a fence fills little of its box, which the creature's sight can meet where the find is drawn well
// clear of the creature. The player sees the two apart. So the gem that the creature has swum onto, and is drawn over,
// is offered over it, though the creature hides the gem; and alone it is not offered at all. The find is moved about
// beside the creature, and turned, and wherever it is drawn clear of the creature by some pixels, all the while that
// the creature beats its fins there, the gem is offered, or with the gem gone nothing is. What the body touches is
// offered by the body's own rule, and is left out.
TEST_F(ReachTest, WhatIsDrawnClearOfTheCreatureIsNotOfferedOverWhatItIsDrawnOverNorAlone) {
  // In pixels of a screen 540 high, more than the find sways by in the moment that what is seen stays touching.
  constexpr float kClear = 12;
  struct Case {
    Creature kind;
    float height;
  };
  for (const auto& [kind, height] : {Case{kCreatures[2], 4}, Case{kCreatures[1], 3}}) {
    Swimmer& swimmer = join(kind);
    const NetworkPlayers& self = creatureOf(swimmer.game);
    const Physics& physics = swimmer.game.engine.physics();
    placeCreature(swimmer.game, {0, height, -4});
    world.run(1.5);
    const Vec3 eye = hubOf(swimmer.game).cameraObj->position();
    const Vec3 middle = self.object().position();
    const Vec3 aside = glm::normalize(glm::cross(middle - eye, kUp));
    SceneObject& spawnedGem = spawn(host, "Emerald", {30, kFloor, 30});
    SceneObject& gem = *copyOn(swimmer.game, spawnedGem);
    const Vec3 through = putOnTheLine(swimmer, gem);
    ASSERT_EQ(showsBeside(swimmer, gem, modelPoints(*gem.get<TriggerObject>()->hideObject)), 0)
        << kind.name << ": the emerald shows";
    ASSERT_EQ(drawnApart(swimmer, gem), 0) << kind.name;
    ASSERT_EQ(self.offeredPickup(), &gem) << kind.name;
    const Vec3 below{middle.x, kFloor, middle.z};
    const Vec3 away{-30, kFloor, 30};
    for (const char* name : {"Coral Pink", "Sign Sun", "Fence"}) {
      SceneObject& spawned = spawn(host, name, away);
      SceneObject& find = *copyOn(swimmer.game, spawned);
      for (const bool alone : {false, true}) {
        SCOPED_TRACE(std::string(kind.name) + ", " + name + (alone ? ", alone" : ", with the emerald"));
        if (alone) gem.setPosition({30, kFloor, 30});
        int clear = 0;
        for (const float turn : {0.0f, 60.0f, 120.0f}) {
          for (const float along : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.25f}) {
            for (const float off : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
              // Out of the sight first, so that it is seen afresh; then longer than it takes what was passed over to
              // win back.
              find.setPosition(away);
              world.run(0.1);
              const Vec3 at = below + (through - below) * along - aside * off;
              find.setPose({{at.x, kFloor, at.z}, turnAbout(kUp, turn)});
              float apart = kClear;
              for (int frame = 0; frame < 18; ++frame) {
                world.step();
                if (apart >= kClear) apart = drawnApart(swimmer, find, kClear);
              }
              if (!inSightOf(self.object(), find) || physics.inContact(swimmer.creature, find)) continue;
              const auto where = [&] {
                return "turned " + std::to_string(turn) + ", " + std::to_string(along) + " of the way and " +
                       std::to_string(off) + " to the left, drawn apart";
              };
              if (apart >= kClear) {
                ++clear;
                EXPECT_EQ(self.offeredPickup(), alone ? nullptr : &gem) << where();
              }
            }
          }
        }
        EXPECT_GT(clear, 0) << "never in the sight and drawn clear";
      }
      putOnTheLine(swimmer, gem);
      host.engine.network().destroy(spawned);
      world.run(0.5);
    }
    park(swimmer);
    host.engine.network().destroy(spawnedGem);
    world.run(0.5);
  }
}

// Two finds lie on either side of the line from the camera through the creature's middle, about as near it, and the
// creature sways a little from side to side, as it does over a find. The offer stays on one, and goes to the other
// once the creature has moved clearly over to it.
TEST_F(ReachTest, TwoFindsAboutAsNearTheCreatureDoNotTakeTurnsAsItSways) {
  const NetworkPlayers& self = creatureOf(guest);
  const Vec3 at{0, 0.5f, -4};
  // A bone on either side of where the line meets the floor, just clear of it.
  const auto [through, aside] = lineFromTheCameraAt(at);
  SceneObject& left = *copyOn(guest, spawn(host, "Bone", {30, kFloor, 30}));
  SceneObject& right = *copyOn(guest, spawn(host, "Bone", {-30, kFloor, 30}));
  const Bounds model = boundsOf(modelPoints(*left.get<TriggerObject>()->hideObject));
  const float apart = (model.high.x - model.low.x) / 2 + 0.2f;
  left.setPosition(through - aside * apart);
  right.setPosition(through + aside * apart);
  world.run(0.3);
  ASSERT_TRUE(inSightOf(self.object(), left) && inSightOf(self.object(), right));
  ASSERT_TRUE(self.offeredPickup() == &left || self.offeredPickup() == &right);

  int turns = 0;
  const SceneObject* offered = self.offeredPickup();
  for (int frame = 0; frame < 180; ++frame) {
    placeCreature(guest, at + aside * (0.04f * std::sin(static_cast<float>(frame) * 0.4f)));
    world.step();
    if (self.offeredPickup() != offered) ++turns;
    offered = self.offeredPickup();
  }
  EXPECT_EQ(turns, 0);
  ASSERT_TRUE(offered);

  // Over to the other.
  const SceneObject& other = offered == &left ? right : left;
  placeCreature(guest, at + (other.position() - through));
  world.run(0.5);
  EXPECT_EQ(self.offeredPickup(), &other);
}

// A turtle at rest at the height where it arrives, over a find at the edge of where it is drawn, with a bone beside:
// its fins beat over the find and off it again, for a second or two at a time, and the offer stays on one of the two,
// never going back to the one it left.
TEST_F(ReachTest, AtRestTheOfferDoesNotComeAndGoAsTheFinsBeatOverAFind) {
  struct Place {
    const char* name;
    // Of the find from where the line from the camera through the creature's middle meets the floor: to the right and
    // further on.
    float across;
    float along;
  };
  constexpr Place kPlaces[] = {{"Emerald", -0.3f, -1}, {"Emerald", 0.3f, -1}, {"Pearl", -0.3f, -1},
                               {"Pearl", -0.3f, 0},    {"Pearl", 0, -1},      {"Pearl", 0, 0},
                               {"Pearl", 0.3f, -1},    {"Pearl", 0.3f, 0.5f}};
  Swimmer& swimmer = join(kCreatures[1]);
  const NetworkPlayers& self = creatureOf(swimmer.game);
  const Vec3 at{0, 2, -4};
  placeCreature(swimmer.game, at);
  world.run(1.5);
  const Vec3 way = glm::normalize(at - hubOf(swimmer.game).cameraObj->position());
  const Vec3 through = at + way * ((kFloor + 0.5f - at.y) / way.y);
  const Vec3 aside = glm::normalize(glm::cross(way, kUp));
  const Vec3 ahead = glm::normalize(Vec3(way.x, 0, way.z));
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(std::string(place.name) + " " + std::to_string(place.across) + " across, " +
                 std::to_string(place.along) + " along");
    SceneObject& spawned = spawn(host, place.name, {30, kFloor, 30}, 30);
    SceneObject& spawnedBone = spawn(host, "Bone", {-30, kFloor, 30});
    const Vec3 foot = Vec3(through.x, kFloor, through.z) + ahead * place.along;
    copyOn(swimmer.game, spawned)->setPosition(foot + aside * place.across);
    copyOn(swimmer.game, spawnedBone)->setPosition(foot + aside * (place.across + (place.across < 0 ? -1.3f : 1.3f)));
    world.run(1);
    std::vector<const SceneObject*> offers{self.offeredPickup()};
    for (int frame = 0; frame < 150; ++frame) {
      world.step();
      if (self.offeredPickup() != offers.back()) offers.push_back(self.offeredPickup());
    }
    EXPECT_TRUE(offers.back()) << "nothing on offer";
    for (size_t offer = 2; offer < offers.size(); ++offer) {
      EXPECT_NE(offers[offer], offers[offer - 2]) << "back to what it left, after " << offer - 1 << " changes";
    }
    for (SceneObject* find : {&spawned, &spawnedBone}) host.engine.network().destroy(*find);
    world.run(0.5);
  }
}

// A turtle swims slowly over two finds that lie close together, from three sides, at the height where it arrives and
// lower: the offer goes from one to the other as the creature does, and never back within half a second, as the
// creature's sway hides one and shows it again at its edge or the line through its middle grazes one. What the body
// touches is offered by the body's own rule, the one touched last, which may go back; that is left out.
TEST_F(ReachTest, TwoFindsCloseTogetherAreOfferedInTurnAsTheCreatureSwimsOverThem) {
  constexpr float kArrival = 2;
  // Frames of half a second.
  constexpr int kBack = 15;
  Swimmer& swimmer = join(kCreatures[1]);
  const NetworkPlayers& self = creatureOf(swimmer.game);
  const Physics& physics = swimmer.game.engine.physics();
  const char* const kPairs[][2] = {{"Emerald", "Rope"}, {"Sign Sun", "Emerald"}, {"Metal", "Rope"}, {"Pearl", "Bone"}};
  for (const auto& [first, second] : kPairs) {
    SceneObject& one = spawn(host, first, {0, kFloor, 0}, 20);
    SceneObject& other = spawn(host, second, {0.9f, kFloor, 0.7f}, 70);
    world.run(0.5);
    for (const float heading : {0.0f, 60.0f, 150.0f}) {
      for (const float height : {kArrival, 0.5f}) {
        SCOPED_TRACE(std::string(first) + " and " + second + ", heading " + std::to_string(heading) + ", at " +
                     std::to_string(height));
        const Vec3 middle{0.45f, height, 0.35f};
        const Vec3 way = turnAbout(kUp, heading) * kForward;
        placeCreature(swimmer.game, middle - way * 6.0f, heading);
        // The camera comes round behind it first.
        world.run(1);
        swimmer.game.setAxis(Axis::Vertical, 0.35f);
        // What is offered by the sight, and from which frame.
        std::vector<std::pair<const SceneObject*, int>> offers;
        for (int frame = 0; frame < 500 && glm::dot(swimmer.creature.position() - middle, way) < 4; ++frame) {
          world.step();
          const SceneObject* now = self.offeredPickup();
          if (!now || physics.inContact(swimmer.creature, *now) || (!offers.empty() && offers.back().first == now))
            continue;
          if (offers.size() >= 2 && offers[offers.size() - 2].first == now && frame - offers.back().second < kBack) {
            ADD_FAILURE() << "back to " << now->name << " at frame " << frame;
          }
          offers.emplace_back(now, frame);
        }
        swimmer.game.setAxis(Axis::Vertical, 0);
        EXPECT_FALSE(offers.empty()) << "nothing was offered";
      }
    }
    for (SceneObject* find : {&one, &other}) host.engine.network().destroy(*find);
    world.run(0.5);
  }
}

// A creature whose hand is full touches a pearl and is offered nothing; once still, it takes up its empty hand, and
// that hand is offered what it touches, without swimming off and back.
TEST_F(ReachTest, TheHandTakenUpIsOfferedWhatTheCreatureTouches) {
  pickUp(guest, spawn(host, "Bone", {0, kFloor, -20}));
  const SceneObject& pearl = *copyOn(guest, spawn(host, "Pearl", {0, kFloor, 0}));
  placeCreature(guest, {0, kLow, -7});
  swimUntil(guest, [&] { return creatureOf(guest).tempOBJ.get() == &pearl; });
  world.run(1);
  EXPECT_FALSE(guest.control("pickup")) << "the hand holds the bone";

  guest.press(Button::R1);
  world.run(0.2);
  EXPECT_TRUE(guest.control("pickup"));
  guest.press(Button::L1);
  world.run(0.2);
  EXPECT_FALSE(guest.control("pickup")) << "back to the bone";
}

// A creature that touches things with its hand full is offered nothing for them; as it lets go of what it holds, the
// empty hand is offered what it touches, without swimming off and back: a find to take, food to eat, a pair to craft.
TEST_F(ReachTest, WhatTheCreatureTouchesAsItLetsGoIsOfferedToTheEmptyHand) {
  struct Touched {
    const char* name;
    const char* action;
    bool isFood = false;
    // Lying against it, on the far side from where the let-go bone comes down.
    const char* partner = nullptr;
  };
  constexpr Touched kTouched[] = {{"Pearl", "pickup"}, {"Seaweed", "eat", true}, {"Metal", "craft", false, "Metal"}};
  for (const Touched& row : kTouched) {
    SCOPED_TRACE(row.name);
    SceneObject& bone = spawn(host, "Bone", {0, kFloor, -20});
    pickUp(guest, bone);
    SceneObject& spawned = spawn(host, row.name, {0, row.isFood ? 0 : kFloor, 0});
    SceneObject* partner = row.partner ? &spawn(host, row.partner, {-1.5f, kFloor, 0}) : nullptr;
    const SceneObject& item = row.isFood ? *copyOn(guest, spawned)->findChild("food") : *copyOn(guest, spawned);
    const Bounds model = boundsOf(modelPoints(*item.get<TriggerObject>()->hideObject));
    placeCreature(guest, {0, kLow, -7});
    swimUntil(guest, [&] { return seenGap(guestSwimmer, item, model) <= 0; });
    world.run(1);
    ASSERT_LE(seenGap(guestSwimmer, item, model), 0);
    EXPECT_FALSE(guest.control(row.action)) << "the hand holds the bone";

    drop(guest);
    EXPECT_TRUE(guest.control(row.action));
    for (SceneObject* placed : {&bone, &spawned, partner}) {
      if (placed) host.engine.network().destroy(*placed);
    }
    world.run(0.5);
  }
}

// What the creature lets go lies where it was held, at its side and clear of it. It can be taken back there without
// swimming off and back, after a turn towards it too, and is no longer offered once the creature has swum away.
TEST_F(ReachTest, WhatIsLetGoStaysWithinReachUntilTheCreatureSwimsOff) {
  for (const char* name : {"Pearl", "Wood Long", "Mine"}) {
    SCOPED_TRACE(name);
    SceneObject& item = spawn(host, name, {0, kFloor, 0});
    pickUp(guest, item);
    drop(guest);
    EXPECT_GT(seenGap(guestSwimmer, *copyOn(guest, item), boundsOf(modelPoints(*itemOn(guest, item).hideObject))), 0.5f)
        << "it lies clear of the creature";
    EXPECT_TRUE(guest.control("pickup"));

    guest.setAxis(Axis::RightH, 0.5f);
    world.run(0.5);
    guest.setAxis(Axis::RightH, 0);
    world.run(0.2);
    EXPECT_TRUE(guest.control("pickup")) << "after a turn";

    guest.setAxis(Axis::Vertical, -1);
    world.run(1.5);
    guest.setAxis(Axis::Vertical, 0);
    world.run(0.2);
    EXPECT_FALSE(guest.control("pickup")) << "from afar";
    EXPECT_NE(itemOn(guest, item).tempOBJ.get(), &guestSwimmer.creature);
    host.engine.network().destroy(item);
    world.run(0.5);
  }
}

// Left lying where it was let go, clear of the creature, it stays within reach for a few seconds, however still the
// creature keeps: after that Pick up would take it while the player went for something else.
TEST_F(ReachTest, WhatIsLetGoAndLeftLyingLeavesTheReachAfterAFewSeconds) {
  for (const char* name : {"Pearl", "Wood Long"}) {
    SCOPED_TRACE(name);
    SceneObject& item = spawn(host, name, {0, kFloor, 0});
    pickUp(guest, item);
    const Vec3 letGoAt = guestSwimmer.creature.position();
    drop(guest);
    world.run(LetGoReach::kSeconds - kActionLock - 0.5);
    EXPECT_TRUE(guest.control("pickup")) << "just let go";
    world.run(1);
    EXPECT_LT(glm::distance(guestSwimmer.creature.position(), letGoAt), 0.3f) << "the creature kept still";
    EXPECT_FALSE(guest.control("pickup")) << "left lying";
    EXPECT_NE(itemOn(guest, item).tempOBJ.get(), &guestSwimmer.creature);
    host.engine.network().destroy(item);
    world.run(0.5);
  }
}

// What is let go may lie in the sight while the sight sees something else. Its reach ends as it lies there, but the
// sight still touches it: once the other is gone, the sight sees it, and it is offered.
TEST_F(ReachTest, WhatIsLetGoAndLeftLyingInTheSightIsOfferedOnceTheSightSeesIt) {
  const NetworkPlayers& self = creatureOf(guest);
  SceneObject& pearl = *copyOn(guest, spawn(host, "Pearl", {0, kFloor, 0}));
  pickUp(guest, pearl);
  const auto [through, aside] = lineFromTheCameraAt({0, 0.5f, -4});
  SceneObject& bone = *copyOn(guest, spawn(host, "Bone", {30, kFloor, 30}));
  bone.setPosition(through);
  world.run(0.3);
  ASSERT_EQ(self.offeredPickup(), nullptr) << "the hand holds the pearl";
  drop(guest);
  pearl.setPosition(through + aside * 1.5f);
  world.run(0.3);
  ASSERT_TRUE(inSightOf(self.object(), pearl));
  ASSERT_EQ(self.offeredPickup(), &bone);

  world.run(LetGoReach::kSeconds);
  bone.setPosition({30, kFloor, 30});
  world.run(0.3);
  EXPECT_EQ(self.offeredPickup(), &pearl);
  EXPECT_TRUE(guest.control("pickup"));
}

// Each hand can let go in turn, and each thing let go stays within reach on its own terms: once the creature has swum
// off, neither is offered.
TEST_F(ReachTest, WhatBothHandsLetGoInTurnLeavesTheReachWhenTheCreatureSwimsOff) {
  SceneObject& pearl = spawn(host, "Pearl", {0, kFloor, 0});
  SceneObject& bone = spawn(host, "Bone", {10, kFloor, 0});
  pickUp(guest, pearl);
  guest.press(Button::R1);
  world.run(0.5);
  ASSERT_EQ(creatureOf(guest).inventory.itemActive, 2);
  pickUp(guest, bone);
  drop(guest);
  guest.press(Button::L1);
  world.run(0.5);
  ASSERT_EQ(creatureOf(guest).inventory.itemActive, 1);
  drop(guest);
  EXPECT_TRUE(guest.control("pickup")) << "what was let go last";

  guest.setAxis(Axis::Vertical, -1);
  world.run(1.5);
  guest.setAxis(Axis::Vertical, 0);
  world.run(0.2);
  for (const SceneObject* item : {&pearl, &bone}) {
    SCOPED_TRACE(item->name);
    EXPECT_GT(glm::distance(copyOn(guest, *item)->position(), guestSwimmer.creature.position()), 4);
    EXPECT_NE(itemOn(guest, *item).tempOBJ.get(), &guestSwimmer.creature);
  }
  EXPECT_FALSE(guest.control("pickup")) << "from afar";
}

// A creature that is defeated while it touches a find stops touching it without a word, as its feelers go. Back in the
// match, far from it, it is never offered that find, even as it leaves something else that it touched.
TEST_F(ReachTest, WhatWasTouchedAtADefeatIsNotOfferedAfterTheRespawn) {
  const SceneObject& bone = *copyOn(guest, spawn(host, "Bone", {0, kFloor, 0}));
  approach(guest, bone.position(), "pickup");
  creatureOf(guest).ApplyPDamage(500);
  world.run(3.2);
  guest.tap("restart");
  world.run(0.5);
  placeCreature(guest, {30, kLow, 0});
  const SceneObject& pearl = *copyOn(guest, spawn(host, "Pearl", {30, kFloor, 10}));
  approach(guest, pearl.position(), "pickup");
  placeCreature(guest, {-30, 10, 30});
  world.run(0.5);
  EXPECT_GT(glm::distance(guestSwimmer.creature.position(), bone.position()), 30);
  EXPECT_EQ(itemOn(guest, bone).tempOBJ.get(), &guestSwimmer.creature) << "the bone was left without a word";
  EXPECT_FALSE(guest.control("pickup"));
}

// A creature that is moved far at once, as at a respawn, leaves in one step all that its sight touched, and hears of
// each in turn: first of what came into its sight first. It is offered none of them afterwards, whichever it saw.
TEST_F(ReachTest, WhatTheSightSawIsNotOfferedOnceTheCreatureIsElsewhere) {
  const Physics& physics = guest.engine.physics();
  placeCreature(guest, {0, kLow, -2.6f});
  // The far one comes into the sight first, and the near one, nearer the creature's middle, is seen.
  const SceneObject& far = *copyOn(guest, spawn(host, "Rope", {0, kFloor, 0.5f}));
  world.run(0.3);
  const SceneObject& near = *copyOn(guest, spawn(host, "Rope", {0, kFloor, 0}));
  world.run(0.3);
  const SceneObject& sight = *creatureOf(guest).sight;
  EXPECT_TRUE(physics.inContact(sight, far));
  EXPECT_TRUE(touchesFind(&sight, near));
  EXPECT_FALSE(physics.inContact(guestSwimmer.creature, near)) << "touched by body";
  ASSERT_TRUE(guest.control("pickup"));
  placeCreature(guest, {-30, 10, 30});
  world.run(0.5);
  EXPECT_FALSE(guest.control("pickup"));
  EXPECT_FALSE(guest.control("craft"));
}

// A wall that an item lies against keeps it out of reach from the far side, even of a tail that backs into the wall and
// pokes through it to the item, until the creature swims round.
TEST_F(ReachTest, NothingIsOfferedThroughAWall) {
  Swimmer& eel = join(kCreatures[3]);
  for (TestGame* game : {&host, &guest, &eel.game}) {
    game->scene().build([&] {
      game->scene().add("wall", {0, 2, 0}).add<Collider>(Collider::box({6, 7, 0.3f}), Collider::Kind::Solid);
    });
  }
  const SceneObject& pearl = *copyOn(eel.game, spawn(host, "Pearl", {0, kFloor, 0.95f}));
  const NetworkPlayers& self = creatureOf(eel.game);
  placeCreature(eel.game, {0, kLow, -6}, 180);
  eel.game.setAxis(Axis::Vertical, -1);
  EXPECT_TRUE(world.runUntil([&] { return self.tempOBJ.get() == &pearl; }));
  world.run(1);
  eel.game.setAxis(Axis::Vertical, 0);
  EXPECT_LT(eel.creature.position().z, 0) << "the creature got through";
  EXPECT_EQ(self.tempOBJ.get(), &pearl) << "its tail touches the pearl";
  EXPECT_FALSE(eel.game.control("pickup"));

  placeCreature(eel.game, {4, kLow, 2}, 270);
  swimUntil(eel.game, [&] { return eel.game.control("pickup") != nullptr; });
}

// Food seen beyond the creature, behind a wall, is not offered either; on the near side it is.
TEST_F(ReachTest, NoFoodIsOfferedThroughAWall) {
  for (TestGame* game : {&host, &guest}) {
    game->scene().build([&] {
      game->scene().add("wall", {0, 2, 0}).add<Collider>(Collider::box({6, 7, 0.3f}), Collider::Kind::Solid);
    });
  }
  const SceneObject& food = *copyOn(guest, spawn(host, "Seaweed", {0, 0, 2.5f}))->findChild("food");
  const SceneObject& sight = *creatureOf(guest).sight;
  placeCreature(guest, {0, 2, -7});
  guest.setAxis(Axis::Vertical, 0.5f);
  int seenFrames = 0;
  for (int frame = 0; frame < 150; ++frame) {
    world.step();
    if (touchesFind(&sight, food)) ++seenFrames;
    EXPECT_FALSE(guest.control("eat")) << "at " << creatureOf(guest).object().position().z;
  }
  guest.setAxis(Axis::Vertical, 0);
  EXPECT_LT(creatureOf(guest).object().position().z, 0) << "the creature got through";
  EXPECT_GT(seenFrames, 10) << "the sight never met the seaweed";

  placeCreature(guest, {0, 2, 0.6f});
  world.run(1);
  EXPECT_TRUE(guest.control("eat"));
}

// A creature that swims into a board pokes its nose through it, into what stands just behind. That is not offered, as
// it lies behind a wall; the board, which the creature touches in sight, is offered in its place, from the first
// frame that the other is touched.
TEST_F(ReachTest, WhatIsTouchedThroughABoardLeavesTheBoardOnOffer) {
  for (const char* board : {"Window", "Wood"}) {
    for (const Creature& kind : {kCreatures[0], kCreatures[1]}) {
      SCOPED_TRACE(std::string(kind.name) + " into the " + board);
      Swimmer& swimmer = join(kind);
      const SceneObject& front = *copyOn(swimmer.game, spawn(host, board, {0, kFloor, 0}));
      const SceneObject& behind = *copyOn(swimmer.game, spawn(host, "Coral Red", {0, kFloor, 1}));
      const NetworkPlayers& self = creatureOf(swimmer.game);
      placeCreature(swimmer.game, {0, kLow, -6});
      swimmer.game.setAxis(Axis::Vertical, 0.5f);
      EXPECT_TRUE(world.runUntil([&] { return swimmer.game.engine.physics().inContact(self.object(), behind); }))
          << "the nose never got through";
      int unoffered = 0;
      for (int frame = 0; frame < 60; ++frame) {
        world.step();
        unoffered += swimmer.game.control("pickup") == nullptr;
      }
      swimmer.game.setAxis(Axis::Vertical, 0);
      EXPECT_LT(swimmer.creature.position().z, 0) << "the creature got through";
      EXPECT_EQ(unoffered, 0) << "frames without the button";
      swimmer.game.press(Button::A);
      EXPECT_EQ(self.inventory.itemName(1), front.name);
      host.engine.network().destroy(*copyOn(host, behind));
      swimmer.game.press(Button::B);
      world.run(kActionLock);
      host.engine.network().destroy(*copyOn(host, front));
      world.run(0.5);
      park(swimmer);
    }
  }
}

// A predator that circles a creature as it bites it passes between the creature and what it touches. A swimmer is no
// wall: the button stays through every frame of the bites, and a tap of the key takes the item at once, at the frame
// rate of a loaded machine.
TEST_F(ReachTest, APredatorBitingInBetweenHidesNothing) {
  world.frameTime = 1.0 / 27;
  hubOf(host).tideControl->identity().call("setTide", To::All, int{kHighTide});
  const NetworkPlayers& self = creatureOf(host);
  for (const char* name : {"Rope", "Coral Red"}) {
    SCOPED_TRACE(name);
    SceneObject& item = spawn(host, name, {0, kFloor, 0});
    approach(host, item.position(), "pickup");
    SceneObject& predator = spawn(host, "Angler", self.object().position() + Vec3(3, 1, -3));
    int bites = 0;
    int unoffered = 0;
    for (int frame = 0; frame < 81; ++frame) {
      host.state().healthAmount = 100;
      world.step();
      bites += host.state().healthAmount < 100;
      unoffered += host.control("pickup") == nullptr;
    }
    EXPECT_GE(bites, 2);
    EXPECT_EQ(unoffered, 0) << "frames of the bites without the button";
    host.strike(Key{'e'});
    EXPECT_EQ(self.inventory.itemName(1), name);
    predator.destroy();
    world.run(kActionLock);
    drop(host);
  }
}

// Two items craft when their models meet, and not while there is water between them.
TEST_F(ReachTest, ItemsPairOnlyWhenTheyAreSeenToTouch) {
  struct Pair {
    const char* first;
    const char* second;
  };
  constexpr Pair kPairs[] = {{"Rope", "Rope"}, {"Metal", "Metal"}, {"Coral Pink", "Fence"}, {"Bone", "Window"}};
  for (const Pair& pair : kPairs) {
    for (const float gap : {0.25f, -0.1f}) {
      SCOPED_TRACE(std::string(pair.first) + " and " + pair.second + " " + std::to_string(gap) + " apart");
      SceneObject& first = spawn(host, pair.first, {0, kFloor, 0});
      const Bounds firstModel = boundsOf(modelPoints(*first.get<TriggerObject>()->hideObject));
      SceneObject& probe = spawn(host, pair.second, {30, kFloor, 0});
      const Bounds secondModel = boundsOf(modelPoints(*probe.get<TriggerObject>()->hideObject));
      host.engine.network().destroy(probe);
      SceneObject& second = spawn(host, pair.second, {firstModel.high.x - secondModel.low.x + gap, kFloor, 0});
      world.run(0.2);
      for (const SceneObject* item : {&first, &second}) {
        EXPECT_EQ(itemOn(host, *item).isCombineMix != 0, gap < 0) << item->name;
      }
      for (SceneObject* item : {&first, &second}) host.engine.network().destroy(*item);
      world.run(0.5);
    }
  }
}

// What the player is about to take stays whole, even where it stands between the camera and the creature, and thins out
// again like anything else once it is no longer offered.
TEST_F(ReachTest, TheCameraKeepsWholeWhatIsOffered) {
  const Ref<SceneObject>& kept = hubOf(guest).cameraObj->get<Camera>()->keptWhole;
  for (const char* name : {"Fence", "Pearl"}) {
    SCOPED_TRACE(name);
    SceneObject& item = spawn(host, name, {0, kFloor, 0});
    EXPECT_FALSE(kept);
    approach(guest, {0, kFloor, 0}, "pickup");
    EXPECT_EQ(kept.get(), copyOn(guest, item));
    placeCreature(guest, {-40, 10, 40});
    world.run(0.1);
    EXPECT_FALSE(kept);
    host.engine.network().destroy(item);
    world.run(0.5);
  }
}

// The last item touched is the one offered, so in the frame that the creature comes to touch a second one, the offer
// changes before the player can see it. A press in that frame, by key, pad or finger, meant what was shown: it takes
// that while the creature still touches it in sight, and what is offered now once it does not.
TEST_F(ReachTest, APressTakesWhatWasShownAsTheCreatureTouchesSomethingElse) {
  enum class Input { Key, Pad, Finger };
  struct Row {
    const char* name;
    const char* action;
    Input input;
    // In the frame of the press, the fence comes to lie there from the creature's middle, and the creature moves by
    // `step`; both ways, the two begin to touch.
    Vec3 fence;
    Vec3 step;
    bool takesShown;
    // Across the creature's way, in place of along it.
    bool across = false;
  };
  // Along its left, where the fence hides nothing.
  constexpr Vec3 kLeft{-0.6f, 0, 0.5f};
  constexpr Vec3 kGlide{0, 0, 0.3f};
  constexpr Row kRows[] = {
      {"E as a fence is put against it", "pickup", Input::Key, kLeft, {}, true},
      {"A as it moves onto a fence", "pickup", Input::Pad, kLeft + kGlide, kGlide, true},
      {"a finger on Pick up as it moves onto a fence", "pickup", Input::Finger, kLeft + kGlide, kGlide, true},
      {"C as a pair is put against it", "craft", Input::Key, kLeft, {}, true},
      {"a finger on Craft as it moves onto a pair", "craft", Input::Finger, kLeft + kGlide, kGlide, true},
      {"E as a fence is put between it and the metal", "pickup", Input::Key, {0, 0, 0.7f}, {}, false, true},
      {"E as it moves off the metal onto a fence", "pickup", Input::Key, {-0.6f, 0, 8.5f}, {0, 0, 8}, false},
  };
  NetworkPlayers& self = creatureOf(host);
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const bool crafts = std::string_view(row.action) == "craft";
    // Shown first: a metal, with a second one to pair with for crafting.
    SceneObject& metal = spawn(host, "Metal", {0, kFloor, 0});
    if (crafts) spawn(host, "Metal", {1.5f, kFloor, 0});
    // Then a fence that runs along the creature's way, with a coral to pair with beyond its end, out of reach.
    constexpr float kAlongTheWay = 270;
    const Ref<SceneObject> fence = spawn(host, "Fence", {20, kFloor, 20}, kAlongTheWay);
    std::vector<SceneObject*> moved{fence.get()};
    if (crafts) {
      const float fenceEnd = boundsOf(modelPoints(*itemOn(host, *fence).hideObject)).high.x;
      SceneObject& probe = spawn(host, "Coral Pink", {-20, kFloor, -20});
      const float coralStart = boundsOf(modelPoints(*itemOn(host, probe).hideObject)).low.x;
      host.engine.network().destroy(probe);
      const Vec3 beyond = turnAbout(kUp, kAlongTheWay) * Vec3(fenceEnd - coralStart - 0.1f, 0, 0);
      moved.push_back(&spawn(host, "Coral Pink", fence->position() + beyond, kAlongTheWay));
    }
    approach(host, metal.position() - kRight * 0.5f, row.action);
    world.run(0.5);
    ASSERT_EQ(self.tempOBJ.get(), &metal);
    // A finger comes down on the button while the metal is shown, and lifts in the frame of the change.
    const Vec2 button = host.control(row.action)->rect.centre();
    if (row.input == Input::Finger) {
      host.touch(9, TouchPhase::Began, button);
      world.step();
    }

    const Vec3 at = self.object().position();
    const Vec3 shift = Vec3(at.x, kFloor, at.z) + row.fence - fence->position();
    for (SceneObject* item : moved) item->setPosition(item->position() + shift);
    if (row.across) fence->setRotation(Quat(1, 0, 0, 0));
    self.object().setPosition(at + row.step);
    const Key key{crafts ? 'c' : 'e'};
    switch (row.input) {
      case Input::Key:
        host.feed(KeyEvent{key, true});
        break;
      case Input::Pad:
        host.feed(PadButtonEvent{crafts ? Button::X : Button::A});
        break;
      case Input::Finger:
        host.touch(9, TouchPhase::Ended, button);
        break;
    }
    world.step();
    // Unless it was crafted, the fence is what the creature touched last, and so what it is offered now.
    if (fence) {
      EXPECT_EQ(fence->get<TriggerObject>()->tempOBJ.get(), &self.object()) << "the fence was not touched";
    }
    if (crafts) {
      EXPECT_EQ(std::ranges::count(pickupsOn(host), "Metal"), 0) << "the metals were not crafted";
    } else {
      EXPECT_EQ(self.inventory.itemName(1), row.takesShown ? "Metal" : "Fence");
    }
    host.feed(KeyEvent{key, false});
    world.run(kActionLock);
    if (self.inventory.inHand()) drop(host);
    for (const Ref<SceneObject>& item : host.scene().findAllTagged(kPickupTag)) host.engine.network().destroy(*item);
    placeCreature(host, {40, 10, 40});
    world.run(0.5);
  }
}

}  // namespace
}  // namespace zul
