#pragma once

#include <unordered_map>

#include "engine/gui/font.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/quality_level.h"
#include "engine/render/texture.h"

namespace zul {

// The textures on the graphics card, each sent there when it is first drawn. Their alpha is multiplied in, so that
// transparent pixels never bleed into their neighbours.
class GpuTextures {
 public:
  using Log = std::function<void(std::string_view)>;

  GpuTextures(std::filesystem::path assetFolder, Log log);

  // Null is plain white; a texture without pixels is transparent. One that is first drawn on a model is shaded there,
  // and need not be kept exactly, unless it was downloaded.
  void bind(TextureUnit unit, const Texture* texture, const QualityLevel& quality, bool onModel = false);
  // Returns how many times taller the atlas is than its texture, which holds no more rows than are in use.
  float bindGlyphs(const GlyphAtlas& atlas);
  // Frees the pictures from files and the tiled patterns. Those still in use are soon made again.
  void forgetScenery();
  // Frees the large pictures that have not been drawn since the last call. False when no texture came or went.
  bool forgetIdlePictures();

 private:
  struct Entry {
    GlTexture name;
    std::optional<unsigned> revision;
    const QualityLevel* filteredFor = nullptr;
    bool scenery = false;
    bool large = false;
    bool drawn = false;
  };

  // Returns the number of pixels.
  int upload(const Texture& texture, bool onModel) const;
  void setFilter(Sampling sampling, const QualityLevel& quality, TextureUnit unit) const;

  std::filesystem::path assetFolder_;
  Log log_;
  Texture white_;
  std::optional<GlTexture> glyphs_;
  int glyphRows_ = 0;
  std::optional<std::uint32_t> glyphVersion_;
  bool hasAnisotropy_;
  bool hasBlocks_;
  bool anyNew_ = false;
  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace zul
