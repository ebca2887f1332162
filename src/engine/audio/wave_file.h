#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>

namespace zul {

// The samples of a 16-bit PCM WAV file, read a piece at a time instead of all at once.
class WaveFile {
 public:
  // Nothing for a file that is missing, or is not 16-bit PCM.
  static std::optional<WaveFile> open(const std::filesystem::path& path);

  int channels() const { return channels_; }
  int rate() const { return rate_; }
  // A frame holds one sample for each channel.
  size_t frames() const { return frames_; }
  // Fills `samples` with whole frames from `first` on. Returns how many frames it read, fewer at the end.
  size_t read(size_t first, std::span<std::int16_t> samples);

 private:
  explicit WaveFile(std::ifstream file) : file_(std::move(file)) {}
  bool readHeader();

  std::ifstream file_;
  int channels_ = 0;
  int rate_ = 0;
  size_t frames_ = 0;
  std::streamoff start_ = 0;
};

}  // namespace zul
