#pragma once

#include "content/models/creatures/hide.h"
#include "content/models/kit/pattern.h"
#include "content/models/kit/solids.h"

// The body parts and motions that creatures have in common.
namespace zul {

// Every face has the same proportions, so one pair of glasses fits all: the eyes lie this many of their radii from the
// middle.
inline constexpr float kEyeSpread = 1.42f;

inline constexpr unsigned kThroat = 0x4A1230;

// The egg that a face is on.
struct Head {
  Vec3 centre;
  Vec3 radii;
  float eyeRadius = 0.14f;
  // Above the centre.
  float eyeHeight = 0.12f;
  // Degrees outwards; less on a flat face.
  float gaze = 34;

  // The centre of the right eye.
  Vec3 eye() const;
  // The point on the egg that is `rise` degrees above straight ahead.
  Vec3 front(float rise) const;
};

// A body that runs through the ribs, tail first, and ends in the head.
Shape trunk(const Head& head, std::vector<Rib> ribs, int sides = 20);
// Both eyes with their lids. A frown of 1 is fierce.
Shape eyes(const Head& head, Ink iris, float frown = 0);
Shape eyelids(const Head& head, float frown);

// Angles as seen from a point inside the head.
struct Mouth {
  // How far the upper lip lies below straight ahead.
  float drop = 14;
  float halfWidth = 28;
  float opening = 15;
  // How far the corners are drawn up.
  float smile = 7;
  int teeth = 0;

  // Degrees to the right and down; `across` runs from the middle to the right corner, `down` from lip to lip.
  Vec2 angles(float across, float down) const;
};
// An open smile, laid onto the face.
Shape smile(const Shape& face, Vec3 inside, const Mouth& mouth = {});
// Where a line from `inside`, turned right and down by those degrees, leaves the shape for good.
Vec3 surfacePoint(const Shape& shape, Vec3 inside, float right, float down);

// A fleshy fin that stands on the origin, its tip `sweep` further back. A taper of 0.4 is pointed and 2 a paddle.
Shape blade(float height, float halfChord, float sweep, float taper = 0.45f, int steps = 5);
// An upright rayed fin that spreads backwards from the origin. A notch of 0.5 forks it deeply.
Shape fan(float length, float halfRoot, float spreadDegrees, float notch = 0, int steps = 2);
// A rayed fin along the back or belly, between two curves given as (z, y).
Shape crest(const Outline& root, const Outline& edge, int rays = 8);
// An open-ended point for teeth and prickles.
Shape spike(Vec3 root, Vec3 reach, float radius, int sides = 5);

// A pair of beating fins from one blade, leant outwards from upright by `lean` degrees.
Shape flippers(Shape blade, Vec3 shoulder, float lean, float beatDegrees);
// A pair of fluttering fans, held out from the flanks.
Shape sideFins(Vec3 shoulder, float length);

using Motion = std::function<Swing(Vec3)>;
// A wave that starts at z = `from` and has grown to `reach` one unit further back.
Motion tailWave(float from, Vec3 reach, float lagPerUnit = 2.4f);
// A beat about an axis through the origin, whose tip trails behind.
Motion beat(Vec3 axis, float degrees, float lagPerUnit = 1.5f);

}  // namespace zul
