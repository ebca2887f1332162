#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <utility>
#include <vector>

namespace zul {

struct PhysicsBody;

// Bodies that are only ever asked for what lies in a box or along a line. Unlike Bullet's broad phase, it looks for no
// pairs between them. As in Bullet's, the bodies that move are kept in a small tree of their own, so that moving them
// leaves the tree of those at rest as it was, and their leaves are a little larger than they are. So a search may
// find a few bodies whose bounds come near the box without meeting it.
class BoundsTree {
 public:
  using Bounds = std::pair<btVector3, btVector3>;

  // Takes the body in, or moves it to its new bounds.
  void place(PhysicsBody& body, const Bounds& bounds);
  void remove(PhysicsBody& body);
  // Appends the bodies whose bounds meet the box, and maybe a few more, in no particular order.
  void find(const Bounds& box, std::vector<PhysicsBody*>& found) const;
  // Visits the bodies whose bounds the line from `from` to `to` crosses, in no particular order.
  template <class Visit>
  void alongLine(const btVector3& from, const btVector3& to, Visit visit) const;
  // Once a step: the bodies that have not moved since the last one join those at rest.
  void settle();

 private:
  static PhysicsBody& bodyAt(const btDbvtNode& leaf) { return *static_cast<PhysicsBody*>(leaf.data); }

  btDbvt resting_;
  btDbvt moving_;
  // Those in `moving_`.
  std::vector<PhysicsBody*> movers_;
  // How many leaves of `resting_` are still to be gone over since bodies last came to rest.
  int unsorted_ = 0;
};

template <class Visit>
void BoundsTree::alongLine(const btVector3& from, const btVector3& to, Visit visit) const {
  struct Visitor : btDbvt::ICollide {
    explicit Visitor(Visit& v) : visit(v) {}
    void Process(const btDbvtNode* leaf) override { visit(bodyAt(*leaf)); }
    Visit& visit;
  } visitor(visit);
  btDbvt::rayTest(resting_.m_root, from, to, visitor);
  btDbvt::rayTest(moving_.m_root, from, to, visitor);
}

}  // namespace zul
