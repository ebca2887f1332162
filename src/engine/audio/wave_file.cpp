/*
 * Reads 16-bit WAV files in pieces. `open` walks the chunks until it has the format and the place
 * of the samples, and `read` then seeks from that place on each call, so calls may come in any
 * order.
 */
#include "engine/audio/wave_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zul {
namespace {

constexpr std::uint16_t kPcm = 1;

// Puts bytes together with the lowest first, whatever the machine's own order: 0x10, 0x27 gives
// 0x2710, or 10000.
std::uint32_t little(const std::uint8_t* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

}  // namespace

std::optional<WaveFile> WaveFile::open(const std::filesystem::path& path) {
  WaveFile wave(std::ifstream(path, std::ios::binary));
  if (!wave.file_ || !wave.readHeader()) return std::nullopt;
  return wave;
}

bool WaveFile::readHeader() {
  std::array<std::uint8_t, 12> riff{};
  if (!file_.read(reinterpret_cast<char*>(riff.data()), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
      std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool formatSeen = false;
  // Chunks come as a name and a length; others than these two are skipped.
  for (std::array<std::uint8_t, 8> chunk{}; file_.read(reinterpret_cast<char*>(chunk.data()), chunk.size());) {
    const std::uint32_t length = little(chunk.data() + 4, 4);
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      std::array<std::uint8_t, 16> format{};
      if (length < format.size() || !file_.read(reinterpret_cast<char*>(format.data()), format.size())) return false;
      channels_ = static_cast<int>(little(format.data() + 2, 2));
      rate_ = static_cast<int>(little(format.data() + 4, 4));
      const bool usable = little(format.data(), 2) == kPcm && little(format.data() + 14, 2) == 16 &&
                          (channels_ == 1 || channels_ == 2) && rate_ > 0;
      if (!usable) return false;
      formatSeen = true;
      // The format may be longer than the 16 bytes read: a length of 18 skips 2 more, and an odd
      // length also skips its padding byte.
      file_.seekg(length - format.size() + length % 2, std::ios::cur);
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      if (!formatSeen) return false;
      start_ = file_.tellg();
      // Two bytes per sample: 400 bytes of stereo make 100 frames.
      frames_ = length / (2 * static_cast<size_t>(channels_));
      return true;
    } else {
      // Chunks are padded to an even length.
      file_.seekg(length + length % 2, std::ios::cur);
    }
  }
  return false;
}

size_t WaveFile::read(size_t first, std::span<std::int16_t> samples) {
  const auto perFrame = static_cast<size_t>(channels_);
  // The inner minimum keeps the unsigned subtraction from wrapping when `first` lies past the end.
  const size_t wanted = std::min(samples.size() / perFrame, frames_ - std::min(first, frames_));
  if (wanted == 0) return 0;
  // An earlier read that hit the end of the file leaves error flags set, which would make the seek
  // fail.
  file_.clear();
  file_.seekg(start_ + static_cast<std::streamoff>(first * perFrame * 2));
  file_.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(wanted * perFrame * 2));
  return static_cast<size_t>(file_.gcount()) / (perFrame * 2);
}

}  // namespace zul
