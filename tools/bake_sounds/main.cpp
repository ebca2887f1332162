// Synthesises every sound into a WAV file in the given folder. The build runs it.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "content/sounds/synth/recipes.h"
#include "content/sounds/synth/track.h"

namespace {

using namespace zul::synth;

// Composes one recipe and writes it as 16-bit WAV. A stream that fails to open or write stays
// failed, so the one check at the end covers every step.
bool bake(const Recipe& recipe, const std::filesystem::path& folder) {
  Track track(recipe.length, recipe.loops);
  recipe.compose(track);
  const std::vector<std::int16_t> samples = track.master(recipe.loudness, recipe.stereo);

  std::ofstream file(folder / (std::string(recipe.name) + ".wav"), std::ios::binary);
  // Writes the lowest byte first, as WAV asks: 16 in four bytes is 16, 0, 0, 0.
  const auto number = [&](size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> (8 * i)));
  };
  const size_t channels = recipe.stereo ? 2 : 1;
  file << "RIFF";
  // The size leaves out the first 8 of the 44 header bytes: 1000 samples give 2036. Samples are
  // counted over all channels.
  number(36 + 2 * samples.size(), 4);
  file << "WAVEfmt ";
  number(16, 4);  // size of the format
  number(1, 2);   // plain samples
  number(channels, 2);
  number(kSampleRate, 4);
  number(2 * channels * kSampleRate, 4);  // bytes a second
  number(2 * channels, 2);                // bytes a frame
  number(16, 2);                          // bits a sample
  file << "data";
  number(2 * samples.size(), 4);
  for (const std::int16_t sample : samples) number(static_cast<std::uint16_t>(sample), 2);
  return file.flush().good();
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 2) {
    std::fputs("usage: zul_bake_sounds FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = arguments[1];
  std::filesystem::create_directories(folder);
  // Stops at the first failure with exit code 1, so that the build notices; sounds written before
  // it remain.
  for (const Recipe& recipe : allRecipes()) {
    if (bake(recipe, folder)) continue;
    std::fprintf(stderr, "The sounds could not be written to %s\n", folder.c_str());
    return 1;
  }
}
