#include "engine/render/block_compression.h"

#include <algorithm>
#include <array>

namespace zul {
namespace {

using Rgb = std::array<int, 3>;

std::uint16_t to565(const Rgb& colour) {
  return static_cast<std::uint16_t>((colour[0] * 31 + 127) / 255 << 11 | (colour[1] * 63 + 127) / 255 << 5 |
                                    (colour[2] * 31 + 127) / 255);
}

Rgb from565(std::uint16_t bits) {
  const int red = bits >> 11;
  const int green = bits >> 5 & 63;
  const int blue = bits & 31;
  return {red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2};
}

int distance(const Rgb& a, const Rgb& b) {
  int sum = 0;
  for (size_t i = 0; i < 3; ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return sum;
}

// The corners of the box around the block's colours, on the diagonal that follows how they vary together.
std::array<Rgb, 2> cornersOf(const std::array<Rgb, 16>& pixels) {
  Rgb low{255, 255, 255};
  Rgb high{0, 0, 0};
  Rgb mean{};
  for (const Rgb& pixel : pixels) {
    for (size_t i = 0; i < 3; ++i) {
      low[i] = std::min(low[i], pixel[i]);
      high[i] = std::max(high[i], pixel[i]);
      mean[i] += pixel[i];
    }
  }
  for (int& channel : mean) channel /= 16;
  // Red's range leads unless it is flat, in which case green's does.
  const size_t lead = high[0] - low[0] >= high[1] - low[1] ? 0 : 1;
  for (size_t i = 0; i < 3; ++i) {
    if (i == lead) continue;
    int together = 0;
    for (const Rgb& pixel : pixels) together += (pixel[lead] - mean[lead]) * (pixel[i] - mean[i]);
    if (together < 0) std::swap(low[i], high[i]);
  }
  return {high, low};
}

struct Block {
  std::uint16_t first;
  std::uint16_t second;
  std::uint32_t choices = 0;
  // Summed over the pixels, squared.
  int error = 0;
};

Block blockBetween(const Rgb& from, const Rgb& to, const std::array<Rgb, 16>& pixels) {
  Block block{to565(from), to565(to)};
  // The first colour must be the larger for four colours to be used; when they are equal, so is every pixel.
  if (block.first < block.second) std::swap(block.first, block.second);
  const Rgb a = from565(block.first);
  const Rgb b = from565(block.second);
  std::array<Rgb, 4> palette{a, b, a, b};
  for (size_t i = 0; i < 3; ++i) {
    palette[2][i] = (2 * a[i] + b[i]) / 3;
    palette[3][i] = (a[i] + 2 * b[i]) / 3;
  }
  for (size_t p = 0; p < pixels.size(); ++p) {
    std::uint32_t best = 0;
    for (std::uint32_t option = 1; option < 4 && block.first != block.second; ++option) {
      if (distance(pixels[p], palette[option]) < distance(pixels[p], palette[best])) best = option;
    }
    block.choices |= best << (2 * p);
    block.error += distance(pixels[p], palette[best]);
  }
  return block;
}

// The box's corners suit a block of two colours. Drawn in by a sixteenth, they suit a gradient better, since the
// colours between them then fall where most of its pixels are.
void addBlock(const std::array<Rgb, 16>& pixels, std::vector<std::uint8_t>& out) {
  const auto [high, low] = cornersOf(pixels);
  Rgb nearHigh = high;
  Rgb nearLow = low;
  for (size_t i = 0; i < 3; ++i) {
    const int inset = (high[i] - low[i]) / 16;
    nearHigh[i] -= inset;
    nearLow[i] += inset;
  }
  const Block corners = blockBetween(high, low, pixels);
  const Block inset = blockBetween(nearHigh, nearLow, pixels);
  const Block& block = inset.error < corners.error ? inset : corners;
  for (const std::uint32_t word : {std::uint32_t{block.first} | std::uint32_t{block.second} << 16, block.choices}) {
    for (int byte = 0; byte < 4; ++byte) out.push_back(static_cast<std::uint8_t>(word >> (8 * byte)));
  }
}

}  // namespace

std::vector<std::uint8_t> compressBlocks(const Image& image) {
  std::vector<std::uint8_t> out;
  out.reserve(size_t{8} * ((image.width + 3) / 4) * ((image.height + 3) / 4));
  for (int top = 0; top < image.height; top += 4) {
    for (int left = 0; left < image.width; left += 4) {
      std::array<Rgb, 16> pixels{};
      for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
          const int column = std::min(left + x, image.width - 1);
          const int row = std::min(top + y, image.height - 1);
          const std::uint8_t* pixel = &image.bytes[(size_t{4} * (size_t(row) * image.width + column))];
          pixels[y * 4 + x] = {pixel[0], pixel[1], pixel[2]};
        }
      }
      addBlock(pixels, out);
    }
  }
  return out;
}

}  // namespace zul
