#pragma once

#include "engine/render/camera_view.h"
#include "engine/render/particles.h"
#include "engine/render/quad_list.h"

namespace zul {

class Decal;
class Font;
class TextMesh;
class Trail;

// Turns the decals, trails, particles and labels in view into quads.
class EffectQuads {
 public:
  // Valid until the next call.
  const QuadList& build(Engine& engine, const CameraView& view);
  // What `build` left out to be drawn over everything else: the labels of what the camera keeps in sight.
  const QuadList& overAll() const { return overAll_; }

 private:
  void addDecal(const Decal& decal, const CameraView& view);
  void addTrail(Trail& trail, const CameraView& view, double now);
  void addParticles(Particles& particles, const CameraView& view, double now);
  void addLabel(const TextMesh& label, const CameraView& view, Font& font, QuadList& into);

  QuadList quads_;
  QuadList overAll_;
  std::vector<Quad> glyphs_;
  std::vector<Particles::Sprite> sprites_;
};

}  // namespace zul
