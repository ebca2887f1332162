/*
 * Draws glyphs with FreeType when they are first asked for and keeps them in one atlas. A request
 * is looked up by character, size and outline; on a miss the shape is loaded, fattened if need be,
 * rendered and copied into the atlas. Running out of space only sets a flag, and `makeRoom` later
 * empties caches, pixels and cursor together, since cached glyphs point into those pixels.
 */
#include "engine/gui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <stdexcept>

namespace zul {
namespace {

// Larger text is a magnified glyph of this size, so that no one screen can fill the atlas.
constexpr int kLargestGlyph = 200;
// Keeps filtering from reaching into the next glyph.
constexpr int kGap = 2;
// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

}  // namespace

struct Font::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;

  // The stroker goes while its library still exists. Closing the library closes the face too.
  ~Face() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  bool load(char32_t character, FT_Int32 flags) const {
    // FreeType answers 0 for a character that the face lacks.
    const FT_UInt index = FT_Get_Char_Index(face, character);
    return FT_Load_Glyph(face, index ? index : FT_Get_Char_Index(face, '?'), flags) == 0;
  }
};

Font::Font(const std::string& path) : face_(std::make_unique<Face>()) {
  // Each call needs the handle made by the one before, and the first failure stops the chain.
  // `face_` is already built by then, so a throw still releases what was opened.
  if (FT_Init_FreeType(&face_->library) || FT_New_Face(face_->library, path.c_str(), 0, &face_->face) ||
      FT_Stroker_New(face_->library, &face_->stroker)) {
    throw std::runtime_error("cannot read the font " + path);
  }
  // Memory that is only reserved costs nothing, and most of the rows are never used.
  atlas_.pixels.reserve(size_t{GlyphAtlas::kSide} * GlyphAtlas::kSide);
}

Font::~Font() = default;

float Font::advance(char32_t character) {
  const auto [entry, isNew] = advances_.try_emplace(character, 0.0f);
  // Unscaled metrics are in font units, so the size last set for drawing has no effect: 600 units
  // of 1000 per em give 0.6. A failed load stays cached as 0.
  if (isNew && face_->load(character, FT_LOAD_NO_SCALE)) {
    entry->second = static_cast<float>(face_->face->glyph->advance.x) / static_cast<float>(face_->face->units_per_EM);
  }
  return entry->second;
}

Glyph Font::glyph(char32_t character, int size, float outline) {
  // Size 400 with an outline of 6 is drawn at 200 with an outline of 3, and its box is doubled on
  // return. `uv` stays as stored.
  const float magnified = std::max(1.0f, static_cast<float>(size) / kLargestGlyph);
  size = std::min(size, kLargestGlyph);
  outline /= magnified;

  // Character, size and outline share 64 bits. The size is at most 200 and fits its 16 bits; the
  // outline, in 64ths, must stay below 1024 pixels to fit its own. An outline of 1.5 is kept as
  // 96.
  const auto key = std::uint64_t{character} << 32 | std::uint64_t(size) << 16 | std::uint64_t(outline * kSubpixels);
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) entry->second = draw(character, size, outline);
  const Rect& box = entry->second.box;
  return {{box.x * magnified, box.y * magnified, box.width * magnified, box.height * magnified}, entry->second.uv};
}

Glyph Font::draw(char32_t character, int size, float outline) {
  FT_Glyph shape = nullptr;
  if (FT_Set_Pixel_Sizes(face_->face, 0, size) || !face_->load(character, FT_LOAD_TARGET_LIGHT) ||
      FT_Get_Glyph(face_->face->glyph, &shape)) {
    return {};
  }
  if (outline > 0) {
    FT_Stroker_Set(face_->stroker, static_cast<FT_Fixed>(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the shape with its outer border and frees the old one, so `shape` is still the one
    // thing to release.
    FT_Glyph_StrokeBorder(&shape, face_->stroker, /*inside=*/0, /*destroy=*/1);
  }
  Glyph drawn;
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
    const auto& result = *reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& bitmap = result.bitmap;
    drawn.uv = store(bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), bitmap.pitch);
    // FreeType measures `top` upwards from the baseline, so a top of 30 becomes a y of -30. Taking
    // the size from `uv` leaves the box empty when the atlas had no space.
    drawn.box = {static_cast<float>(result.left), static_cast<float>(-result.top), drawn.uv.width * GlyphAtlas::kSide,
                 drawn.uv.height * GlyphAtlas::kSide};
  }
  FT_Done_Glyph(shape);
  return drawn;
}

Rect Font::store(const std::uint8_t* coverage, int width, int height, int pitch) {
  if (width == 0 || height == 0) return {};
  // A new row starts below the tallest glyph so far. At x 2020 a glyph 30 wide would need 2052 of
  // 2048 pixels, so it wraps.
  if (cursor_.x + width + kGap > GlyphAtlas::kSide) cursor_ = {0, atlas_.usedRows};
  if (cursor_.y + height + kGap > GlyphAtlas::kSide) {
    full_ = true;
    return {};
  }
  atlas_.usedRows = std::max(atlas_.usedRows, cursor_.y + height + kGap);
  // Stays within the memory reserved by the constructor, so the pixels never move.
  atlas_.pixels.resize(size_t{GlyphAtlas::kSide} * atlas_.usedRows);
  for (std::ptrdiff_t row = 0; row < height; ++row) {
    // Copied row by row because `pitch`, the step between source rows, may be more than the width.
    std::copy_n(coverage + row * pitch, width, &atlas_.pixels[(cursor_.y + row) * GlyphAtlas::kSide + cursor_.x]);
  }
  const Vec4 uv = Vec4(cursor_, width, height) / static_cast<float>(GlyphAtlas::kSide);
  cursor_.x += width + kGap;
  ++atlas_.version;
  return {uv.x, uv.y, uv.z, uv.w};
}

bool Font::makeRoom() {
  if (!full_) return false;
  full_ = false;
  glyphs_.clear();
  advances_.clear();
  cursor_ = {0, 0};
  atlas_.pixels.clear();
  atlas_.usedRows = 0;
  // Counts on instead of starting over, so a version remembered from before differs from this one.
  ++atlas_.version;
  return true;
}

}  // namespace zul
