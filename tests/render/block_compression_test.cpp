/*
 * Checks the block compressor by decoding its output in plain code and comparing it with the
 * source picture. Test pictures are painted from a function of the pixel position, compressed into
 * blocks of eight bytes for 4 by 4 pixels, and read back one pixel at a time; the largest error in
 * a channel must stay within each case's allowance. A last test checks when a texture is kept in
 * such blocks at all.
 */
#include "engine/render/block_compression.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/gl/texture_storage.h"

namespace zul {
namespace {

using Rgb = std::array<int, 3>;

// Channels must lie within 0 to 255, as the cast to a byte would wrap others. Alpha is fixed at
// 255, so these pictures are opaque.
Image picture(int width, int height, const std::function<Rgb(int, int)>& colour) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgb rgb = colour(x, y);
      std::uint8_t* pixel = &image.bytes[size_t{4} * (size_t(y) * width + x)];
      for (size_t i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>(rgb[i]);
      pixel[3] = 255;
    }
  }
  return image;
}

// Widens 5, 6 and 5 bits to 8 by repeating the top bits at the bottom, so that 0 stays 0 and 31
// becomes 255, where a bare shift would stop at 248.
Rgb expand(std::uint16_t bits) {
  const int red = bits >> 11;
  const int green = bits >> 5 & 63;
  const int blue = bits & 31;
  return {red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2};
}

// What the graphics card reads back at (x, y).
Rgb decoded(const std::vector<std::uint8_t>& blocks, int width, int x, int y) {
  // Blocks per row are rounded up: a width of 6 gives two, so pixel (5, 2) lies in the block at
  // byte 8.
  const size_t offset = size_t{8} * (size_t(y / 4) * ((width + 3) / 4) + size_t(x / 4));
  const auto word = [&](size_t at) { return std::uint32_t(blocks[at] | blocks[at + 1] << 8); };
  const std::uint32_t first = word(offset);
  const std::uint32_t second = word(offset + 2);
  const std::uint32_t choices = word(offset + 4) | word(offset + 6) << 16;
  const Rgb a = expand(static_cast<std::uint16_t>(first));
  const Rgb b = expand(static_cast<std::uint16_t>(second));
  // Two bits for each pixel, row by row from the lowest: (5, 2) is number 9 in its block, so its
  // bits start at 18.
  const std::uint32_t choice = choices >> (2 * ((y % 4) * 4 + x % 4)) & 3;
  Rgb colour{};
  for (size_t i = 0; i < 3; ++i) {
    // The order of the two ends selects the mode. With the first one greater, 90 and 30 give 70
    // and 50 between them; otherwise there is only the midpoint, and choice 3 is black.
    const int thirds[] = {a[i], b[i], first > second ? (2 * a[i] + b[i]) / 3 : (a[i] + b[i]) / 2,
                          first > second ? (a[i] + 2 * b[i]) / 3 : 0};
    colour[i] = thirds[choice];
  }
  return colour;
}

int worstError(const Image& image) {
  const std::vector<std::uint8_t> blocks = compressBlocks(image);
  EXPECT_EQ(blocks.size(), size_t{8} * ((image.width + 3) / 4) * ((image.height + 3) / 4));
  int worst = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb got = decoded(blocks, image.width, x, y);
      for (size_t i = 0; i < 3; ++i)
        worst = std::max(worst, std::abs(got[i] - image.bytes[4 * (y * image.width + x) + i]));
    }
  }
  return worst;
}

TEST(BlockCompression, KeepsFlatColoursEdgesAndGradientsClose) {
  struct Case {
    const char* what;
    Image image;
    // In steps of a channel. Even a flat colour needs some: as a stored end, blue 37 can only
    // become 33 or 41, each 4 off.
    int allowed;
  };
  const Case cases[] = {
      {"flat",
       picture(8, 8,
               [](int, int) {
                 return Rgb{132, 201, 37};
               }),
       4},
      {"two colours",
       picture(8, 8,
               [](int x, int) {
                 return x % 4 < 2 ? Rgb{20, 40, 200} : Rgb{250, 230, 10};
               }),
       4},
      {"a rising gradient",
       picture(8, 4,
               [](int x, int) {
                 return Rgb{40 + 8 * x, 60 + 6 * x, 90};
               }),
       10},
      // Red falls as green rises, so the ends lie on the box's other diagonal.
      {"red against green",
       picture(4, 4,
               [](int x, int y) {
                 // Seven shades 15 apart share four colours about 30 apart, so a shade between two
                 // of them is about 15 off.
                 return Rgb{230 - 15 * (x + y), 20 + 15 * (x + y), 128};
               }),
       16},
      // The blocks at the right and the bottom reach past the picture.
      {"a ragged edge",
       picture(6, 3,
               [](int x, int) {
                 return Rgb{x * 40, 100, 100};
               }),
       6},
  };
  for (const Case& each : cases) EXPECT_LE(worstError(each.image), each.allowed) << each.what;
}

TEST(BlockCompression, IsChosenOnlyForOpaquePaintingsWhereTheCardReadsIt) {
  Image opaque = picture(4, 4, [](int x, int) { return Rgb{x * 60, 10, 200}; });
  Image seeThrough = opaque;
  // The alpha of a single pixel, which is enough to rule the blocks out.
  seeThrough.bytes[3] = 100;
  EXPECT_EQ(storageFor(opaque, true, true).kind, TextureStorage::OpaqueBlocks);
  EXPECT_EQ(storageFor(opaque, true, false).kind, TextureStorage::OpaqueColour);
  EXPECT_EQ(storageFor(opaque, false, true).kind, TextureStorage::Colour);
  EXPECT_EQ(storageFor(seeThrough, true, true).kind, TextureStorage::Colour);
}

}  // namespace
}  // namespace zul
