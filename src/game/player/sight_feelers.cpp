#include "game/player/sight_feelers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/names.h"
#include "game/player/let_go_reach.h"
#include "game/world/item_state.h"

namespace zul {
namespace {

struct Box {
  Vec3 low;
  Vec3 high;
};

// The box that the shape stands in, in its object's space.
Box boxOf(const Collider::Shape& shape) {
  return {shape.centre - shape.size / 2.0f, shape.centre + shape.size / 2.0f};
}

// One of the box's eight corners, by the bits of `corner`: x, y, z.
Vec3 cornerOf(const Box& box, int corner) {
  return {(corner & 1) ? box.high.x : box.low.x, (corner & 2) ? box.high.y : box.low.y,
          (corner & 4) ? box.high.z : box.low.z};
}

using Outlines = std::unordered_map<const Mesh*, std::vector<Vec3>>;
using Surfaces = std::unordered_map<const Mesh*, std::pair<MeshData, std::vector<size_t>>>;

// A find of which fewer than one point of its outline in this many show beside the creature is hidden: that much is a
// sliver at the creature's edge, drawn or not as it sways, which the player does not make out.
constexpr size_t kSliver = 8;
// In seconds: how long what is seen goes on showing once it is hidden, and touching once it is drawn clear, and how
// long what was passed over for another waits before it can win back.
constexpr double kHold = 0.3;
constexpr double kBack = 0.5;
// As shares of the screen's height: four and ten pixels of a screen 540 high. A find drawn this near the creature, in
// front of it or behind, is drawn touching it; one drawn further than `kNear` from it is not seen at all, for the
// player sees the two apart.
constexpr float kTouching = 4.0f / 540;
constexpr float kNear = 10.0f / 540;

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

// The pickup's body, round all its colliders, in its own space; its origin where it has none.
Box bodyOf(const SceneObject& item) {
  Box body{Vec3(std::numeric_limits<float>::max()), Vec3(-std::numeric_limits<float>::max())};
  if (const ItemState* state = stateOf(item)) {
    for (const Ref<Collider>& part : state->collider) {
      if (!part || !part->running()) continue;
      const Box box = boxOf(part->shape());
      body.low = glm::min(body.low, box.low);
      body.high = glm::max(body.high, box.high);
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

// Calls `visit` with each renderer that draws a mesh in the object and below it.
template <typename Visit>
void forEachMesh(const SceneObject& object, const Visit& visit) {
  if (!object.active()) return;
  if (const auto* renderer = object.get<MeshRenderer>(); renderer && renderer->mesh) visit(*renderer);
  for (const SceneObject* child : object.children()) forEachMesh(*child, visit);
}

// The part of the mesh that the triangle with the corner is drawn with.
size_t partAt(const MeshData& data, size_t corner) {
  return static_cast<size_t>(std::ranges::upper_bound(data.materialStarts, corner) - data.materialStarts.begin());
}

// Of each vertex, the part of the mesh that it is drawn with: that of the first triangle to use it.
std::vector<size_t> partsOf(const MeshData& data) {
  std::vector<size_t> parts(data.vertices.size(), std::numeric_limits<size_t>::max());
  for (size_t corner = data.indices.size(); corner-- > 0;) parts.at(data.indices[corner]) = partAt(data, corner);
  for (size_t& part : parts) part = part == std::numeric_limits<size_t>::max() ? 0 : part;
  return parts;
}

// The mesh as built, with the part that each vertex is drawn with, kept in `surfaces` once first needed.
const std::pair<MeshData, std::vector<size_t>>& surfaceOf(const Mesh& mesh, Surfaces& surfaces) {
  auto [found, added] = surfaces.try_emplace(&mesh);
  if (added) {
    found->second.first = mesh.build();
    found->second.second = partsOf(found->second.first);
  }
  return found->second;
}

// Where each part of the mesh is in its sway now, as the renderer draws it.
std::vector<Vec2> swaysOf(const MeshRenderer& renderer, const MeshData& data, double now) {
  std::vector<Vec2> sways(data.materialStarts.size() + 1);
  for (size_t part = 0; part < sways.size(); ++part) sways[part] = swayOf(renderer, renderer.materialOf(part), now);
  return sways;
}

// Where the vertex is drawn, in its object's space, at the sway of its part.
Vec3 drawnAt(const Vertex& vertex, Vec2 sway) {
  return vertex.position + vertex.swaySin * sway.x + vertex.swayCos * sway.y;
}

// The find's model as some of its vertices: those furthest out each way, which show first beside what stands in front,
// and a share of the others. A gem or a coral fills little of its box, whose corners would show beside a creature that
// hides the whole of the model.
std::vector<Vec3> outlineOver(const MeshData& data) {
  constexpr size_t kShare = 32;
  const std::vector<Vertex>& vertices = data.vertices;
  std::vector<Vec3> outline;
  if (vertices.empty()) return outline;
  // Each place once, as corners are shared: what shows counts by how much of the model it is.
  const auto add = [&](Vec3 place) {
    if (std::ranges::none_of(outline, [&](Vec3 other) { return same(place, other); })) outline.push_back(place);
  };
  for (int way = 0; way < 27; ++way) {
    const Vec3 towards(way % 3 - 1, way / 3 % 3 - 1, way / 9 - 1);
    if (way == 13) continue;
    add(std::ranges::max(vertices, {}, [&](const Vertex& vertex) {
          return glm::dot(vertex.position, towards);
        }).position);
  }
  const size_t stride = std::max<size_t>(1, vertices.size() / kShare);
  for (size_t vertex = 0; vertex < vertices.size(); vertex += stride) add(vertices[vertex].position);
  return outline;
}

// The outline of the find's model, in the world: of each of its meshes some vertices, kept in `outlines`. Without a
// model, its body's corners.
std::vector<Vec3> outlineOf(const SceneObject& item, const Box& body, Outlines& outlines) {
  std::vector<Vec3> points;
  const ItemState* state = stateOf(item);
  forEachMesh(state && state->hideObject ? *state->hideObject : item, [&](const MeshRenderer& renderer) {
    auto [found, added] = outlines.try_emplace(renderer.mesh);
    if (added) found->second = outlineOver(renderer.mesh->build());
    const Mat4 matrix = renderer.object().matrix();
    for (const Vec3& point : found->second) points.emplace_back(matrix * Vec4(point, 1));
  });
  if (!points.empty()) return points;
  const Mat4 matrix = item.matrix();
  for (int corner = 0; corner < 8; ++corner) points.emplace_back(matrix * Vec4(cornerOf(body, corner), 1));
  return points;
}

// The creature's model as the camera at `eye` sees it, as drawn now, swaying as it swims, and a grid over the part of
// the view that it covers, which holds in each cell the triangles drawn over it. The model is only gone through once a
// point lies within the feelers' outline, round it, for most points that show lie clear of that.
class Silhouette {
 public:
  Silhouette(const SceneObject& creature, const std::vector<Ref<Collider>>& feelers, Vec3 eye, Surfaces& surfaces)
      : creature_(creature), surfaces_(surfaces), eye_(eye) {
    forward_ = glm::normalize(creature.position() - eye);
    right_ = glm::normalize(glm::cross(forward_, std::abs(forward_.y) > 0.99f ? kForward : kUp));
    up_ = glm::cross(right_, forward_);
    const Mat4 matrix = creature.matrix();
    for (const Ref<Collider>& feeler : feelers) {
      if (!feeler || !feeler->running()) continue;
      const Box box = boxOf(feeler->shape());
      for (int corner = 0; corner < 8; ++corner) {
        const Vec2 at = seen(matrix * Vec4(cornerOf(box, corner), 1), eye_, forward_, right_, up_);
        outlineLow_ = glm::min(outlineLow_, at);
        outlineHigh_ = glm::max(outlineHigh_, at);
      }
    }
  }

  // Whether the point lies within the outline of the feelers, round the model.
  bool mayCover(Vec3 point) const {
    return within(seen(point, eye_, forward_, right_, up_), outlineLow_, outlineHigh_);
  }

  // Whether the model stands between the eye and the point, or is drawn within `kRim` of it: what shows by less than
  // that is not made out, and the model sways by more from frame to frame.
  bool covers(Vec3 point) { return mayCover(point) && drawnWithin(point, kRim); }

  // Where the point, in the world, lies in the view.
  Vec2 inView(Vec3 point) const { return seen(point, eye_, forward_, right_, up_); }

  // How far the model is drawn from the triangle with these corners in the view, in front of it or behind, where that
  // is less than `reach`; `reach` where it is not.
  float drawnApart(const std::array<Vec2, 3>& corners, float reach) {
    const Vec2 low = glm::min(glm::min(corners[0], corners[1]), corners[2]) - reach;
    const Vec2 high = glm::max(glm::max(corners[0], corners[1]), corners[2]) + reach;
    const auto meets = [](Vec2 lowOne, Vec2 highOne, Vec2 lowOther, Vec2 highOther) {
      return !glm::any(glm::lessThan(highOne, lowOther)) && !glm::any(glm::greaterThan(lowOne, highOther));
    };
    if (high.x > 1e6f || !meets(low, high, outlineLow_, outlineHigh_)) return reach;
    if (!built_) build();
    if (!meets(low, high, low_, high_)) return reach;
    const glm::ivec2 from = cellOf(low);
    const glm::ivec2 to = cellOf(high);
    float nearest = reach;
    for (int row = from.y; row <= to.y; ++row) {
      for (int column = from.x; column <= to.x; ++column) {
        const size_t index = static_cast<size_t>(row) * kCells + static_cast<size_t>(column);
        for (size_t entry = starts_[index]; entry < starts_[index + 1] && nearest > 0; ++entry) {
          const auto [part, first] = triangles_[entry];
          nearest = std::min(nearest, apart(corners.data(), &parts_[part].views[first]));
        }
      }
    }
    return nearest;
  }

 private:
  static constexpr int kCells = 16;
  // As seen at a distance of 1: about two pixels of a screen 540 high.
  static constexpr float kRim = 0.004f;

  bool drawnWithin(Vec3 point, float rim) {
    const float depth = glm::dot(point - eye_, forward_);
    constexpr Vec2 kAround[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    return std::ranges::any_of(kAround, [&](Vec2 way) {
      const Vec3 near = point + (right_ * way.x + up_ * way.y) * (rim * depth);
      if (!mayCover(near)) return false;
      if (!built_) build();
      return drawnOver(near);
    });
  }

  // Whether a triangle of the model stands between the eye and the point.
  bool drawnOver(Vec3 point) const {
    const Vec2 at = seen(point, eye_, forward_, right_, up_);
    if (!within(at, low_, high_)) return false;
    const glm::ivec2 cell = cellOf(at);
    const size_t index = static_cast<size_t>(cell.y) * kCells + static_cast<size_t>(cell.x);
    for (size_t entry = starts_[index]; entry < starts_[index + 1]; ++entry) {
      const auto [part, first] = triangles_[entry];
      const Part& drawn = parts_[part];
      const Vec3* corner = &drawn.corners[first];
      const Vec3 to = drawn.toMesh * Vec4(point, 1);
      if (crosses(drawn.eye, to, corner[0], corner[1], corner[2])) return true;
    }
    return false;
  }

  // A mesh of the model: its triangles in its own space, three corners each, and the eye and the way there; and where
  // each corner lies in the view.
  struct Part {
    std::vector<Vec3> corners;
    Mat4 toMesh;
    Vec3 eye;
    std::vector<Vec2> views;
  };

  // Whether the place in the view lies within the triangle with these corners there.
  static bool inside(Vec2 at, const Vec2* corner) {
    const auto side = [&](int from) {
      const Vec2 edge = corner[(from + 1) % 3] - corner[from];
      const Vec2 to = at - corner[from];
      return edge.x * to.y - edge.y * to.x;
    };
    const std::array<float, 3> sides{side(0), side(1), side(2)};
    return std::ranges::all_of(sides, [](float way) { return way >= 0; }) ||
           std::ranges::all_of(sides, [](float way) { return way <= 0; });
  }
  // How far the place lies from the edge between the two places.
  static float offEdge(Vec2 at, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    const float along = std::clamp(glm::dot(at - from, edge) / std::max(glm::dot(edge, edge), 1e-12f), 0.0f, 1.0f);
    return glm::distance(at, from + edge * along);
  }
  // How far apart two triangles lie in the view, by their corners there; 0 where they meet. Two that do not meet are
  // nearest at a corner of one.
  static float apart(const Vec2* one, const Vec2* other) {
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [corners, edges] : {std::pair(one, other), std::pair(other, one)}) {
      for (int corner = 0; corner < 3; ++corner) {
        if (inside(corners[corner], edges)) return 0;
        for (int from = 0; from < 3; ++from)
          nearest = std::min(nearest, offEdge(corners[corner], edges[from], edges[(from + 1) % 3]));
      }
    }
    // Edges that cross, where no corner lies within the other.
    for (int edge = 0; edge < 3; ++edge) {
      const Vec2 from = one[edge];
      const Vec2 to = one[(edge + 1) % 3];
      for (int cut = 0; cut < 3; ++cut) {
        const Vec2 start = other[cut];
        const Vec2 end = other[(cut + 1) % 3];
        const auto turn = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
        if (turn(from, to, start) * turn(from, to, end) < 0 && turn(start, end, from) * turn(start, end, to) < 0)
          return 0;
      }
    }
    return nearest;
  }

  // Where the point lies in the view, as seen at a distance of 1; far off behind the eye.
  static Vec2 seen(Vec3 point, Vec3 eye, Vec3 forward, Vec3 right, Vec3 up) {
    const Vec3 way = point - eye;
    const float depth = glm::dot(way, forward);
    if (depth < 1e-3f) return Vec2(std::numeric_limits<float>::max());
    return Vec2(glm::dot(way, right), glm::dot(way, up)) / depth;
  }
  static bool within(Vec2 at, Vec2 low, Vec2 high) {
    return !glm::any(glm::lessThan(at, low)) && !glm::any(glm::greaterThan(at, high));
  }
  glm::ivec2 cellOf(Vec2 at) const {
    const Vec2 share = (at - low_) / glm::max(high_ - low_, Vec2(1e-6f));
    return glm::clamp(glm::ivec2(share * static_cast<float>(kCells)), glm::ivec2(0), glm::ivec2(kCells - 1));
  }

  void build() {
    built_ = true;
    // Each triangle's place in the view, in the view's own measure, which the meshes' spaces share: the eye and the
    // view's ways are taken into each, so that its corners need not be taken out.
    std::vector<std::pair<Vec2, Vec2>> spans;
    std::vector<std::pair<size_t, size_t>> owners;
    for (const SceneObject* child : creature_.children()) {
      if (!child->name.starts_with(kModelPrefix)) continue;
      forEachMesh(*child, [&](const MeshRenderer& renderer) {
        const auto& [data, partOf] = surfaceOf(*renderer.mesh, surfaces_);
        const std::vector<Vec2> sways = swaysOf(renderer, data, renderer.engine().clock().now);
        const Mat4 matrix = renderer.object().matrix();
        const glm::mat3 along = glm::transpose(glm::mat3(matrix));
        Part& part = parts_.emplace_back(Part{{}, glm::inverse(matrix), {}, {}});
        part.eye = part.toMesh * Vec4(eye_, 1);
        const Vec3 forward = along * forward_;
        const Vec3 right = along * right_;
        const Vec3 up = along * up_;
        std::vector<Vec3> places;
        std::vector<Vec2> views;
        places.reserve(data.vertices.size());
        views.reserve(data.vertices.size());
        for (size_t vertex = 0; vertex < data.vertices.size(); ++vertex) {
          places.push_back(drawnAt(data.vertices[vertex], sways.at(partOf[vertex])));
          views.push_back(seen(places.back(), part.eye, forward, right, up));
        }
        part.corners.reserve(data.indices.size());
        part.views.reserve(data.indices.size());
        for (size_t first = 0; first + 2 < data.indices.size(); first += 3) {
          Vec2 low(std::numeric_limits<float>::max());
          Vec2 high(-std::numeric_limits<float>::max());
          for (size_t corner = first; corner < first + 3; ++corner) {
            part.corners.push_back(places.at(data.indices[corner]));
            part.views.push_back(views.at(data.indices[corner]));
            low = glm::min(low, views.at(data.indices[corner]));
            high = glm::max(high, views.at(data.indices[corner]));
          }
          spans.emplace_back(low, high);
          owners.emplace_back(parts_.size() - 1, first);
          low_ = glm::min(low_, low);
          high_ = glm::max(high_, high);
        }
      });
    }
    // Counted first, then filled, cell by cell.
    starts_.assign(kCells * kCells + 1, 0);
    const auto forEachCell = [&](const std::pair<Vec2, Vec2>& span, const auto& visit) {
      const glm::ivec2 from = cellOf(span.first);
      const glm::ivec2 to = cellOf(span.second);
      for (int row = from.y; row <= to.y; ++row) {
        for (int column = from.x; column <= to.x; ++column)
          visit(static_cast<size_t>(row) * kCells + static_cast<size_t>(column));
      }
    };
    for (const auto& span : spans) forEachCell(span, [&](size_t cell) { ++starts_[cell + 1]; });
    for (size_t cell = 1; cell < starts_.size(); ++cell) starts_[cell] += starts_[cell - 1];
    std::vector<size_t> filled(starts_.begin(), starts_.end() - 1);
    triangles_.resize(starts_.back());
    for (size_t triangle = 0; triangle < spans.size(); ++triangle) {
      forEachCell(spans[triangle], [&](size_t cell) { triangles_[filled[cell]++] = owners[triangle]; });
    }
  }

  const SceneObject& creature_;
  Surfaces& surfaces_;
  bool built_ = false;
  Vec3 eye_;
  Vec3 forward_{0};
  Vec3 right_{0};
  Vec3 up_{0};
  Vec2 outlineLow_{std::numeric_limits<float>::max()};
  Vec2 outlineHigh_{-std::numeric_limits<float>::max()};
  std::vector<Part> parts_;
  Vec2 low_{std::numeric_limits<float>::max()};
  Vec2 high_{-std::numeric_limits<float>::max()};
  // Where each cell's triangles start among `triangles_`, with the end last; a triangle is its part and first corner.
  std::vector<size_t> starts_;
  std::vector<std::pair<size_t, size_t>> triangles_;
};

// Whether the creature hides all but a sliver of the points, in the world. Those clear of its outline count first.
bool hidden(Silhouette& model, const std::vector<Vec3>& points) {
  if (points.empty()) return false;
  const size_t allowed = (points.size() - 1) / kSliver;
  const auto beside = std::ranges::count_if(points, [&](Vec3 point) { return !model.mayCover(point); });
  if (static_cast<size_t>(beside) > allowed) return false;
  size_t shows = 0;
  for (const Vec3& point : points) {
    if (!model.covers(point) && ++shows > allowed) return false;
  }
  return true;
}

// How much of the points shows beside the creature: the share that it does not hide. Fewer than one in `kSliver` is a
// sliver, and hidden, as for `hidden`.
float shownShare(Silhouette& model, const std::vector<Vec3>& points) {
  if (points.empty()) return 1;
  const auto shows = std::ranges::count_if(points, [&](Vec3 point) { return !model.covers(point); });
  return static_cast<float>(shows) / static_cast<float>(points.size());
}

// The triangles of the find's model as drawn now, where they lie in the creature's view. Without a model, none.
std::vector<std::array<Vec2, 3>> trianglesOf(const SceneObject& item, const Silhouette& model, Surfaces& surfaces) {
  std::vector<std::array<Vec2, 3>> triangles;
  const ItemState* state = stateOf(item);
  const double now = item.engine().clock().now;
  std::vector<Vec2> views;
  forEachMesh(state && state->hideObject ? *state->hideObject : item, [&](const MeshRenderer& renderer) {
    const auto& [data, partOf] = surfaceOf(*renderer.mesh, surfaces);
    const Mat4 matrix = renderer.object().matrix();
    const std::vector<Vec2> sways = swaysOf(renderer, data, now);
    views.clear();
    for (size_t vertex = 0; vertex < data.vertices.size(); ++vertex)
      views.push_back(model.inView(matrix * Vec4(drawnAt(data.vertices[vertex], sways.at(partOf[vertex])), 1)));
    for (size_t first = 0; first + 2 < data.indices.size(); first += 3) {
      triangles.push_back(
          {views.at(data.indices[first]), views.at(data.indices[first + 1]), views.at(data.indices[first + 2])});
    }
  });
  return triangles;
}

// How far the creature is drawn from the nearest of the triangles, in the view, in front of them or behind, where that
// is less than `reach`; `reach` where it is not. Where it is within `touch`, that is all that is asked.
float drawnApart(Silhouette& model, const std::vector<std::array<Vec2, 3>>& triangles, float touch, float reach) {
  float nearest = reach;
  for (const std::array<Vec2, 3>& triangle : triangles) {
    nearest = std::min(nearest, model.drawnApart(triangle, nearest));
    if (nearest <= touch) break;
  }
  return nearest;
}

// Whether it was just passed over for the one seen, whether it is drawn clear of the creature, whether the creature
// hides it, how far the line through the creature's middle passes from the item, and from its middle.
using Rank = std::tuple<bool, bool, bool, float, float>;

// Whether `rank` is nearer than `seen` by more than the creature and the camera sway: two finds about as near the line
// would otherwise take turns from frame to frame. One that the line meets wins over one that it misses at once. What
// was just passed over for the one seen does not win back so soon.
bool clearlyNearer(const Rank& rank, const Rank& seen) {
  constexpr float kSway = 0.3f;
  const auto [back, clear, hides, off, offMiddle] = rank;
  const auto [seenBack, seenClear, seenHides, seenOff, seenOffMiddle] = seen;
  if (back) return false;
  if (clear != seenClear) return !clear;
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
  const Box body = boxOf(*state->body);
  const Mat4 toCreature = glm::inverse(creature->matrix()) * item.matrix();
  for (const Ref<Collider>& feeler : feelers) {
    if (!feeler || !feeler->running()) continue;
    for (int step = 0; step < kSteps; ++step) {
      if (overlaps(swept(feeler->shape(), seenFrom, step), body, toCreature)) return true;
    }
  }
  return false;
}

// At rest the creature's fins beat over a find at its edge and off it again; what is seen there is hidden only where it
// has shown little over the beat. Once any of them moves, what shows now counts.
bool SightFeelers::Choice::hiddenOverBeat(float share, Vec3 creature, Vec3 eye, double now) {
  // In seconds: about one beat of a creature at rest.
  constexpr double kBeat = 2;
  // In units: what moves less stays.
  constexpr float kStays = 0.1f;
  const Vec3 at = seen->position();
  const bool stayed = shownOverBeat >= 0 && glm::distance(creature, stayedAt[0]) < kStays &&
                      glm::distance(eye, stayedAt[1]) < kStays && glm::distance(at, stayedAt[2]) < kStays;
  const double since = std::exchange(shownAt, now);
  if (!stayed) {
    shownOverBeat = share;
    stayedAt = {creature, eye, at};
    return share * kSliver < 1;
  }
  shownOverBeat += static_cast<float>(1 - std::exp(-(now - since) / kBeat)) * (share - shownOverBeat);
  // Then it is hidden once it shows less than half a sliver, so that one showing about a sliver does not come and go.
  return shownOverBeat * kSliver * 2 < 1;
}

void SightFeelers::Since::hold(bool& now, double time) {
  if (!now) {
    since = -1;
    return;
  }
  if (since < 0) since = time;
  if (time - since < kHold) now = false;
}

bool SightFeelers::sees(const SceneObject& item) const {
  return choiceOf(item.tag == kFoodTag).seen.get() == &item && item.active() && physics().inContact(object(), item);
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
  Choice& choice = choiceOf(food);
  Ref<SceneObject>& seen = choice.seen;
  const double now = engine().clock().now;
  const Camera* camera = inSight.empty() ? nullptr : runningCamera(scene());
  SceneObject* best = nullptr;
  if (const SceneObject* creature = object().parent(); camera && creature) {
    const Vec3 eye = camera->object().position();
    Rank nearest{true, true, true, std::numeric_limits<float>::max(), 0};
    std::optional<Rank> seenRank;
    std::optional<Silhouette> model;
    // The screen's height as seen at a distance of 1, which grows as the camera's view widens.
    const float screen = 2 * std::tan(glm::radians(camera->fieldOfView) / 2);
    const float touch = kTouching * screen;
    const float near = kNear * screen;
    for (const Ref<SceneObject>& item : inSight) {
      if ((item->tag == kFoodTag) != food || !meetsBody(*item)) continue;
      const Box body = bodyOf(*item);
      const auto [off, offMiddle] = offLine(*creature, *item, body, eye);
      if (!model) model.emplace(*creature, feelers, eye, surfaces);
      const bool back = item == choice.before && now - choice.passedOver < kBack;
      const std::vector<Vec3> outline = outlineOf(*item, body, outlines);
      const bool hides = item == seen
                             ? choice.hiddenOverBeat(shownShare(*model, outline), creature->position(), eye, now)
                             : hidden(*model, outline);
      // What the creature hides is drawn touching it; else how far apart the two are drawn, up to what matters.
      const float reach = item == seen ? 2 * near : near;
      float apart = 0;
      if (!hides) {
        const std::vector<std::array<Vec2, 3>> drawn = trianglesOf(*item, *model, surfaces);
        if (!drawn.empty()) apart = drawnApart(*model, drawn, touch, reach);
      }
      const bool clear = apart > touch;
      Rank rank{back, clear, hides, off, offMiddle};
      if (item == seen) {
        choice.clearSince.hold(std::get<1>(rank), now);
        choice.hiddenSince.hold(std::get<2>(rank), now);
      }
      // What is drawn well clear of the creature, the player sees apart from it, at once. What is seen goes on being
      // seen twice as far off, as the view narrows once the creature stops, or it would come and go at the edge.
      if (clear && apart >= reach) continue;
      if (item == seen) seenRank = rank;
      if (rank < nearest) std::tie(nearest, best) = std::tuple(rank, item.get());
    }
    if (seenRank && !clearlyNearer(nearest, *seenRank)) best = seen.get();
  }
  if (seen.get() == best) return;
  choice.hiddenSince = {};
  choice.clearSince = {};
  choice.shownOverBeat = -1;
  choice.before = seen;
  choice.passedOver = now;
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
