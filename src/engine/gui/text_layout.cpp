/*
 * Breaks text into lines and turns them into glyph quads. wrap() does the measuring: it stores
 * each line as a range of characters with its width, and starts afresh for each size that fitted()
 * tries. extent(), caret() and addQuads() only read the result, and the last two place lines
 * through corner(), so the caret lines up with the glyphs.
 */
#include "engine/gui/text_layout.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/gui/font.h"

namespace zul {
namespace {

// Fractions of the font size.
constexpr float kEstimatedAdvance = 0.5f;
constexpr float kBaseline = 0.87f;
constexpr float kOutline = 0.085f;
constexpr float kCaretWidth = 0.09f;

constexpr int kSmallestSize = 3;

}  // namespace

TextLayout::TextLayout(Font* font, std::string_view text, int size, float width)
    : font_(font), characters_(toCharacters(text)) {
  wrap(std::max(size, kSmallestSize), width);
}

// Sizes step down by 1 plus a 32nd: 64 goes to 61, 20 to 19. A word too wide for the room keeps it
// shrinking to half of `size`, where breaking it becomes acceptable. At the smallest size the text
// may still overflow.
TextLayout TextLayout::fitted(Font* font, std::string_view text, int size, Vec2 room) {
  TextLayout layout(font, text, size, room.x);
  // One endless word is better broken than shrunk to nothing.
  const auto fits = [&] { return layout.extent().y <= room.y && (!layout.brokeWord_ || layout.size_ * 2 <= size); };
  while (!fits() && layout.size_ > kSmallestSize) layout.wrap(layout.size_ - 1 - layout.size_ / 32, room.x);
  return layout;
}

float TextLayout::advance(char32_t character) const {
  if (character < ' ') return 0;
  return static_cast<float>(size_) * (font_ ? font_->advance(character) : kEstimatedAdvance);
}

// With 5 pixels for each character and a width of 22, "ab cde" overflows at "d": the line goes
// back to its blank and ends as "ab", and "cde" is measured anew on the next.
void TextLayout::wrap(int size, float width) {
  size_ = size;
  brokeWord_ = false;
  lines_.clear();
  Line line;
  // The line as far as its last blank.
  Line toBlank;
  const auto finish = [&](Line finished, size_t next) {
    lines_.push_back(finished);
    line = toBlank = {next, next, 0};
  };
  while (line.end < characters_.size()) {
    const char32_t character = characters_[line.end];
    // A line takes its first character however wide it is, or the loop would never move on.
    const bool overflows = line.end > line.begin && line.width + advance(character) > width;
    if (character == '\n' || (character == ' ' && overflows)) {
      finish(line, line.end + 1);
    } else if (overflows && toBlank.end > line.begin) {
      // The blank itself goes on neither line. One at the very start of a line does not count, as
      // breaking there would leave an empty line.
      finish(toBlank, toBlank.end + 1);
    } else if (overflows) {
      brokeWord_ = true;
      finish(line, line.end);
    } else {
      if (character == ' ') toBlank = line;
      line.width += advance(character);
      ++line.end;
    }
  }
  // Added even when empty, so that extent() and caret() have a line to read.
  lines_.push_back(line);
}

Vec2 TextLayout::extent() const {
  return {std::ranges::max(lines_, {}, &Line::width).width, static_cast<float>(lines_.size() * size_) * kLineHeight};
}

Vec2 TextLayout::corner(size_t line, const Rect& area, Vec2 alignment) const {
  const float lineHeight = static_cast<float>(size_) * kLineHeight;
  const Vec2 spare(area.width - lines_[line].width, area.height - static_cast<float>(lines_.size()) * lineHeight);
  return Vec2(area.x, area.y + static_cast<float>(line) * lineHeight) + spare * alignment;
}

Rect TextLayout::caret(const Rect& area, Vec2 alignment) const {
  const Vec2 start = corner(lines_.size() - 1, area, alignment);
  const auto size = static_cast<float>(size_);
  return {start.x + lines_.back().width + 1, start.y, std::max(1.0f, size * kCaretWidth), size * kLineHeight};
}

void TextLayout::addQuads(const Rect& area, const TextLook& look, std::vector<Quad>& quads) const {
  if (!font_) return;
  const auto addGlyphs = [&](Colour colour, float outline) {
    for (size_t line = 0; line < lines_.size(); ++line) {
      Vec2 pen = corner(line, area, look.alignment) + Vec2(0, static_cast<float>(size_) * kBaseline);
      // The pen keeps its fraction and only the glyph's box is rounded, so errors do not add up
      // along the line.
      for (size_t i = lines_[line].begin; i < lines_[line].end; pen.x += advance(characters_[i++])) {
        if (characters_[i] <= ' ') continue;
        // Whole pixels, or filtering would blur the glyph.
        Glyph glyph = font_->glyph(characters_[i], size_, outline);
        glyph.box.x += std::round(pen.x);
        glyph.box.y += std::round(pen.y);
        if (glyph.box.width > 0) quads.push_back({.rect = glyph.box, .uv = glyph.uv, .colour = colour, .glyph = true});
      }
    }
  };
  // The outlines of the whole text go in before its fill, or one letter's outline could cover its
  // neighbour.
  if (look.outline.a > 0) addGlyphs(look.outline, std::max(1.0f, static_cast<float>(size_) * kOutline));
  addGlyphs(look.colour, 0);
}

}  // namespace zul
