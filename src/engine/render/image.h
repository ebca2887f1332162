#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace zul {

// Pixels in rows from the top, four bytes each: red, green, blue and alpha, which is not multiplied in.
struct Image {
  static constexpr int kLongestSide = 2048;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  Image() = default;
  // All transparent.
  Image(int columns, int rows) : width(columns), height(rows), bytes(size_t{4} * columns * rows) {}

  Colour at(int x, int y) const;
  void set(int x, int y, Colour colour);
};

// Asks `colourAt` for the centre of each pixel, with (0, 0) at the top left and (1, 1) at the bottom right.
Image paintImage(int width, int height, const std::function<Colour(Vec2)>& colourAt);

// Each pixel the average of the part of `image` that it covers. Neither side may grow, nor reach 0.
Image shrunk(const Image& image, int width, int height);

// Safe for bytes from outside: nothing, unless they are a PNG or JPEG with no side above `Image::kLongestSide`.
std::optional<Image> decodeImage(std::string_view encoded);
std::optional<Image> loadImage(const std::filesystem::path& file);
std::string encodePng(const Image& image);
// Makes the file's folder if need be. False when it could not be written.
bool savePng(const Image& image, const std::filesystem::path& file);

}  // namespace zul
