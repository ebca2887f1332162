#pragma once

#include "content/models/kit/shape.h"
#include "engine/render/image.h"

// A creature's skin is painted on the finished body, by position, and baked into one texture.
namespace zul {

// Each patch has its own tile of the texture; the body's and the wing's are the large ones. Pieces that share a patch
// share its paint, which the first of them decides.
enum class Patch { Body, Wing, Head, Lid, Limb, Trim, Tail, Crest, Flipper };

// The point of a skin that is being painted. Skins are the same on both sides, so x is never negative.
struct Spot {
  Patch patch = Patch::Body;
  Vec3 at;
  Vec3 normal;
  // As the piece had it: round a loft and along it, or across a fin's rays and out to its edge.
  Vec2 uv;

  bool onFin() const { return patch >= Patch::Tail; }
  // Masks: what faces further down than `slope`; scattered dots; an oval as seen from the side.
  float underside(float slope = -0.25f, float soft = 0.04f) const;
  float dots(float spacing, float size = 0.36f) const;
  float oval(Vec2 centreZy, Vec2 radii) const;
};

// The piece, moved onto that patch's tile. A body or head must be symmetrical about u = 0, as lofts and lathes are.
Shape covered(Patch patch, Shape piece);

Image bakeHide(const MeshData& mesh, const std::function<Ink(const Spot&)>& inkAt);

}  // namespace zul
