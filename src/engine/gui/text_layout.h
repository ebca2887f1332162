#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/draw_list.h"

namespace zul {

class Font;

// Where text sits in its rectangle, per axis from 0 (left, top) to 1 (right, bottom).
namespace align {
inline const Vec2 kTopLeft{0, 0};
inline const Vec2 kTop{0.5f, 0};
inline const Vec2 kLeft{0, 0.5f};
inline const Vec2 kCentre{0.5f, 0.5f};
inline const Vec2 kRight{1, 0.5f};
inline const Vec2 kBottom{0.5f, 1};
}  // namespace align

struct TextLook {
  Colour colour{1};
  // None while it is fully clear.
  Colour outline{0};
  Vec2 alignment = align::kCentre;
};

// Text broken into lines at one font size. Without a font the widths are estimates and nothing can be drawn.
class TextLayout {
 public:
  // From one baseline to the next, as a fraction of the font size.
  static constexpr float kLineHeight = 1.12f;

  // Breaks lines at line feeds and wherever they would be wider than `width` pixels, between words if it can.
  TextLayout(Font* font, std::string_view text, int size, float width);
  // At the largest size up to `size` at which the text fits in `room` with its words whole.
  static TextLayout fitted(Font* font, std::string_view text, int size, Vec2 room);

  int size() const { return size_; }
  // In pixels.
  Vec2 extent() const;
  // The box of a text cursor after the last character.
  Rect caret(const Rect& area, Vec2 alignment) const;
  // Aligned to `area`, y down. An area of no size is a point to align to.
  void addQuads(const Rect& area, const TextLook& look, std::vector<Quad>& quads) const;

 private:
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
  };

  float advance(char32_t character) const;
  void wrap(int size, float width);
  Vec2 corner(size_t line, const Rect& area, Vec2 alignment) const;

  Font* font_;
  std::u32string characters_;
  int size_ = 0;
  std::vector<Line> lines_;
  bool brokeWord_ = false;
};

}  // namespace zul
