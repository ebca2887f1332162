#pragma once

#include <GLES3/gl3.h>

#include <array>

#include "engine/render/image.h"

namespace zul {

// How a texture's pixels are kept on the graphics card: in as few bytes as show the same picture.
struct TextureStorage {
  enum Kind { Colour, OpaqueColour, Grey, SeeThroughGrey, OpaqueBlocks } kind;
  GLenum internalFormat;
  GLenum format;
  GLenum type;
  // Where red, green, blue and alpha are read from.
  std::array<GLint, 4> swizzle;
};

// Grey stays exact in one or two channels. A `shaded` picture without transparency, which only ever shows on models,
// keeps its colours to within the lowest bits, which are dithered; or where the card can read `blocks`, it is kept
// in those, at an eighth of the size. Any other may be shown pixel for pixel, unchanged.
TextureStorage storageFor(const Image& image, bool shaded, bool blocks);
// The pixels laid out as `storage` says, with nothing between rows.
std::vector<std::uint8_t> packPixels(const Image& image, const TextureStorage& storage);

}  // namespace zul
