#include <limits>

#include "engine/net/network.h"
#include "engine/render/mesh_renderer.h"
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

Bounds boundsOf(const std::vector<Vec3>& points) {
  Bounds bounds;
  for (const Vec3& point : points) {
    bounds.low = glm::min(bounds.low, point);
    bounds.high = glm::max(bounds.high, point);
  }
  return bounds;
}

struct ReachTest : WorldTest {
  ReachTest() { placeCreature(host, {40, 10, 40}); }

  // How far the guest's creature, as drawn, is from the item's model; 0 where they overlap.
  float seenGap(const SceneObject& item, const Bounds& itemModel) const {
    const Mat4 toItem = glm::inverse(item.matrix()) * creature.matrix();
    float gap = std::numeric_limits<float>::max();
    for (const Vec3& point : creaturePoints) gap = std::min(gap, itemModel.gap(toItem * Vec4(point, 1)));
    return gap;
  }

  struct Sweep {
    int touchingFrames = 0;
    // Frames where the two were seen to touch, past the first, and the action was not offered.
    int unoffered = 0;
    // How far apart they were seen while it was offered.
    float furthestOffer = 0;
  };
  // Offered at every frame where the two were seen to touch, and never while they were more than `nearEnough` apart.
  static void expectOfferedWhereSeenToTouch(const Sweep& sweep, bool touches, float nearEnough) {
    EXPECT_EQ(sweep.touchingFrames > 0, touches);
    EXPECT_EQ(sweep.unoffered, 0) << "frames where it was seen to touch and was not offered";
    EXPECT_LE(sweep.furthestOffer, touches ? nearEnough : 0.0f) << "seen this far apart, it was offered";
  }
  // Swims the guest's creature along `way` until it is well past the item, watching for `action`.
  Sweep swimPast(const SceneObject& item, const Bounds& model, Vec3 way, const char* action) {
    Sweep sweep;
    guest.setAxis(Axis::Vertical, 0.5f);
    for (int frame = 0; frame < 150 && glm::dot(creature.position(), way) < 5; ++frame) {
      world.step();
      const float gap = seenGap(item, model);
      const bool offered = guest.control(action) != nullptr;
      if (gap <= 0) ++sweep.touchingFrames;
      // A frame to notice the contact.
      if (gap <= 0 && !offered && sweep.touchingFrames > 1) ++sweep.unoffered;
      if (offered) sweep.furthestOffer = std::max(sweep.furthestOffer, gap);
    }
    guest.setAxis(Axis::Vertical, 0);
    return sweep;
  }

  const SceneObject& creature = creatureOf(guest).object();
  const std::vector<Vec3> creaturePoints = [this] {
    const SceneObject* model = nullptr;
    for (const SceneObject* child : creature.children()) {
      if (child->active() && child->name.starts_with("character")) model = child;
    }
    std::vector<Vec3> points;
    collectPoints(*model, glm::inverse(creature.matrix()), points);
    return points;
  }();
};

// A creature that swims up to an item from any side, at any height where the two are seen to meet, is offered it
// while they meet, and never from afar or from well above.
TEST_F(ReachTest, WhateverTheCreatureIsSeenToTouchItCanPickUp) {
  // Less than half a creature's length, on the way in at a corner.
  constexpr float kNearEnough = 0.7f;
  struct Side {
    const char* name;
    float heading;
  };
  constexpr Side kSides[] = {{"front", 0}, {"left", 90}, {"back", 180}, {"right", 270}, {"corner", 45}};
  // Of the creature's middle, from the floor; a `top` adds the item's height, and the row's sign is whether it is
  // touched.
  struct Height {
    const char* name;
    float fromFloor;
    bool onTop;
    bool touches;
  };
  constexpr Height kHeights[] = {
      {"along the floor", 0.6f, false, true},
      {"halfway up", 0.5f, false, true},
      {"skimming the top", 0.35f, true, true},
      {"well above", 1.7f, true, false},
  };
  for (const char* name : {"Pearl", "Bone", "Table", "Wood Long", "Fish Trap"}) {
    SceneObject& item = spawn(host, name, {0, kFloor, 0}, 30);
    const SceneObject& copy = *copyOn(guest, item);
    const Bounds model = boundsOf(modelPoints(*copy.get<TriggerObject>()->hideObject));
    const float height = model.high.y - model.low.y;
    for (const Side& side : kSides) {
      for (const Height& row : kHeights) {
        SCOPED_TRACE(std::string(name) + " from the " + side.name + ", " + row.name);
        const float middle = row.fromFloor * (row.onTop ? 1 : height) + (row.onTop ? height : 0);
        const float y = kFloor + std::max(middle, 0.6f);
        const float heading = 30 + side.heading;
        const Vec3 way = turnAbout(kUp, heading) * kForward;
        placeCreature(guest, Vec3(0, y, 0) - way * 7.0f, heading);

        expectOfferedWhereSeenToTouch(swimPast(copy, model, way, "pickup"), row.touches, kNearEnough);
      }
    }
    host.engine.network().destroy(item);
    world.run(0.5);
  }
}

// Food is offered as a pickup is: wherever the creature is seen to meet it, from any side, and not from well above.
TEST_F(ReachTest, WhateverFoodTheCreatureIsSeenToTouchItCanEat) {
  constexpr float kNearEnough = 0.7f;
  struct Approach {
    const char* name;
    float heading;
    // Of the creature's middle over the model's foot, in the model's heights.
    float height;
    // Whether the two are seen to meet on the way past.
    bool touches;
  };
  constexpr Approach kApproaches[] = {
      {"front, low", 0, 0.3f, true},    {"left, halfway up", 90, 0.5f, true}, {"back, low", 180, 0.3f, true},
      {"right, high", 270, 0.9f, true}, {"corner, low", 45, 0.3f, true},      {"well above", 0, 2.2f, false},
  };
  for (const char* name : {"Seaweed", "Cake", "FishCracker"}) {
    SceneObject& holder = spawn(host, name, {0, 0, 0}, 30);
    const SceneObject& food = *copyOn(guest, holder)->findChild("food");
    const Bounds model = boundsOf(modelPoints(*food.get<TriggerObject>()->hideObject));
    for (const Approach& row : kApproaches) {
      SCOPED_TRACE(std::string(name) + " from the " + row.name);
      const float y = food.position().y + model.low.y + row.height * (model.high.y - model.low.y);
      const float heading = 30 + row.heading;
      const Vec3 way = turnAbout(kUp, heading) * kForward;
      placeCreature(guest, Vec3(0, std::max(y, kLow), 0) - way * 7.0f, heading);

      expectOfferedWhereSeenToTouch(swimPast(food, model, way, "eat"), row.touches, kNearEnough);
    }
    host.engine.network().destroy(holder);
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
    placeCreature(guest, {0, std::max(top - 0.3f, kLow), -7});

    const Sweep sweep = swimPast(secondItem, secondModel, kForward, action);
    EXPECT_GT(sweep.touchingFrames, 0);
    EXPECT_EQ(sweep.unoffered, 0) << "frames where it was seen to touch the second and was not offered";
    for (SceneObject* item : {&first, &second}) host.engine.network().destroy(*item);
    world.run(0.5);
  }
}

// A wall that an item lies against keeps it out of reach from the far side, until the creature swims round.
TEST_F(ReachTest, NothingIsOfferedThroughAWall) {
  for (TestGame* game : {&host, &guest}) {
    game->scene().build([&] {
      game->scene().add("wall", {0, 2, 0}).add<Collider>(Collider::box({6, 7, 0.3f}), Collider::Kind::Solid);
    });
  }
  const SceneObject& pearl = *copyOn(guest, spawn(host, "Pearl", {0, kFloor, 0.95f}));
  placeCreature(guest, {0, kLow, -6});
  swimUntil(guest, [&] { return creatureOf(guest).tempOBJ.get() == &pearl; });
  world.run(1);
  EXPECT_LT(creature.position().z, 0) << "the creature got through";
  EXPECT_EQ(creatureOf(guest).tempOBJ.get(), &pearl) << "the pearl is within reach";
  EXPECT_FALSE(guest.control("pickup"));

  placeCreature(guest, {4, kLow, 2}, 270);
  swimUntil(guest, [&] { return guest.control("pickup") != nullptr; });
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

}  // namespace
}  // namespace zul
