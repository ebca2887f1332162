#include "engine/render/gl/gpu_textures.h"

#include <cmath>
#include <limits>

#include "engine/core/text.h"
#include "engine/render/gl/texture_storage.h"

namespace zul {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;
constexpr int kLargePicturePixels = 512 * 512;
// The glyphs' texture starts this tall, and doubles when the atlas outgrows it.
constexpr int kFewestGlyphRows = 128;
// Pictures are sent at a side of the whole times a power of 2 to the minus a fourth, this many at most.
constexpr int kStepsPerOctave = 4;
constexpr int kMostSteps = 16;

void multiplyAlphaIn(Image& image) {
  std::uint8_t* const end = image.bytes.data() + image.bytes.size();
  for (std::uint8_t* pixel = image.bytes.data(); pixel != end; pixel += 4) {
    const int alpha = pixel[3];
    if (alpha == 255) continue;
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * alpha + 127) / 255);
  }
}

// In place: a pixel is only written after the four that it covers have been read.
void halve(Image& image) {
  const size_t row = size_t{4} * image.width;
  const size_t right = image.width > 1 ? 4 : 0;
  const size_t below = image.height > 1 ? row : 0;
  image.width = std::max(image.width / 2, 1);
  image.height = std::max(image.height / 2, 1);
  std::uint8_t* out = image.bytes.data();
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* in = image.bytes.data() + row * 2 * y;
    for (int x = 0; x < image.width; ++x, in += 8) {
      for (size_t i = 0; i < 4; ++i) {
        *out++ = static_cast<std::uint8_t>((in[i] + in[i + right] + in[i + below] + in[i + right + below] + 2) / 4);
      }
    }
  }
  image.bytes.resize(size_t{4} * image.width * image.height);
}

bool driverHas(const char* extension) {
  return contains(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), extension);
}

// A driver that draws on the processor takes a slanted texture's extra samples in code of its own, which made a frame
// of the ordinary view there some thirty times as long, and the first one several minutes.
bool drawsOnTheProcessor() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer && (contains(renderer, "llvmpipe") || contains(renderer, "softpipe"));
}

// It is the tiled floors that are seen at a slant, and only reduced copies make them blur there.
bool isFloor(Sampling sampling) {
  return sampling.repeats && sampling.smooth && sampling.shrinks;
}

}  // namespace

GpuTextures::GpuTextures(std::filesystem::path assetFolder, Log log)
    : assetFolder_(std::move(assetFolder)),
      log_(std::move(log)),
      white_([] { return paintImage(1, 1, [](Vec2) { return Colour(1); }); }),
      hasAnisotropy_(driverHas("filter_anisotropic") && !drawsOnTheProcessor()),
      hasBlocks_(driverHas("texture_compression_s3tc")) {}

float GpuTextures::Entry::wantedScale() const {
  if (picture.x == 0) return 1;
  const float share = std::max(shown.x / static_cast<float>(picture.x), shown.y / static_cast<float>(picture.y));
  if (share >= 1) return 1;
  const int steps =
      share > 0 ? std::min(kMostSteps, static_cast<int>(std::floor(-kStepsPerOctave * std::log2(share)))) : kMostSteps;
  return std::exp2(-static_cast<float>(steps) / kStepsPerOctave);
}

void GpuTextures::showFlat(const Texture* picture, Vec2 pixels) {
  Vec2& shown = entries_[picture].shown;
  shown = glm::max(shown, pixels);
}

void GpuTextures::bind(TextureUnit unit, const Texture* texture, const QualityLevel& quality, bool onModel,
                       Sizing sizing) {
  if (!texture) texture = &white_;
  Entry& entry = entries_[texture];
  entry.drawn = true;
  if (sizing == Sizing::Whole) entry.shown = Vec2(std::numeric_limits<float>::infinity());
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, entry.name);
  if (entry.revision != texture->revision() || entry.wantedScale() > entry.scale) {
    entry.revision = texture->revision();
    const bool fromFile = !texture->pictureName().empty();
    anyNew_ = true;
    entry.scenery = fromFile || texture->sampling().repeats;
    entry.large = upload(*texture, onModel, entry) >= kLargePicturePixels && fromFile;
  }
  if (std::exchange(entry.filteredFor, &quality) != &quality) setFilter(texture->sampling(), quality, unit);
}

bool GpuTextures::leavesSlantToShader(const Texture& texture, const QualityLevel& quality) const {
  return !hasAnisotropy_ && quality.anisotropy > 1 && isFloor(texture.sampling());
}

float GpuTextures::bindGlyphs(const GlyphAtlas& atlas) {
  glActiveTexture(GL_TEXTURE0 + kPictureUnit);
  if (!glyphs_ || atlas.usedRows > glyphRows_) {
    while (glyphRows_ < std::max(atlas.usedRows, 1)) glyphRows_ = glyphRows_ ? 2 * glyphRows_ : kFewestGlyphRows;
    glyphs_.emplace();
    glyphVersion_.reset();
    glBindTexture(GL_TEXTURE_2D, *glyphs_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kSide, glyphRows_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Coverage in every channel is white with its alpha multiplied in.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  glBindTexture(GL_TEXTURE_2D, *glyphs_);
  if (std::exchange(glyphVersion_, atlas.version) != atlas.version) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::kSide, atlas.usedRows, GL_RED, GL_UNSIGNED_BYTE,
                    atlas.pixels.data());
  }
  return static_cast<float>(GlyphAtlas::kSide) / static_cast<float>(glyphRows_);
}

void GpuTextures::forgetScenery() {
  std::erase_if(entries_, [](const auto& each) { return each.second.scenery; });
}

bool GpuTextures::forgetIdlePictures() {
  const size_t idle = std::erase_if(entries_, [](const auto& each) { return each.second.large && !each.second.drawn; });
  for (auto& [texture, entry] : entries_) entry.drawn = false;
  return std::exchange(anyNew_, false) || idle > 0;
}

GpuTextures::Held GpuTextures::held() const {
  Held held;
  for (const auto& [texture, entry] : entries_) {
    held.bytes += entry.bytes;
    if (entry.scenery || entry.bytes == 0 || texture == &white_) continue;
    ++held.kept;
    held.keptBytes += entry.bytes;
  }
  return held;
}

int GpuTextures::upload(const Texture& texture, bool onModel, Entry& entry) const {
  std::optional<Image> image = texture.pixels(assetFolder_);
  if (!image) {
    if (!texture.pictureName().empty()) log_("The picture " + texture.pictureName() + " is missing");
    image.emplace(1, 1);
  }
  multiplyAlphaIn(*image);
  entry.picture = {image->width, image->height};
  entry.scale = entry.wantedScale();
  if (entry.scale < 1) {
    const glm::ivec2 sent = glm::max(glm::ivec2(glm::ceil(Vec2(entry.picture) * entry.scale)), 1);
    *image = shrunk(*image, sent.x, sent.y);
  }
  const int pixels = image->width * image->height;
  const bool shaded = texture.painted() || (onModel && !texture.downloaded());
  const TextureStorage storage = storageFor(*image, shaded, hasBlocks_);
  const GLenum swizzles[] = {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A};
  for (size_t i = 0; i < storage.swizzle.size(); ++i) glTexParameteri(GL_TEXTURE_2D, swizzles[i], storage.swizzle[i]);
  // Rows of one or two bytes a pixel need not fill whole words.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  entry.bytes = 0;
  // A software renderer would have to compile a shader to make the reduced copies, which delays the first frame.
  for (int level = 0;; ++level) {
    const std::vector<std::uint8_t> packed = packPixels(*image, storage);
    entry.bytes += packed.size();
    if (storage.kind == TextureStorage::OpaqueBlocks) {
      glCompressedTexImage2D(GL_TEXTURE_2D, level, storage.internalFormat, image->width, image->height, 0,
                             static_cast<GLsizei>(packed.size()), packed.data());
    } else {
      glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(storage.internalFormat), image->width, image->height, 0,
                   storage.format, storage.type, packed.data());
    }
    if (!texture.sampling().shrinks || image->width * image->height == 1) break;
    halve(*image);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  return pixels;
}

void GpuTextures::setFilter(Sampling sampling, const QualityLevel& quality, TextureUnit unit) const {
  const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  const GLint enlarged = sampling.smooth ? GL_LINEAR : GL_NEAREST;
  const GLint reduced = quality.blendsSizes ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.shrinks ? reduced : enlarged);
  // It is the tiled floors that are seen at a slant. Drivers smooth a blocky texture when this is on.
  if (hasAnisotropy_ && unit == kPictureUnit && sampling.repeats && sampling.smooth) {
    glTexParameterf(GL_TEXTURE_2D, kMaxAnisotropy, quality.anisotropy);
  }
}

}  // namespace zul
