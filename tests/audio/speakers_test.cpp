#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/audio_output.h"
#include "support/build_folder.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

// Plays a loop on the listener's right until the recording that stands in for the sound device is loud, or for
// `frames` frames. Gives the summed levels on the left and on the right.
Vec2 record(const std::string& driver, int frames) {
  const std::string stem = fs::temp_directory_path() / ("zul-speakers-" + std::to_string(getpid()));
  std::ofstream(stem + ".conf") << "[general]\nchannels=stereo\nsample-type=int16\n[wave]\nfile=" << stem << ".wav\n";
  setenv("ALSOFT_CONF", (stem + ".conf").c_str(), 1);
  setenv("ALSOFT_DRIVERS", driver.c_str(), 1);

  const auto speakers = openSpeakers(ZUL_BUILD_FOLDER "/assets/sounds");
  const Clip clip{"boomBoxTune", 10};
  const Voice voice{.id = 1, .clip = &clip, .loops = true, .offset = kRight};
  Vec2 level;
  for (; frames > 0 && level.x + level.y < 1e7f; --frames) {
    speakers->play({&voice, 1});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream recording(stem + ".wav", std::ios::binary);
    level = {};
    for (std::int16_t pair[2]; recording.read(reinterpret_cast<char*>(pair), sizeof pair);) {
      level += glm::abs(Vec2(pair[0], pair[1]));
    }
  }
  fs::remove(stem + ".conf");
  fs::remove(stem + ".wav");
  return level;
}

// OpenAL chooses its driver once per process, so each case runs in a process of its own.
TEST(SpeakersDeathTest, PlayABakedClipFromTheRightSide) {
  const auto louderOnTheRight = [](Vec2 level) { return level.y > 5e6f && level.y > 2 * level.x; };
  EXPECT_EXIT(_exit(!louderOnTheRight(record("wave", 400))), testing::ExitedWithCode(0), "");
}

TEST(SpeakersDeathTest, StaySilentWithoutADevice) {
  EXPECT_EXIT(_exit(record("none", 4) != Vec2()), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zul
