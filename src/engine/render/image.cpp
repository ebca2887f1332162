/*
 * Converts between encoded pictures and rows of RGBA bytes, paints images from a function and
 * scales them down. Loading a file reads it whole and hands it to the decoder, so files and
 * downloaded bytes meet the same checks. Scaling first works out weights for each axis on its own,
 * then applies them across and down. No state is kept between calls.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zul {
namespace {

constexpr size_t kMostEncodedBytes = 8 << 20;

// Where `to` cells lie over `from` cells of the same total length: for each of them, the first cell under it, and how
// much of it that cell and each one after it make up.
struct Coverage {
  std::vector<int> first;
  std::vector<std::vector<float>> shares;
};

// Shrinking 5 cells to 2 gives a step of 2.5. Cell 0 spans 0 to 2.5, so it starts at 0 with shares
// 0.4, 0.4 and 0.2; cell 1 starts at 2 with 0.2, 0.4 and 0.4. The shares of a cell add up to 1, so
// brightness is kept.
Coverage coverage(int from, int to) {
  Coverage result;
  const double step = static_cast<double>(from) / to;
  for (int cell = 0; cell < to; ++cell) {
    const double start = cell * step;
    const double end = (cell + 1) * step;
    const int first = static_cast<int>(start);
    std::vector<float>& shares = result.shares.emplace_back();
    // The check against `from` matters when rounding puts the last `end` slightly past the final
    // cell, which would add a cell that does not exist.
    for (int source = first; source < from && source < end; ++source) {
      shares.push_back(
          static_cast<float>((std::min<double>(source + 1, end) - std::max<double>(source, start)) / step));
    }
    result.first.push_back(first);
  }
  return result;
}

}  // namespace

// The coordinates index the bytes directly, so both must lie inside the image.
Colour Image::at(int x, int y) const {
  const std::uint8_t* pixel = &bytes[size_t{4} * (y * width + x)];
  return Colour(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

void Image::set(int x, int y, Colour colour) {
  // The added half turns the cast's truncation into rounding: 0.5 becomes 128, and 1 becomes
  // 255.5, which still fits a byte as 255.
  const Colour scaled = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
  for (int i = 0; i < 4; ++i) bytes[size_t{4} * (y * width + x) + i] = static_cast<std::uint8_t>(scaled[i]);
}

Image paintImage(int width, int height, const std::function<Colour(Vec2)>& colourAt) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.set(x, y, colourAt((Vec2(x, y) + 0.5f) / Vec2(width, height)));
  }
  return image;
}

Image shrunk(const Image& image, int width, int height) {
  const Coverage across = coverage(image.width, width);
  const Coverage down = coverage(image.height, height);
  // Each row of the result adds up the rows that it covers, each narrowed first.
  std::vector<float> narrow(size_t{4} * width);
  std::vector<float> sum(narrow.size());
  Image result(width, height);
  for (int y = 0; y < height; ++y) {
    std::ranges::fill(sum, 0.0f);
    const std::vector<float>& rowShares = down.shares[y];
    for (size_t row = 0; row < rowShares.size(); ++row) {
      std::ranges::fill(narrow, 0.0f);
      // `first` is the topmost source row under this result row, and `row` counts on from there.
      const std::uint8_t* source = &image.bytes[size_t{4} * (down.first[y] + row) * image.width];
      for (int x = 0; x < width; ++x) {
        const std::vector<float>& shares = across.shares[x];
        for (size_t i = 0; i < shares.size(); ++i) {
          const std::uint8_t* in = source + size_t{4} * (across.first[x] + i);
          for (size_t channel = 0; channel < 4; ++channel) narrow[4 * x + channel] += shares[i] * in[channel];
        }
      }
      for (size_t i = 0; i < sum.size(); ++i) sum[i] += rowShares[row] * narrow[i];
    }
    std::uint8_t* out = &result.bytes[size_t{4} * y * width];
    // The sums are already in byte units, as the weights add up to 1. The clamp absorbs small
    // float errors before the cast.
    for (size_t i = 0; i < sum.size(); ++i) out[i] = static_cast<std::uint8_t>(std::clamp(sum[i] + 0.5f, 0.0f, 255.0f));
  }
  return result;
}

std::optional<Image> decodeImage(std::string_view encoded) {
  // The decoding library reads other formats too, so the leading bytes are compared first to let
  // only PNG and JPEG reach it.
  const bool knownFormat = encoded.starts_with("\x89PNG") || encoded.starts_with("\xff\xd8\xff");
  if (!knownFormat || encoded.size() > kMostEncodedBytes) return {};
  const auto* data = reinterpret_cast<const stbi_uc*>(encoded.data());
  const int length = static_cast<int>(encoded.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  // This reads only the header, so an image with overlong sides is refused before memory for its
  // pixels is allocated.
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return {};
  if (std::max(width, height) > Image::kLongestSide) return {};
  // The final 4 asks for RGBA whatever the file holds, which makes the buffer exactly as long as
  // `image.bytes`.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (!pixels) return {};
  Image image(width, height);
  std::copy_n(pixels, image.bytes.size(), image.bytes.begin());
  stbi_image_free(pixels);
  return image;
}

std::optional<Image> loadImage(const std::filesystem::path& file) {
  std::ostringstream content;
  // A file that cannot be opened leaves `content` empty, and the decoder then refuses it for lack
  // of a known signature.
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return decodeImage(content.view());
}

std::string encodePng(const Image& image) {
  std::string encoded;
  const auto append = [](void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
  };
  stbi_write_png_to_func(append, &encoded, image.width, image.height, 4, image.bytes.data(), 0);
  return encoded;
}

bool savePng(const Image& image, const std::filesystem::path& file) {
  std::error_code ignored;
  // An error here needs no handling of its own: without the folder the file cannot be opened, and
  // the stream's state makes the result false.
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary);
  return (out << encodePng(image)).flush().good();
}

}  // namespace zul
