#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace zul {

// How particles are born, move and fade. Lengths are in world units, times in seconds.
struct ParticleStyle {
  // Unlit, and transparent unless the material is additive.
  const Material* material = nullptr;
  // Born at once when the component starts running, and then so many a second for `duration` (0 is for ever).
  int burst = 0;
  float rate = 0;
  float duration = 0;
  float life = 1;
  // Half the sides of the box around the object in which they are born.
  Vec3 area{0};
  // In the object's axes; `scatter` is added in a random direction.
  Vec3 velocity{0};
  float scatter = 0;
  // In the world's axes.
  Vec3 acceleration{0};
  // The rate at which they lose their first velocity, per second.
  float drag = 0;
  // How far they weave from side to side, as bubbles do.
  float wobble = 0;
  // The fastest turn either way, in degrees per second.
  float spin = 0;
  float size = 0.2f;
  float endSize = 0.2f;
  // They fade out over the last part of their life in any case.
  Colour colour{1};
  Colour endColour{1};
  // Each one's life, size and scatter are up to this share smaller.
  float variety = 0.4f;
  // Otherwise they stay where they were born when the object moves on.
  bool followsObject = false;
};

// Small pictures that face the camera. They start afresh whenever the component starts running, and cost nothing
// while out of sight.
class Particles : public Component {
 public:
  struct Sprite {
    Vec3 position;
    float size;
    float degrees;
    Colour colour;
  };

  Particles() = default;
  explicit Particles(const ParticleStyle& look) : style(look) {}

  ParticleStyle style;

  void onEnable() override;

  // No particle gets further than this from where it was born.
  float reach() const;
  // Adds those alive at `now`. `share` thins out the steady flow. Only the renderer calls it.
  void collect(double now, float share, std::vector<Sprite>& sprites);

 private:
  // A particle's place follows from its age, so it needs no step by step simulation.
  struct Particle {
    double birth;
    float life;
    float scale;
    float spin;
    float phase;
    Vec3 origin;
    Vec3 velocity;
  };

  void emit(double birth);
  Sprite spriteOf(const Particle& particle, float age) const;

  std::vector<Particle> particles_;
  // Not the game's generator: what is drawn must never change what happens.
  Random random_{0};
  double start_ = 0;
  double nextBirth_ = 0;
  bool burstDue_ = false;
};

}  // namespace zul
