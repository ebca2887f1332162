#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/text_layout.h"
#include "engine/scene/component.h"

namespace zul {

// Something flat that stays on the screen while it runs, under the GUI. The object's x and y move it by fractions of
// the screen, and a greater z puts it in front.
class ScreenElement : public Component {
 public:
  // Pixels from the lower left corner.
  Rect rect;
  // Counts double: half grey at half alpha shows it as it is, fully opaque.
  Colour colour{0.5f};
  // Drawn behind the 3D scene.
  bool backdrop = false;

  // `rect` moved by the object's position: where it is drawn, in the space of touches.
  Rect screenRect() const;
  bool hitTest(Vec2 point) const { return screenRect().contains(point); }

  void onBuilt() override;
  // Of two at the same z, the one built later is in front.
  std::uint64_t order() const { return order_; }

 private:
  std::uint64_t order_ = 0;
};

class ScreenPicture final : public ScreenElement {
 public:
  explicit ScreenPicture(const Texture* shown = nullptr) : picture(shown) {}

  // With none, nothing is drawn.
  const Texture* picture;
};

// Outlined text, aligned to its rectangle. It is not wrapped, so the rectangle may be just a point.
class ScreenText final : public ScreenElement {
 public:
  std::string text;
  // In pixels.
  int fontSize = 16;
  Vec2 alignment = align::kTopLeft;
};

}  // namespace zul
