#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace zul {

// Outlined text in the world, centred on its object. It reads correctly from the side that the object faces, so
// `lookAt` the camera; from behind it is turned round rather than mirrored. Its world scale multiplies its size.
class TextMesh : public Component {
 public:
  // "\n" starts a new line.
  std::string text;
  // Only its colour counts; null is white. Light text gets a dark outline and dark text a light one.
  const Material* material = nullptr;
  // In world units.
  float lineHeight = 0.4f;
};

}  // namespace zul
