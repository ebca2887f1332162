#pragma once

#include "engine/render/particles.h"
#include "engine/render/quad_list.h"
#include "engine/render/view.h"

namespace zul {

class TextMesh;
class Trail;

// Turns the trails, particles and labels in view into quads.
class EffectQuads {
 public:
  // Valid until the next call.
  const QuadList& build(Engine& engine, const View& view);

 private:
  void addTrail(Trail& trail, const View& view, double now);
  void addParticles(Particles& particles, const View& view, double now);
  void addLabel(const TextMesh& label, const View& view);

  QuadList quads_;
  std::vector<Particles::Sprite> sprites_;
};

}  // namespace zul
