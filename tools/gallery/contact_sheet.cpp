/*
 * Collects captioned pictures and paints them into one PNG. Adding a build function stages and
 * photographs it in the studio at once, then stores the picture like one handed in ready-made.
 * Saving lays the stored cells out row by row, each with its caption beneath, and leaves them
 * unchanged.
 */
#include "gallery/contact_sheet.h"

#include "engine/core/text.h"
#include "engine/gui/font.h"
#include "engine/gui/text_layout.h"

namespace zul {
namespace {

constexpr int kGap = 4;
constexpr int kCaptionHeight = 22;
constexpr int kCaptionSize = 17;

// Does not clip, so the picture has to fit the page at this corner.
void paste(Image& page, const Image& picture, glm::ivec2 corner) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) page.set(corner.x + x, corner.y + y, picture.at(x, y));
  }
}

void write(Image& page, Font& font, const std::string& text, const Rect& area) {
  std::vector<Quad> glyphs;
  font.makeRoom();
  TextLayout::fitted(&font, text, kCaptionSize, {area.width, area.height}).addQuads(area, {}, glyphs);
  for (const Quad& glyph : glyphs) {
    // Turns texture coordinates into whole atlas pixels; rounding keeps a value just under a whole
    // number from landing one pixel short.
    const glm::ivec2 source = glm::round(Vec2(glyph.uv.x, glyph.uv.y) * static_cast<float>(GlyphAtlas::kSide));
    const glm::ivec2 size(glyph.rect.width, glyph.rect.height);
    for (int i = 0; i < size.x * size.y; ++i) {
      const glm::ivec2 step(i % size.x, i / size.x);
      const glm::ivec2 at = glm::ivec2(glyph.rect.x, glyph.rect.y) + step;
      // Keeps glyph edges out of the picture above and the neighbouring cells.
      if (!area.contains(at)) continue;
      const float cover = font.atlas().pixels[(source.y + step.y) * GlyphAtlas::kSide + source.x + step.x];
      // Blends towards white by the glyph's coverage: 0 keeps the page, 255 gives full white.
      page.set(at.x, at.y, glm::mix(page.at(at.x, at.y), Colour(1), cover / 255));
    }
  }
}

}  // namespace

void ContactSheet::add(const std::string& caption, const std::function<void(SceneObject&)>& build,
                       const Viewpoint& viewpoint) {
  // The shot has to come before the caption, which reads the triangle count from the window's
  // stats.
  studio.frame(studio.stage(build), viewpoint);
  Image picture = studio.shoot();
  // The water behind it is one triangle.
  add(caption + " (" + toText(studio.window->stats().triangles - 1) + ")", std::move(picture));
}

void ContactSheet::add(std::string caption, Image picture) {
  cells_.push_back({std::move(caption), std::move(picture)});
}

void ContactSheet::save() const {
  const Vec2 size = cellSize();
  const glm::ivec2 pitch = glm::ivec2(size) + glm::ivec2(kGap, kCaptionHeight);
  const int count = static_cast<int>(cells_.size());
  // Rounds up, so 7 cells in 3 columns take (7 + 2) / 3 = 3 rows.
  const int rows = (count + columns_ - 1) / columns_;
  Image page = paintImage(pitch.x * columns_ + kGap, pitch.y * rows + kGap, [](Vec2) { return rgb(0x0B2E4F); });
  for (int i = 0; i < count; ++i) {
    // With cells of 200 by 150 the pitch is 204 by 172, so cell 4 of 3 columns, at column 1 and
    // row 1, starts at (208, 176).
    const Vec2 corner = glm::ivec2(i % columns_, i / columns_) * pitch + kGap;
    paste(page, cells_[i].picture, corner);
    write(page, *studio.engine.devices().font, cells_[i].caption,
          {corner.x, corner.y + size.y, size.x, kCaptionHeight});
  }
  saveToGallery(page, name_);
}

void saveToGallery(const Image& picture, const std::string& name) {
  // Folds the ".." steps away in the text alone, so the printed path is short.
  const std::filesystem::path file = (assetFolder() / "../../gallery" / (name + ".png")).lexically_normal();
  if (!savePng(picture, file)) throw std::runtime_error("cannot write " + file.string());
  std::puts(file.c_str());
}

}  // namespace zul
