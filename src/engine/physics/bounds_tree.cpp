#include "engine/physics/bounds_tree.h"

#include <algorithm>

#include "engine/physics/physics_body.h"

namespace zul {
namespace {

// How far, in units, a moving body's leaf reaches beyond it, so that the few frames' moves that stay inside need not
// take it out of the tree and put it back. A swimmer covers it in four frames.
constexpr btScalar kSlack = 0.5f;

}  // namespace

void BoundsTree::place(PhysicsBody& body, const Bounds& bounds) {
  body.bounds = bounds;
  btDbvtVolume volume = btDbvtVolume::FromMM(bounds.first, bounds.second);
  body.movedLately = true;
  if (body.leaf && body.leafMoves) {
    moving_.update(body.leaf, volume, kSlack);
    return;
  }
  if (body.leaf) resting_.remove(body.leaf);
  volume.Expand(btVector3(kSlack, kSlack, kSlack));
  body.leaf = moving_.insert(volume, &body);
  body.leafMoves = true;
  movers_.push_back(&body);
}

void BoundsTree::remove(PhysicsBody& body) {
  if (body.leafMoves) {
    moving_.remove(body.leaf);
    std::erase(movers_, &body);
  } else {
    resting_.remove(body.leaf);
  }
  body.leaf = nullptr;
  body.leafMoves = false;
}

void BoundsTree::find(const Bounds& box, std::vector<PhysicsBody*>& found) const {
  struct Collector : btDbvt::ICollide {
    explicit Collector(std::vector<PhysicsBody*>& bodies) : found(bodies) {}
    void Process(const btDbvtNode* leaf) override { found.push_back(&bodyAt(*leaf)); }
    std::vector<PhysicsBody*>& found;
  } collector(found);
  const btDbvtVolume volume = btDbvtVolume::FromMM(box.first, box.second);
  resting_.collideTV(resting_.m_root, volume, collector);
  moving_.collideTV(moving_.m_root, volume, collector);
}

void BoundsTree::settle() {
  const auto resting =
      std::ranges::partition(movers_, [](PhysicsBody* body) { return std::exchange(body->movedLately, false); });
  for (PhysicsBody* body : resting) {
    moving_.remove(body->leaf);
    body->leaf = resting_.insert(btDbvtVolume::FromMM(body->bounds.first, body->bounds.second), body);
    body->leafMoves = false;
  }
  if (!resting.empty()) unsorted_ = resting_.m_leaves;
  movers_.erase(resting.begin(), resting.end());

  // As Bullet's broad phase does: a pass over the moving tree, and a hundredth of the resting one while it is unsorted.
  moving_.optimizeIncremental(1);
  if (unsorted_ > 0) {
    const int passes = 1 + resting_.m_leaves / 100;
    resting_.optimizeIncremental(passes);
    unsorted_ = std::max(0, unsorted_ - passes);
  }
}

}  // namespace zul
