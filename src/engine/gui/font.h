#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace zul {

// The glyphs that have been drawn so far, packed in rows: one byte of coverage per pixel, top row first.
struct GlyphAtlas {
  static constexpr int kSide = 2048;

  std::vector<std::uint8_t> pixels;
  // Only this many rows hold anything, and they change whenever `version` does.
  int usedRows = 0;
  std::uint32_t version = 0;
};

struct Glyph {
  // Pixels from the pen's place on the baseline, y down. Empty for a blank.
  Rect box;
  Rect uv;
};

// A typeface that draws each glyph at the very size it is shown at, so text is sharp on any screen.
class Font {
 public:
  // Where the build puts the game's typeface, under the asset folder.
  static constexpr const char* kFile = "fonts/ComicNeue-Bold.otf";

  // Throws `std::runtime_error` when the file is not a font.
  explicit Font(const std::string& path);
  ~Font();

  // How far the pen moves on, as a fraction of the font size. A character that the font lacks counts as '?'.
  float advance(char32_t character);
  // `outline` fattens the glyph by that many pixels all round. While the atlas is full, new glyphs are blank.
  Glyph glyph(char32_t character, int size, float outline);

  const GlyphAtlas& atlas() const { return atlas_; }
  // Call between frames. Empties the atlas if it has filled up, and then says so: earlier quads are no longer valid.
  bool makeRoom();

 private:
  struct Face;

  Glyph draw(char32_t character, int size, float outline);
  Rect store(const std::uint8_t* coverage, int width, int height, int pitch);

  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  GlyphAtlas atlas_;
  glm::ivec2 cursor_{0};
  bool full_ = false;
};

}  // namespace zul
