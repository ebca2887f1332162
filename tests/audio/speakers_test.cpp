#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "support/build_folder.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

// Has OpenAL record to "<stem>.wav" in place of a sound device, in stereo at 44.1 kHz.
void recordTo(const std::string& stem, const std::string& driver) {
  std::ofstream(stem + ".conf") << "[general]\nchannels=stereo\nsample-type=int16\nfrequency=44100\n[wave]\nfile="
                                << stem << ".wav\n";
  setenv("ALSOFT_CONF", (stem + ".conf").c_str(), 1);
  setenv("ALSOFT_DRIVERS", driver.c_str(), 1);
}

// Plays a loop on the listener's right until the recording that stands in for the sound device is loud, or for
// `frames` frames. Gives the summed levels on the left and on the right.
Vec2 record(const std::string& driver, int frames) {
  const std::string stem = fs::temp_directory_path() / ("zul-speakers-" + std::to_string(getpid()));
  recordTo(stem, driver);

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

// Long clips are read from their files as they play. This one is 3.5 s long, and loud only for its first 0.2 s.
bool loopsALongClip() {
  const fs::path folder = fs::temp_directory_path() / ("zul-long-clip-" + std::to_string(getpid()));
  fs::create_directories(folder);
  constexpr int kRate = 44100;
  std::vector<std::int16_t> samples(kRate * 7 / 2);
  for (int i = 0; i < kRate / 5; ++i) samples[i] = static_cast<std::int16_t>(i % 100 < 50 ? 12000 : -12000);
  const auto bytes = static_cast<std::uint32_t>(2 * samples.size());
  const std::uint32_t header[] = {0x46464952, 36 + bytes, 0x45564157, 0x20746d66, 16,   0x00010001,
                                  kRate,      2 * kRate,  0x00100002, 0x61746164, bytes};
  std::ofstream clipFile(folder / "long.wav", std::ios::binary);
  clipFile.write(reinterpret_cast<const char*>(header), sizeof header);
  clipFile.write(reinterpret_cast<const char*>(samples.data()), bytes);
  clipFile.close();

  const std::string stem = folder / "recording";
  recordTo(stem, "wave");
  const auto speakers = openSpeakers(folder);
  const Clip clip{"long", 3.5f};
  const Voice voice{.id = 1, .clip = &clip, .loops = true};
  // Loud again after the first time round, which the recording shows once it is 3.5 s long.
  bool loudAgain = false;
  for (int frame = 0; frame < 300 && !loudAgain; ++frame) {
    speakers->play({&voice, 1});
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    std::ifstream recording(stem + ".wav", std::ios::binary);
    recording.seekg(44 + 4 * (kRate * 34 / 10));
    for (std::int16_t pair[2]; !loudAgain && recording.read(reinterpret_cast<char*>(pair), sizeof pair);) {
      loudAgain = std::abs(pair[0]) > 3000;
    }
  }
  fs::remove_all(folder);
  return loudAgain;
}

TEST(SpeakersDeathTest, LoopALongClipReadFromItsFile) {
  EXPECT_EXIT(_exit(!loopsALongClip()), testing::ExitedWithCode(0), "");
}

// A game whose speakers find no device plays on as if it had one: clips start, run their length and end, and every
// frame comes straight back. A stall is cut short, and fails.
bool playsWithoutADevice() {
  const std::string stem = fs::temp_directory_path() / ("zul-no-device-" + std::to_string(getpid()));
  recordTo(stem, "none");
  Engine engine(Devices{.speakers = openSpeakers(ZUL_BUILD_FOLDER "/assets/sounds")});
  // Long enough to be read from its file as it plays.
  const Clip tune{"menuTune", 34};
  const Clip click{"buttonSound", 0.3f};
  AudioSource* music = nullptr;
  AudioSource* button = nullptr;
  engine.scene().build([&] {
    music = &engine.scene().add("Music").add<AudioSource>();
    button = &engine.scene().add("Button").add<AudioSource>();
  });
  music->clip = &tune;
  music->loops = true;
  music->play();
  button->clip = &click;

  using Clock = std::chrono::steady_clock;
  Clock::duration slowest{};
  int frames = 0;
  // Each click is over before the next.
  bool clickEnded = true;
  for (; frames < 120; ++frames) {
    if (frames % 30 == 0) {
      clickEnded = clickEnded && !button->isPlaying();
      button->play();
    }
    const auto start = Clock::now();
    engine.frame(1.0 / 60);
    slowest = std::max(slowest, Clock::now() - start);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const bool played = engine.audio().timesPlayed("menuTune") == 1 && music->isPlaying() &&
                      engine.audio().timesPlayed("buttonSound") == 4 && !button->isPlaying() && clickEnded;
  const bool recorded = fs::exists(stem + ".wav");
  fs::remove(stem + ".conf");
  return played && frames == 120 && slowest < std::chrono::milliseconds(100) && !recorded;
}

TEST(SpeakersDeathTest, StaySilentWithoutADevice) {
  EXPECT_EXIT(
      {
        alarm(30);
        _exit(record("none", 4) != Vec2());
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        alarm(30);
        _exit(!playsWithoutADevice());
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zul
