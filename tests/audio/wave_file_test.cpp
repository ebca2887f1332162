/*
 * Writes small WAV files byte by byte, then checks what `WaveFile` reads from them and which it
 * refuses to open. `Header` describes a file and `write` builds it; the samples count up, so a
 * value read back tells which place it came from.
 */
#include "engine/audio/wave_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <numeric>
#include <vector>

namespace zul {
namespace {

namespace fs = std::filesystem;

// The defaults make a file that opens, so a case names only what it changes.
struct Header {
  std::uint16_t formatTag = 1;
  std::uint16_t channels = 1;
  std::uint16_t bits = 16;
  // Comes before the samples; an odd length is padded.
  std::string otherChunk;
  bool hasData = true;
};

// Lowest byte first, as WAV files have it: 44100, or 0xAC44, in four bytes gives 44 AC 00 00.
void put(std::string& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

// A file whose samples count up from 0.
fs::path write(const Header& header, int samples) {
  std::string body = "WAVEfmt ";
  // The length of the six fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
  put(body, 16, 4);
  put(body, header.formatTag, 2);
  put(body, header.channels, 2);
  put(body, 44100, 4);
  put(body, 44100 * header.channels * header.bits / 8, 4);
  put(body, header.channels * header.bits / 8, 2);
  put(body, header.bits, 2);
  if (!header.otherChunk.empty()) {
    body += "LIST";
    put(body, static_cast<std::uint32_t>(header.otherChunk.size()), 4);
    // The size above leaves out the padding: "odd" is declared as 3 bytes but takes up 4. A reader
    // that skips only 3 would miss the next chunk.
    body += header.otherChunk + std::string(header.otherChunk.size() % 2, '\0');
  }
  if (header.hasData) {
    body += "data";
    put(body, static_cast<std::uint32_t>(2 * samples), 4);
    for (int i = 0; i < samples; ++i) put(body, static_cast<std::uint32_t>(i), 2);
  }
  // The process number keeps test runs side by side apart. Within one process each file replaces
  // the last.
  const fs::path path = fs::temp_directory_path() / ("zul-wave-" + std::to_string(getpid()) + ".wav");
  std::string file = "RIFF";
  put(file, static_cast<std::uint32_t>(body.size()), 4);
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary) << file << body;
  return path;
}

TEST(WaveFile, ReadsWholeFramesFromAnyPlace) {
  struct Case {
    Header header;
    size_t first;
    size_t room;
    std::vector<std::int16_t> expected;
  };
  // `first` counts frames but `room` counts samples. In the stereo case, two frames skip samples 0
  // to 3, and room for five holds only two whole frames, 4 to 7. Starting at the end or beyond it
  // reads nothing.
  const Case cases[] = {
      {{.otherChunk = "odd"}, 3, 4, {3, 4, 5, 6}}, {{}, 97, 8, {97, 98, 99}}, {{}, 100, 8, {}}, {{}, 5000, 8, {}},
      {{.channels = 2}, 2, 5, {4, 5, 6, 7}},
  };
  for (const Case& each : cases) {
    const fs::path path = write(each.header, 100);
    std::optional<WaveFile> wave = WaveFile::open(path);
    ASSERT_TRUE(wave) << each.first;
    EXPECT_EQ(wave->frames(), 100u / each.header.channels);
    EXPECT_EQ(wave->channels(), each.header.channels);
    EXPECT_EQ(wave->rate(), 44100);
    // The files hold no -1, so a sample that is counted but never filled in would show.
    std::vector<std::int16_t> samples(each.room, -1);
    const size_t frames = wave->read(each.first, samples);
    samples.resize(frames * each.header.channels);
    EXPECT_EQ(samples, each.expected) << each.first;
    fs::remove(path);
  }
}

TEST(WaveFile, RefusesWhatItCannotStream) {
  // Each differs from a readable file in one respect only, so each refusal has a single cause.
  const Header refused[] = {{.formatTag = 3}, {.bits = 8}, {.channels = 6}, {.hasData = false}};
  for (const Header& header : refused) {
    const fs::path path = write(header, 100);
    EXPECT_FALSE(WaveFile::open(path)) << header.formatTag << " " << header.bits << " " << header.channels;
    fs::remove(path);
  }
  EXPECT_FALSE(WaveFile::open(fs::temp_directory_path() / "zul-no-such-clip.wav"));
}

}  // namespace
}  // namespace zul
