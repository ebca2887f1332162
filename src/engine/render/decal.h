#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace zul {

// A picture laid flat in its object's x-z plane, seen from either side, such as a mark on the ground. It is unlit,
// transparent unless the material is additive, and drawn with the effects, before them, over what lies beneath it: lift
// its object a little off the surface, or the surface flickers through.
class Decal : public Component {
 public:
  const Material* material = nullptr;
  // Along x and z, in world units; its object's scale does not change it.
  Vec2 size{1};
  // Multiplies the material's alpha.
  float opacity = 1;
};

}  // namespace zul
