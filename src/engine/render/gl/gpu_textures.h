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
  // A picture that is only ever drawn flat on the screen, where its size is known, is sent no larger than it is
  // shown there, give or take a step of a fourth of an octave, and sent again should it be shown larger.
  enum class Sizing { Whole, AsShownFlat };

  GpuTextures(std::filesystem::path assetFolder, Log log);

  // Null is plain white; a texture without pixels is transparent. One that is first drawn on a model is shaded there,
  // and need not be kept exactly, unless it was downloaded.
  void bind(TextureUnit unit, const Texture* texture, const QualityLevel& quality, bool onModel = false,
            Sizing sizing = Sizing::Whole);
  // The whole of `picture` would cover this many pixels where it is drawn flat this frame.
  void showFlat(const Texture* picture, Vec2 pixels);
  // Whether the shader takes two samples of `texture` along a slant itself: a tiled floor, at a level that keeps floors
  // sharp at a slant, where the driver would not.
  bool leavesSlantToShader(const Texture& texture, const QualityLevel& quality) const;
  // Returns how many times taller the atlas is than its texture, which holds no more rows than are in use.
  float bindGlyphs(const GlyphAtlas& atlas);
  // Frees the pictures from files and the tiled patterns. Those still in use are soon made again.
  void forgetScenery();
  // Frees the large pictures that have not been drawn since the last call. False when no texture came or went.
  bool forgetIdlePictures();
  // What the textures sent so far take on the card, their reduced copies included.
  struct Held {
    size_t bytes = 0;
    // Of those that `forgetScenery` leaves.
    int kept = 0;
    size_t keptBytes = 0;
  };
  Held held() const;

 private:
  struct Entry {
    GlTexture name;
    std::optional<unsigned> revision;
    const QualityLevel* filteredFor = nullptr;
    bool scenery = false;
    bool large = false;
    bool drawn = false;
    // Of the picture itself, once it has been read.
    glm::ivec2 picture{0};
    // The most that it has been seen to cover, in pixels; anything but flat on the screen needs all of it.
    Vec2 shown{0};
    // Of the picture's sides, as sent.
    float scale = 1;
    size_t bytes = 0;

    float wantedScale() const;
  };

  // Returns the number of pixels sent.
  int upload(const Texture& texture, bool onModel, Entry& entry) const;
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
