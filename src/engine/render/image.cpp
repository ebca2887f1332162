#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <sstream>

namespace zul {
namespace {

constexpr size_t kMostEncodedBytes = 8 << 20;

}  // namespace

Colour Image::at(int x, int y) const {
  const std::uint8_t* pixel = &bytes[size_t{4} * (y * width + x)];
  return Colour(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f;
}

void Image::set(int x, int y, Colour colour) {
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

std::optional<Image> decodeImage(std::string_view encoded) {
  const bool knownFormat = encoded.starts_with("\x89PNG") || encoded.starts_with("\xff\xd8\xff");
  if (!knownFormat || encoded.size() > kMostEncodedBytes) return {};
  const auto* data = reinterpret_cast<const stbi_uc*>(encoded.data());
  const int length = static_cast<int>(encoded.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return {};
  if (std::max(width, height) > Image::kLongestSide) return {};
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (!pixels) return {};
  Image image(width, height);
  std::copy_n(pixels, image.bytes.size(), image.bytes.begin());
  stbi_image_free(pixels);
  return image;
}

std::optional<Image> loadImage(const std::filesystem::path& file) {
  std::ostringstream content;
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
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary);
  return (out << encodePng(image)).flush().good();
}

}  // namespace zul
