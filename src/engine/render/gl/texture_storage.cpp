/*
 * Picks the smallest suitable layout for a picture and converts its pixels to it. storageFor looks
 * at the pixels and returns one row of a fixed table; packPixels then follows that row's kind, so
 * the bytes match the formats handed to OpenGL with them. Both take images of four bytes per
 * pixel.
 */
#include "engine/render/gl/texture_storage.h"

#include <algorithm>
#include <cstring>

#include "engine/render/block_compression.h"

namespace zul {
namespace {

// From the extension that defines it.
constexpr GLenum kCompressedRgbBlocks = 0x83F0;

// Looked up by kind, so the rows must stand in the order of the enum.
constexpr std::array<TextureStorage, 5> kStorages = {{
    {TextureStorage::Colour, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA}},
    {TextureStorage::OpaqueColour, GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, {GL_RED, GL_GREEN, GL_BLUE, GL_ONE}},
    {TextureStorage::Grey, GL_R8, GL_RED, GL_UNSIGNED_BYTE, {GL_RED, GL_RED, GL_RED, GL_ONE}},
    {TextureStorage::SeeThroughGrey, GL_RG8, GL_RG, GL_UNSIGNED_BYTE, {GL_RED, GL_RED, GL_RED, GL_GREEN}},
    {TextureStorage::OpaqueBlocks, kCompressedRgbBlocks, GL_RGB, GL_UNSIGNED_BYTE, {GL_RED, GL_GREEN, GL_BLUE, GL_ONE}},
}};

// A 4x4 ordered dither, in sixteenths of a step.
constexpr std::array<unsigned, 16> kThresholds = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

// `value` of 0..255 as one of `steps` + 1 levels, rounded up from `threshold` on.
unsigned reduced(unsigned value, unsigned steps, unsigned threshold) {
  // Rounds down after adding between 1/32 and 31/32 of a level. With 31 steps, 128 lies at 15.56:
  // thresholds 0 to 6 give 15 and 7 to 15 give 16, which averages out close to it. 0 and 255 stay
  // exact at every threshold.
  return std::min((value * steps * 32 + 255 * (2 * threshold + 1)) / (255 * 32), steps);
}

void addOpaqueColour(const std::uint8_t* pixel, unsigned threshold, std::vector<std::uint8_t>& packed) {
  const auto bits =
      static_cast<std::uint16_t>(reduced(pixel[0], 31, threshold) << 11 | reduced(pixel[1], 63, threshold) << 5 |
                                 reduced(pixel[2], 31, threshold));
  std::array<std::uint8_t, 2> bytes{};
  // Copied in the machine's own byte order, which is how OpenGL reads a packed short.
  std::memcpy(bytes.data(), &bits, bytes.size());
  packed.insert(packed.end(), bytes.begin(), bytes.end());
}

}  // namespace

TextureStorage storageFor(const Image& image, bool shaded, bool blocks) {
  bool grey = true;
  bool opaque = true;
  for (size_t i = 0; i < image.bytes.size(); i += 4) {
    grey = grey && image.bytes[i] == image.bytes[i + 1] && image.bytes[i] == image.bytes[i + 2];
    opaque = opaque && image.bytes[i + 3] == 255;
  }
  // Grey goes first, even for shaded pictures, as it loses nothing. An image without pixels also
  // ends up here.
  if (grey) return kStorages[opaque ? TextureStorage::Grey : TextureStorage::SeeThroughGrey];
  if (!opaque || !shaded) return kStorages[TextureStorage::Colour];
  return kStorages[blocks ? TextureStorage::OpaqueBlocks : TextureStorage::OpaqueColour];
}

std::vector<std::uint8_t> packPixels(const Image& image, const TextureStorage& storage) {
  if (storage.kind == TextureStorage::Colour) return image.bytes;
  if (storage.kind == TextureStorage::OpaqueBlocks) return compressBlocks(image);
  std::vector<std::uint8_t> packed;
  // Two bytes of every four are the most that the remaining kinds need.
  packed.reserve(image.bytes.size() / 2);
  const std::uint8_t* pixel = image.bytes.data();
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x, pixel += 4) {
      switch (storage.kind) {
        case TextureStorage::OpaqueColour:
          // The pattern repeats every four pixels both ways: x 5, y 2 takes entry 9.
          addOpaqueColour(pixel, kThresholds[y % 4 * 4 + x % 4], packed);
          break;
        case TextureStorage::Grey:
          packed.push_back(pixel[0]);
          break;
        case TextureStorage::SeeThroughGrey:
          packed.insert(packed.end(), {pixel[0], pixel[3]});
          break;
        case TextureStorage::Colour:
        case TextureStorage::OpaqueBlocks:
          break;
      }
    }
  }
  return packed;
}

}  // namespace zul
