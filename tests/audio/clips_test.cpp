/*
 * Loads the built WAV file of each recipe and measures its samples: length, peak, average, and
 * whether its ends would click. `BakedClip` does the loading, and the test applies different
 * checks to the ends of loops and of other clips.
 */
#include <SDL_audio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "content/sounds/synth/recipes.h"
#include "support/build_folder.h"

namespace zul {
namespace {

// The first channel of a baked clip, in -1..1.
struct BakedClip {
  explicit BakedClip(std::string_view name) {
    const std::string file = ZUL_BUILD_FOLDER "/assets/sounds/" + std::string(name) + ".wav";
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    // Leaves the clip empty with a length of 0, so the length check stops the test before it reads
    // any sample.
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) return;
    const std::span all(reinterpret_cast<const std::int16_t*>(bytes), size / 2);
    for (size_t i = 0; i < all.size(); i += format.channels) samples.push_back(all[i] / 32768.0);
    length = static_cast<double>(samples.size()) / format.freq;
    SDL_FreeWAV(bytes);
  }

  // How sharply the wave bends at a sample, counted round the loop. A click is a sharp bend.
  double bend(std::ptrdiff_t at) const {
    // Adding the size before the remainder makes -1 the last sample. Samples on a straight line
    // give a bend of 0, while 0, 1, 0 gives 2.
    const auto sample = [&](std::ptrdiff_t i) { return samples[(i + std::ssize(samples)) % std::ssize(samples)]; };
    return std::abs(sample(at - 1) - 2 * sample(at) + sample(at + 1));
  }

  std::vector<double> samples;
  double length = 0;
};

TEST(Clips, AreAudibleAndCleanFromEndToEnd) {
  for (const synth::Recipe& recipe : synth::allRecipes()) {
    SCOPED_TRACE(recipe.name);
    const BakedClip clip(recipe.name);
    ASSERT_NEAR(clip.length, recipe.length, 0.001);

    const auto [lowest, highest] = std::ranges::minmax(clip.samples);
    EXPECT_GT(std::max(-lowest, highest), 0.08);
    EXPECT_LT(std::max(-lowest, highest), 0.9);
    // The average must be near 0, so that the wave is not shifted to one side.
    EXPECT_NEAR(std::reduce(clip.samples.begin(), clip.samples.end()) / std::ssize(clip.samples), 0, 0.001);

    if (recipe.loops) {
      double usual = 0;
      // Takes the sharpest bend near both ends but leaves out the four samples round the seam, so
      // that a click there cannot raise the measure it is held against.
      for (int at = 2; at < 200; ++at) usual = std::max({usual, clip.bend(at), clip.bend(-1 - at)});
      EXPECT_LE(std::max(clip.bend(-1), clip.bend(0)), 1.5 * usual);
    } else {
      EXPECT_NEAR(clip.samples.front(), 0, 0.001);
      EXPECT_NEAR(clip.samples.back(), 0, 0.001);
    }
  }
}

}  // namespace
}  // namespace zul
