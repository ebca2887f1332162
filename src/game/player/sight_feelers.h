#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/script.h"

namespace zul {

class LetGoReach;

// A creature that touches pickups by its sight.
class SeesItems {
 public:
  virtual void onSeenEnter(SceneObject& item) = 0;
  virtual void onSeenLeave(SceneObject& item) = 0;

 protected:
  ~SeesItems() = default;
};

// Whether `by`, a creature or its sight, touches the pickup or food: the body is in contact with it, the sight sees it.
bool touchesFind(const SceneObject* by, const SceneObject& item);
// Whether the creature still touches the item, by body or sight, or keeps it within reach as just let go. A contact
// that ends without a word (the thing is taken, switched off or gone, or the creature is defeated) leaves its entry
// among what the creature touches, which this tells apart.
bool stillTouches(const SceneObject& creature, const SceneObject& item, const LetGoReach& letGoReach);
// Whether the pickup lies within the creature's sight, seen or not: drawn touching it, as one of a cluster may be.
bool inSightOf(const SceneObject& creature, const SceneObject& item);

// One's own creature touches pickups and food where the player sees it touch them. From behind and above, a creature
// drawn over a find on the floor can swim well over it and short of it. So each of its feelers goes on along the
// camera's sight lines, beyond the creature by up to `kBeyond`, widening as the view does, and what that touches the
// creature touches: what it is drawn over, close by in depth. It reaches no deeper, so what lies well below or far
// behind is not touched; nor does it come towards the camera, for what is offered is drawn whole, and a thing in front
// of the creature would hide it. Its object, the child "sight", is active only under the owner's creature, which then
// touches pickups and food by its sight as well as by its body; the parent's scripts that see items hear of them. Food
// that drifts has no reach to see, and is touched by the body alone.
// Of the pickups in the sight it sees one, and of the food one, each chosen alike among those whose body lies in the
// way of a feeler: the one that the creature's middle is drawn over, or else nearest to. In a cluster several lie in
// the sight at once, each further ahead coming into it before the creature is over it; the one seen is the one that the
// player steers onto, and it changes as the creature goes from one to the next. A coral, a sign or a fence fills little
// of its body, which the sight can meet where the find is drawn well clear of the creature: what is drawn clear is seen
// only where nothing in the sight is drawn touching the creature, or under it, and what is drawn further off, where the
// player sees the two apart, is not seen at all. What is drawn is the models as the renderer sways them. What the
// creature's model hides, all but a sliver at its edge, the player cannot see, and steers onto what shows beside it:
// what is hidden is seen only where nothing drawn touching shows. What it sees it goes on seeing until another is
// clearly nearer the line, or is met by it where the other is not, and for a moment once the creature hides it or is
// drawn clear of it; at rest, as the fins beat over it and off it again, it is hidden only once it has shown little
// over a beat; and what it passed over for another does not win back within half a second: so that the offer does not
// flit between two as the creature and the camera sway and the creature's edge goes over a find and back.
class SightFeelers : public Script {
 public:
  // In units along the sight line, at the creature's middle: from the height where a creature arrives, far enough to
  // reach the floor below it with any camera.
  static constexpr float kBeyond = 8.5f;
  // Close up the view widens fast: no part of the sight is more than this many times its feeler.
  static constexpr float kWidest = 3;
  // The steps in which the sight goes out.
  static constexpr int kSteps = 11;

  // Set by the template: the creature's feelers, which take the shape of its model, and `kSteps` colliders of this
  // object, one for each step.
  std::vector<Ref<Collider>> feelers;
  std::vector<Ref<Collider>> sight;

  // Whether the sight sees the pickup or food now.
  bool sees(const SceneObject& item) const;

  void onFrame() override;
  void onLateFrame() override;
  void onContactEnter(SceneObject& other) override;
  void onContactLeave(SceneObject& other) override;

 private:
  // Sees again among what is in the sight, `leaving` as it leaves, and tells the creature what it no longer sees and
  // what it now sees.
  void choose(const SceneObject* leaving = nullptr);
  void choose(bool food, const SceneObject* leaving);
  void tell(SceneObject& item, bool began);
  bool meetsBody(const SceneObject& item) const;
  // What the sight chose among the pickups, or among the food.
  // Since when what is seen has been hidden, or drawn clear of the creature; below 0 while it is not.
  struct Since {
    double since = -1;
    // Told whether it is so now, and made false for a moment after it first is: what is seen goes on showing, and
    // touching, or it would take turns with another as it sways at the creature's edge.
    void hold(bool& now, double time);
  };
  struct Choice {
    Ref<SceneObject> seen;
    Since hiddenSince;
    Since clearSince;
    // While the creature, the camera and what is seen stay, how much of it has shown of late, and when that was told;
    // below 0 until it is. Where each was as it began to stay.
    float shownOverBeat = -1;
    double shownAt = 0;
    std::array<Vec3, 3> stayedAt{};
    // Whether what is seen, of which `share` shows now, is hidden.
    bool hiddenOverBeat(float share, Vec3 creature, Vec3 eye, double now);
    // What was seen before it, and when the sight passed it over for what it sees now.
    Ref<SceneObject> before;
    double passedOver = 0;
  };
  Choice& choiceOf(bool food) { return food ? foodChoice : pickupChoice; }
  const Choice& choiceOf(bool food) const { return food ? foodChoice : pickupChoice; }

  // The pickups and food in contact with the sight.
  std::vector<Ref<SceneObject>> inSight;
  Choice pickupChoice;
  Choice foodChoice;
  // Where the camera was, in the creature's space, as the sight last went out.
  Vec3 seenFrom{0};
  // Of each mesh, as it is first needed: some vertices of a find's, and the whole of it, with the part of the mesh that
  // each vertex is drawn with.
  std::unordered_map<const Mesh*, std::vector<Vec3>> outlines;
  std::unordered_map<const Mesh*, std::pair<MeshData, std::vector<size_t>>> surfaces;
};

}  // namespace zul
