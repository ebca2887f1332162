#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace zul {

// Light from far away, shining along its object's forward axis. One runs at a time; a scene without any is lit from
// above the camera. It dims with the ambient light, so that one setting turns day into night.
class Sun : public Component {
 public:
  Colour colour{1, 0.97f, 0.88f, 1};
  bool shadows = false;
};

// Adds its material's texture, times its colour, as light from straight above onto every lit surface below its
// object. The texture should repeat. One runs at a time.
class Projector : public Component {
 public:
  Material* material = nullptr;
  // World units from one repeat of the texture to the next.
  float size = 8;
};

}  // namespace zul
