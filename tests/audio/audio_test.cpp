/*
 * Runs sources in a bare game without a sound device and checks which voices an output would be
 * given. `heard` hands the engine a `Recorder` for a single update and returns what arrived, while
 * `run` moves the game's time on in between.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include "content/sounds/sounds.h"
#include "support/bare_game.h"

namespace zul {
namespace {

struct Recorder : AudioOutput {
  // Copies the voices, since a span does not own them, and replaces those of an earlier update.
  void play(std::span<const Voice> voices) override { heard.assign(voices.begin(), voices.end()); }

  std::vector<Voice> heard;
};

class AudioTest : public testing::Test, public BareGame {
 protected:
  // The source keeps a pointer to `clip`, so the clip must outlive it, as the fixture's own clips
  // do.
  AudioSource& source(const Clip& clip, Vec3 position = {}) {
    return *make("Source", position, [&](SceneObject& object) {
              object.add<AudioSource>().clip = &clip;
            }).get<AudioSource>();
  }

  std::vector<Voice> heard() {
    Recorder recorder;
    engine.audio().update(engine.scene(), 0, &recorder);
    return recorder.heard;
  }

  // The second values are lengths in seconds, on which the times in the tests rest.
  const Clip blip{"blip", 1};
  const Clip tune{"tune", 10};
};

TEST_F(AudioTest, PausesResumesRestartsAndEndsWithoutAnOutput) {
  AudioSource& player = source(blip);
  player.play();
  run(0.6);
  player.pause();
  player.pause();
  // Paused time does not count: 0.6 s were played before, 0.3 s more make 0.9 of 1 s, and another
  // 0.2 s pass the end.
  run(5);
  EXPECT_FALSE(player.isPlaying());

  player.play();
  run(0.3);
  EXPECT_TRUE(player.isPlaying());
  run(0.2);
  EXPECT_FALSE(player.isPlaying());

  player.loops = true;
  player.play();
  run(2.5);
  // After 2.5 s a loop of 1 s is half way through its third round. The tolerance leaves room for
  // whole frames.
  EXPECT_NEAR(heard().at(0).time, 0.5, 0.05);
  player.play();
  ASSERT_EQ(heard().size(), 1);
  EXPECT_EQ(heard()[0].time, 0);
  player.stop();
  EXPECT_TRUE(heard().empty());
}

TEST_F(AudioTest, OneShotsOverlapAndFollowTheSourcesVolume) {
  AudioSource& player = source(tune);
  player.playOnce(&blip, 0.4f);
  player.playOnce(&blip);
  player.playOnce(nullptr);
  player.volume = 0.5f;
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(engine.audio().timesPlayed("blip"), 2);
  // The volume was set after both shots and still scales them: 1 × 0.5 and 0.4 × 0.5. The null
  // clip adds nothing.
  EXPECT_THAT(heard(), testing::ElementsAre(testing::Field(&Voice::gain, 0.5f), testing::Field(&Voice::gain, 0.2f)));
}

TEST_F(AudioTest, PositionalSoundsAreHeardFromTheListenerAndFade) {
  // Facing +x, so that +z lies to the left.
  make("Camera", {10, 0, 0}, [](SceneObject& camera) { camera.add<AudioListener>(); }).setRotation(turnAbout(kUp, 90));
  // Not in order of distance, so the result cannot just follow the order of playing: the source 5
  // away must come first, at full gain, and one of the three must be left out.
  for (const float distance : {25.0f, 5.0f, 46.0f}) {
    AudioSource& player = source(tune, {10, 0, distance});
    player.positional = true;
    player.play();
  }
  const std::vector<Voice> voices = heard();
  ASSERT_EQ(voices.size(), 2);
  EXPECT_NEAR(voices[0].offset.x, -5, 1e-3);
  EXPECT_EQ(voices[0].gain, 1);
  EXPECT_LT(voices[1].gain, 0.5f);
}

TEST_F(AudioTest, OnlyAClickOutlastsItsScene) {
  addSoundTemplates(engine);
  engine.addScene("Next", [](Scene&) {});
  source(tune).play();
  AudioSource& loop = source(blip);
  loop.loops = true;
  loop.play();
  engine.scene().create(*engine.templates().named("buttonSound"));
  engine.loadScene("Next");
  run(0.05);
  ASSERT_EQ(heard().size(), 1);
  EXPECT_EQ(heard()[0].clip->name, "buttonSound");

  const Ref<SceneObject> click = engine.scene().create(*engine.templates().named("buttonSoundBack"));
  run(1);
  // The object that carried the sound is gone too, so the reference to it tests false.
  EXPECT_FALSE(click);
  EXPECT_TRUE(heard().empty());
}

}  // namespace
}  // namespace zul
