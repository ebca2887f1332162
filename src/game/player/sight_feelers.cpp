#include "game/player/sight_feelers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/common/names.h"
#include "game/player/let_go_reach.h"
#include "game/world/item_state.h"

namespace zul {
namespace {

struct Box {
  Vec3 low;
  Vec3 high;
};

// The box as the camera at `eye` sees it at `scale` times its distance: each point as far again along its sight line.
Box seenAt(const Collider::Shape& shape, Vec3 eye, float scale) {
  const Vec3 centre = eye + (shape.centre - eye) * scale;
  const Vec3 half = shape.size * (scale / 2);
  return {centre - half, centre + half};
}

const ItemState* stateOf(const SceneObject& item) {
  for (const Script* script : item.scripts()) {
    if (const auto* state = dynamic_cast<const ItemState*>(script)) return state;
  }
  return nullptr;
}

// Neither taken nor switched off: one of its colliders runs.
bool standsFree(const SceneObject& item) {
  const ItemState* state = stateOf(item);
  return state &&
         std::ranges::any_of(state->collider, [](const Ref<Collider>& part) { return part && part->running(); });
}

// What the sight sees, and the body touches to be offered it.
bool isFind(const SceneObject& item) {
  return item.tag == kPickupTag || item.tag == kFoodTag;
}

const Camera* runningCamera(const Scene& scene) {
  const Camera* camera = nullptr;
  scene.forEachRunning<Camera>([&](const Camera& running) { camera = &running; });
  return camera;
}

// Whether the segment meets the box, or lies in it.
bool meets(Vec3 from, Vec3 to, const Box& box) {
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float way = to[axis] - from[axis];
    if (std::abs(way) < 1e-6f) {
      if (from[axis] < box.low[axis] || from[axis] > box.high[axis]) return false;
      continue;
    }
    const float near = (box.low[axis] - from[axis]) / way;
    const float far = (box.high[axis] - from[axis]) / way;
    enter = std::max(enter, std::min(near, far));
    leave = std::min(leave, std::max(near, far));
    if (enter > leave) return false;
  }
  return true;
}

// The pickup's body, round all its colliders, in its own space; its origin where it has none.
Box bodyOf(const SceneObject& item) {
  Box body{Vec3(std::numeric_limits<float>::max()), Vec3(-std::numeric_limits<float>::max())};
  if (const ItemState* state = stateOf(item)) {
    for (const Ref<Collider>& part : state->collider) {
      if (!part || !part->running()) continue;
      body.low = glm::min(body.low, part->shape().centre - part->shape().size / 2.0f);
      body.high = glm::max(body.high, part->shape().centre + part->shape().size / 2.0f);
    }
  }
  if (body.low.x > body.high.x) body = {Vec3(0), Vec3(0)};
  return body;
}

// How far the sight goes beyond the creature's middle, `distance` from the camera.
float reachBeyond(float distance) {
  return std::min(SightFeelers::kBeyond, (SightFeelers::kWidest - 1) * distance);
}

// What the feeler covers on its way from the step to the next, as the camera at `eye` sees it, in the creature's space.
// Each corner moves in a straight line, so a box round both ends holds it.
Box swept(const Collider::Shape& feeler, Vec3 eye, int step) {
  const float distance = glm::length(eye);
  const float share = distance < 1e-3f ? 0 : reachBeyond(distance) / SightFeelers::kSteps / distance;
  const Box near = seenAt(feeler, eye, 1 + share * static_cast<float>(step));
  const Box far = seenAt(feeler, eye, 1 + share * static_cast<float>(step + 1));
  return {glm::min(near.low, far.low), glm::max(near.high, far.high)};
}

// Whether the box `inner`, placed by `toBox` into the space of `box`, meets that box: the two are apart only along one
// of the fifteen directions that two boxes can be told apart by.
bool overlaps(const Box& box, const Box& inner, const Mat4& toBox) {
  const Vec3 half = (box.high - box.low) / 2.0f;
  const Vec3 innerHalf = (inner.high - inner.low) / 2.0f;
  const Vec3 apart = Vec3(toBox * Vec4((inner.low + inner.high) / 2.0f, 1)) - (box.low + box.high) / 2.0f;
  std::array<Vec3, 3> axes;
  for (int axis = 0; axis < 3; ++axis) axes[axis] = Vec3(toBox[axis]) * innerHalf[axis];
  const auto separates = [&](Vec3 way) {
    if (glm::dot(way, way) < 1e-10f) return false;
    float reach = glm::dot(glm::abs(way), half);
    for (const Vec3& axis : axes) reach += std::abs(glm::dot(way, axis));
    return std::abs(glm::dot(way, apart)) > reach;
  };
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 own(0);
    own[axis] = 1;
    if (separates(own) || separates(axes[axis])) return false;
    for (const Vec3& other : axes) {
      if (separates(glm::cross(own, other))) return false;
    }
  }
  return true;
}

// How far the line from the creature's middle, on from the camera, passes from the item; 0 through it. Then how far it
// passes from the item's middle, which tells apart two that it passes through.
std::pair<float, float> offLine(const SceneObject& creature, const SceneObject& item, const Box& body, Vec3 eye) {
  constexpr int kSamples = 16;
  const Vec3 middle = creature.position();
  const float distance = glm::distance(middle, eye);
  if (distance < 1e-3f) return {0, 0};
  const Mat4 toItem = glm::inverse(item.matrix());
  const Vec3 from = toItem * Vec4(middle, 1);
  const Vec3 to = toItem * Vec4(middle + (middle - eye) * (reachBeyond(distance) / distance), 1);
  const auto [low, high] = body;
  const Vec3 centre = (low + high) / 2.0f;
  std::pair<float, float> off{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  for (int sample = 0; sample <= kSamples; ++sample) {
    const Vec3 point = glm::mix(from, to, static_cast<float>(sample) / kSamples);
    off.first = std::min(off.first, glm::length(glm::max(glm::max(low - point, point - high), 0.0f)));
    off.second = std::min(off.second, glm::distance(point, centre));
  }
  return off;
}

// Whether the creature's feelers, as the camera at `eye` sees them, stand in front of the whole of the item's body.
bool hidden(const SceneObject& creature, const std::vector<Ref<Collider>>& feelers, const SceneObject& item,
            const Box& body, Vec3 eye) {
  const Mat4 toCreature = glm::inverse(creature.matrix());
  const Vec3 seenFrom = toCreature * Vec4(eye, 1);
  const Mat4 itemToCreature = toCreature * item.matrix();
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local((corner & 1) ? body.high.x : body.low.x, (corner & 2) ? body.high.y : body.low.y,
                     (corner & 4) ? body.high.z : body.low.z);
    const Vec3 point = itemToCreature * Vec4(local, 1);
    const bool covered = std::ranges::any_of(feelers, [&](const Ref<Collider>& feeler) {
      if (!feeler || !feeler->running()) return false;
      const Collider::Shape& shape = feeler->shape();
      return meets(seenFrom, point, {shape.centre - shape.size / 2.0f, shape.centre + shape.size / 2.0f});
    });
    if (!covered) return false;
  }
  return true;
}

// Hidden wholly or not, how far the line through the creature's middle passes from the item, and from its middle.
using Rank = std::tuple<bool, float, float>;

// Whether `rank` is nearer than `seen` by more than the creature and the camera sway: two finds about as near the line
// would otherwise take turns from frame to frame. One that the line meets wins over one that it misses at once.
bool clearlyNearer(const Rank& rank, const Rank& seen) {
  constexpr float kSway = 0.3f;
  const auto [hides, off, offMiddle] = rank;
  const auto [seenHides, seenOff, seenOffMiddle] = seen;
  if (hides != seenHides) return !hides;
  if (off == 0 && seenOff == 0) return offMiddle + kSway < seenOffMiddle;
  return off == 0 || off + kSway < seenOff;
}

}  // namespace

bool touchesFind(const SceneObject* by, const SceneObject& item) {
  if (!isFind(item) || !by || !by->active()) return false;
  if (const auto* sight = by->get<SightFeelers>()) return sight->sees(item);
  return item.engine().physics().inContact(*by, item);
}

bool stillTouches(const SceneObject& creature, const SceneObject& item, const LetGoReach& letGoReach) {
  return creature.engine().physics().inContact(creature, item) || touchesFind(creature.findChild(kSightName), item) ||
         letGoReach.keeps(item);
}

bool inSightOf(const SceneObject& creature, const SceneObject& item) {
  const SceneObject* sight = creature.findChild(kSightName);
  return item.tag == kPickupTag && sight && sight->active() && item.engine().physics().inContact(*sight, item);
}

// The sight's boxes each stand round all the feelers, whose corners lie beside the creature, and meet the reach round a
// find, which stands higher than the find so that a creature skimming over its top touches it. What the creature is
// drawn over lies in the way of one of its feelers, at the find's own body.
bool SightFeelers::meetsBody(const SceneObject& item) const {
  const ItemState* state = stateOf(item);
  const SceneObject* creature = object().parent();
  if (!state || !state->body || !creature) return true;
  const Box body{state->body->centre - state->body->size / 2.0f, state->body->centre + state->body->size / 2.0f};
  const Mat4 toCreature = glm::inverse(creature->matrix()) * item.matrix();
  for (const Ref<Collider>& feeler : feelers) {
    if (!feeler || !feeler->running()) continue;
    for (int step = 0; step < kSteps; ++step) {
      if (overlaps(swept(feeler->shape(), seenFrom, step), body, toCreature)) return true;
    }
  }
  return false;
}

bool SightFeelers::sees(const SceneObject& item) const {
  return seenOf(item.tag == kFoodTag).get() == &item && item.active() && physics().inContact(object(), item);
}

void SightFeelers::onFrame() {
  choose();
}

void SightFeelers::onLateFrame() {
  const SceneObject* creature = object().parent();
  const Camera* camera = runningCamera(scene());
  const Vec3 eye =
      creature && camera ? Vec3(glm::inverse(creature->matrix()) * Vec4(camera->object().position(), 1)) : Vec3(0);
  seenFrom = eye;
  const float distance = glm::length(eye);
  // Each step in one box, round every feeler from that step to the next.
  const bool on = distance > 1e-3f &&
                  std::ranges::any_of(feelers, [](const Ref<Collider>& feeler) { return feeler && feeler->running(); });
  for (int step = 0; step < kSteps; ++step) {
    const Ref<Collider>& part = sight.at(step);
    part->setEnabled(on);
    if (!on) continue;
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high(-std::numeric_limits<float>::max());
    for (const Ref<Collider>& feeler : feelers) {
      if (!feeler || !feeler->running()) continue;
      const Box seen = swept(feeler->shape(), eye, step);
      low = glm::min(low, seen.low);
      high = glm::max(high, seen.high);
    }
    part->resize(high - low, (low + high) / 2.0f);
  }
}

void SightFeelers::onContactEnter(SceneObject& other) {
  if (!isFind(other)) return;
  std::erase_if(inSight, [&](const Ref<SceneObject>& item) { return item.get() == &other; });
  inSight.emplace_back(other);
  choose();
}

void SightFeelers::onContactLeave(SceneObject& other) {
  std::erase_if(inSight, [&](const Ref<SceneObject>& item) { return item.get() == &other; });
  choose(&other);
}

// A contact that ends without a word (the thing is taken, switched off or gone) is told of by nobody, as the body's.
void SightFeelers::choose(const SceneObject* leaving) {
  std::erase_if(inSight, [&](const Ref<SceneObject>& item) {
    return !item || !item->active() || !physics().inContact(object(), *item);
  });
  for (const bool food : {false, true}) choose(food, leaving);
}

void SightFeelers::choose(bool food, const SceneObject* leaving) {
  Ref<SceneObject>& seen = seenOf(food);
  const Camera* camera = inSight.empty() ? nullptr : runningCamera(scene());
  SceneObject* best = nullptr;
  if (const SceneObject* creature = object().parent(); camera && creature) {
    const Vec3 eye = camera->object().position();
    Rank nearest{true, std::numeric_limits<float>::max(), 0};
    std::optional<Rank> seenRank;
    for (const Ref<SceneObject>& item : inSight) {
      if ((item->tag == kFoodTag) != food || !meetsBody(*item)) continue;
      const Box body = bodyOf(*item);
      const auto [off, offMiddle] = offLine(*creature, *item, body, eye);
      const Rank rank{hidden(*creature, feelers, *item, body, eye), off, offMiddle};
      if (rank < nearest) std::tie(nearest, best) = std::tuple(rank, item.get());
      if (item == seen) seenRank = rank;
    }
    if (seenRank && !clearlyNearer(nearest, *seenRank)) best = seen.get();
  }
  if (seen.get() == best) return;
  const Ref<SceneObject> was = std::exchange(seen, Ref<SceneObject>(best));
  // What left the sight in the same step as another, and is heard of after it, is told of now, as it is no longer
  // seen by then.
  const bool stillThere = was && was->active() && (physics().inContact(object(), *was) || standsFree(*was));
  if (was && (stillThere || was.get() == leaving)) tell(*was, false);
  if (best) tell(*best, true);
}

void SightFeelers::tell(SceneObject& item, bool began) {
  SceneObject* creature = object().parent();
  if (!creature) return;
  for (Script* script : creature->scripts()) {
    if (auto* seer = dynamic_cast<SeesItems*>(script)) began ? seer->onSeenEnter(item) : seer->onSeenLeave(item);
  }
}

}  // namespace zul
