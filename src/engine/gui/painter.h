#pragma once

#include <string_view>

#include "engine/gui/skin.h"

namespace zul {

class Scene;

// The common part of two rectangles; of no size when there is none.
Rect overlap(const Rect& a, const Rect& b);

// Turns pictures and text into the frame's quads. Rectangles are pixels from the upper left corner of the screen.
// Without a font it makes none.
class Painter {
 public:
  explicit Painter(Font* font) : font_(font) {}

  // Starts a new draw list, with the scene's screen pictures and texts in it.
  void begin(const Scene& scene, Vec2 screenSize);

  // Nothing is drawn outside it.
  Rect clip;

  void picture(const Rect& rect, const Style& style, bool pressed = false, bool hovered = false);
  void text(const Rect& rect, std::string_view text, const Style& style, bool withCaret = false);

  // Pixels per unit.
  float scale() const { return screenSize_.y / kScreenUnits; }
  int fontSize(const Style& style) const;
  // Of a control of this width that shows the text at its full size.
  float heightFor(std::string_view text, const Style& style, float width) const;

  const DrawList& drawList() const { return list_; }

 private:
  void addScreenElements(const Scene& scene);
  void add(Quad quad);

  Font* font_;
  Vec2 screenSize_{0};
  DrawList list_;
  std::vector<Quad> glyphs_;
};

}  // namespace zul
