/*
 * Collects the quads of a frame in a draw list. begin() must come first: it sets the screen size
 * that scale() rests on, resets the clip and refills the lists with the scene's screen elements.
 * Quads from picture() and text() follow those in the overlay. They pass through add(), which cuts
 * them to the clip, while the screen elements bypass it.
 */
#include "engine/gui/painter.h"

#include <algorithm>
#include <limits>

#include "engine/gui/font.h"
#include "engine/gui/screen_element.h"
#include "engine/scene/scene.h"

namespace zul {
namespace {

constexpr float kHoverBrightness = 1.15f;
// A button with no pressed picture sinks by this share of its height, and darkens.
constexpr float kPressedSinking = 0.05f;
constexpr float kPressedBrightness = 0.85f;

Rect inset(const Rect& rect, Vec2 by) {
  return {rect.x + by.x, rect.y + by.y, rect.width - 2 * by.x, rect.height - 2 * by.y};
}

// The scarcer side decides: 200 by 50 at an aspect of 2 becomes 100 by 50, with 50 left free on
// either side.
Rect withAspect(const Rect& rect, float aspect) {
  const float height = std::min(rect.height, rect.width / aspect);
  return inset(rect, Vec2(rect.width - height * aspect, rect.height - height) / 2.0f);
}

// The edges of the three slices along one axis.
std::array<float, 4> slices(float start, float length, float rim) {
  return {start, start + rim, start + length - rim, start + length};
}

}  // namespace

Rect overlap(const Rect& a, const Rect& b) {
  const Vec2 from(std::max(a.x, b.x), std::max(a.y, b.y));
  const Vec2 to(std::min(a.x + a.width, b.x + b.width), std::min(a.y + a.height, b.y + b.height));
  // Both sizes become 0 even when the rectangles miss each other along one axis only, so callers
  // need to check just the width.
  if (to.x <= from.x || to.y <= from.y) return {from.x, from.y, 0, 0};
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

void Painter::begin(const Scene& scene, Vec2 screenSize) {
  screenSize_ = screenSize;
  clip = {0, 0, screenSize.x, screenSize.y};
  if (!font_) return;
  font_->makeRoom();
  list_.backdrop.clear();
  list_.overlay.clear();
  addScreenElements(scene);
}

void Painter::addScreenElements(const Scene& scene) {
  std::vector<const ScreenElement*> elements;
  const auto gather = [&](const ScreenElement& element) { elements.push_back(&element); };
  scene.forEachRunning<ScreenPicture>(gather);
  scene.forEachRunning<ScreenText>(gather);
  std::ranges::sort(elements, {}, [](const ScreenElement* element) {
    return std::pair(element->object().position().z, element->order());
  });

  for (const ScreenElement* element : elements) {
    Rect rect = element->screenRect();
    // From y up to y down: on a screen 640 high, a rectangle 50 high at y 10 lands at 580.
    rect.y = screenSize_.y - rect.y - rect.height;
    // 0.5 becomes 1. Only alpha is capped, so the other channels may go above 1.
    Colour colour = element->colour * 2.0f;
    colour.a = std::min(colour.a, 1.0f);
    if (colour.a <= 0) continue;
    std::vector<Quad>& quads = element->backdrop ? list_.backdrop : list_.overlay;
    if (const auto* text = dynamic_cast<const ScreenText*>(element)) {
      TextLayout(font_, text->text, text->fontSize, std::numeric_limits<float>::max())
          .addQuads(rect, {colour, {0, 0, 0, colour.a}, text->alignment}, quads);
    } else if (const Texture* picture = static_cast<const ScreenPicture*>(element)->picture) {
      quads.push_back({.rect = rect, .colour = colour, .picture = picture});
    }
  }
}

// Cuts the uv along with the rectangle: when the right half of a quad lies outside the clip, the
// left half of its picture remains, not the whole picture squeezed.
void Painter::add(Quad quad) {
  const Rect shown = overlap(quad.rect, clip);
  // Also drops quads of no width or height, by which the next line would divide.
  if (shown.width <= 0) return;
  const Vec2 uvPerPixel(quad.uv.width / quad.rect.width, quad.uv.height / quad.rect.height);
  quad.uv = {quad.uv.x + (shown.x - quad.rect.x) * uvPerPixel.x, quad.uv.y + (shown.y - quad.rect.y) * uvPerPixel.y,
             shown.width * uvPerPixel.x, shown.height * uvPerPixel.y};
  quad.rect = shown;
  list_.overlay.push_back(quad);
}

void Painter::picture(const Rect& rect, const Style& style, bool pressed, bool hovered) {
  const Texture* shown = pressed && style.pressedPicture ? style.pressedPicture : style.picture;
  if (!font_ || !shown) return;
  Rect area = style.aspect > 0 ? withAspect(rect, style.aspect) : rect;
  float brightness = hovered && !pressed ? kHoverBrightness : 1;
  if (pressed && !style.pressedPicture) {
    // A button 100 high loses 5 pixels on each side.
    area = inset(area, Vec2(area.height * kPressedSinking));
    brightness = kPressedBrightness;
  }
  const Colour colour = style.tint * Colour(Vec3(brightness), 1);

  // Half the area at most, or the slices of a small control would cross.
  const float rim = std::min({style.border * scale(), area.width / 2, area.height / 2});
  const auto x = slices(area.x, area.width, rim);
  const auto y = slices(area.y, area.height, rim);
  const auto u = slices(0, 1, style.slice.x);
  const auto v = slices(0, 1, style.slice.y);
  // With no border the outer eight have no size, and add() drops them.
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      add({.rect = {x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]},
           .uv = {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]},
           .colour = colour,
           .picture = shown});
    }
  }
}

void Painter::text(const Rect& rect, std::string_view text, const Style& style, bool withCaret) {
  // Empty text with a caret goes on, as its layout still has one empty line to put the caret on.
  if (!font_ || (text.empty() && !withCaret) || overlap(rect, clip).width <= 0) return;
  const Rect area = inset(rect, style.padding * scale());
  const TextLayout layout = TextLayout::fitted(font_, text, fontSize(style), {area.width, area.height});
  glyphs_.clear();
  layout.addQuads(area, style.text, glyphs_);
  for (const Quad& glyph : glyphs_) add(glyph);
  if (withCaret) add({.rect = layout.caret(area, style.text.alignment), .colour = style.text.colour});
}

int Painter::fontSize(const Style& style) const {
  return style.fontSize > 0 ? style.fontSize : static_cast<int>(style.defaultFontSize * scale());
}

// Must agree with text() on font size and padding, or the text would be shrunk to fit. One line at
// 32 pixels without padding is 32 * 1.12 = 35.84 high, which gives 37.
float Painter::heightFor(std::string_view text, const Style& style, float width) const {
  const Vec2 padding = 2 * scale() * style.padding;
  // The spare pixel keeps rounding from making the text shrink.
  return std::ceil(TextLayout(font_, text, fontSize(style), width - padding.x).extent().y + padding.y) + 1;
}

}  // namespace zul
