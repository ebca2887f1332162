#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/image.h"

namespace zul {

// An opaque picture in blocks of 4x4 pixels, eight bytes each, as graphics cards read it directly: two colours of
// 16 bits, and for every pixel a choice among them and the two that lie a third and two thirds of the way between.
// Blocks run along rows; edge blocks repeat the last column or row. Alpha is ignored.
std::vector<std::uint8_t> compressBlocks(const Image& image);

}  // namespace zul
