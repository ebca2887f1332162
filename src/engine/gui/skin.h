#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/text_layout.h"

namespace zul {

// The look of a control. Lengths in units grow with the screen, which is always this many units high.
inline constexpr float kScreenUnits = 320;

struct Style {
  std::string name;

  const Texture* picture = nullptr;
  // Replaces `picture` while a finger holds the button.
  const Texture* pressedPicture = nullptr;
  Colour tint{1};
  // The picture's rim keeps its shape while the middle stretches: the rim's share of the picture's width and height,
  // and its thickness on the screen in units. With none, the whole picture stretches.
  Vec2 slice{0};
  float border = 0;
  // Keeps a picture of this width over height in shape, in the middle of the rectangle. 0 fills the rectangle.
  float aspect = 0;

  TextLook text;
  // In units.
  Vec2 padding{0};
  // In pixels; while it is 0 the size is `defaultFontSize` units. Text that would not fit is drawn smaller.
  int fontSize = 0;
  float defaultFontSize = 16;

  // For scroll bars, in pixels: the width of the column (0 for a usual one), and how far the picture reaches past
  // each side of it.
  float fixedWidth = 0;
  float overflow = 0;
};

struct Skin {
  // What a control uses when it names no style, or an unknown one.
  Style label;
  Style box;
  Style button;
  Style verticalScrollbar;
  Style verticalScrollbarThumb;
  std::vector<Style> customStyles;

  // Ignores case. Null when there is none.
  const Style* find(std::string_view name) const;
};

}  // namespace zul
