#pragma once

#include <deque>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace zul {

// A ribbon along the path that its object took, always turned to the camera and fading towards its tail. The
// material's texture runs along it in u and across it in v; its `tiling.x` counts the repeats on a length of one
// `width`, so that at 1 a square picture stays square. It is unlit, and transparent unless the material is additive.
class Trail : public Component {
 public:
  struct Point {
    Vec3 position;
    double time;
    // Along the path, from where the trail began.
    float distance;
  };

  const Material* material = nullptr;
  // Multiplies the material's.
  Colour colour{1};
  float width = 0.5f;
  float endWidth = 0.2f;
  // Seconds until a piece has faded.
  float time = 1;
  // A current that carries the ribbon along, so that an object at rest has one too. In units per second.
  Vec3 drift{0};

  void onEnable() override { points_.clear(); }

  // Brings the path up to `now` and returns it, newest first. Only the renderer calls it.
  const std::deque<Point>& follow(double now);

 private:
  std::deque<Point> points_;
};

}  // namespace zul
