/*
 * Composes the sounds of the world, one function for each, and lists them in a table with their
 * length, loudness and flags. A composer lays its layers on the track it is given, and where it
 * wants a room it calls `reverberate` last, so that every layer is in it. Levels count only
 * against one another, since `Track::master` scales the whole mix.
 */
#include "content/sounds/synth/instruments.h"
#include "content/sounds/synth/recipes.h"

namespace zul::synth {
namespace {

void silverCoin(Track& track) {
  track.play(0, 0.06f, bell, "C6 G6");
}

void goldCoin(Track& track) {
  track.play(0, 0.05f, bell, "G5 C6 E6 A6+C6");
}

// Beeps that hurry up to the moment, 1.1 s in, when the mine is armed.
void mineArming(Track& track) {
  for (const float time : {0.0f, 0.3f, 0.53f, 0.7f, 0.83f, 0.93f, 1.01f}) {
    // The pitch climbs with the time, from 660 to about 993, while the gaps shrink from 0.3 to
    // 0.08 seconds.
    track.add(time, chip(660 + 330 * time, 0.055f), 0.7f);
  }
  track.add(1.1f, knock(420), 1.4f);
  track.add(1.1f, thump(240, 0.12f));
}

void blast(Track& track) {
  track.add(0, thump(130, 0.7f), 1.4f);
  track.add(0, noise({900, 110}, 0.7f, {1.2f, 0.005f, 4, 0.4f}));
  addBubbles(track, 0.2f, 0.9f, 20, {260, 700}, 0.16f);
  track.reverberate(0.25f, 1);
}

void chest(Track& track) {
  track.add(0, knock(330));
  // The creak ends at 0.47, so the harp, which starts at 0.42, takes over without a gap. The
  // flutter swings its level between half and one and a half.
  track.add(0.05f, flutter(vowel({70, 135}, {650, 950}, {1500, 2100}, {0.42f, 0.06f, 0, 0.1f}, {7, 0.08f}), {23, 0.5f}),
            0.3f);
  track.play(0.42f, 0.06f, harp, "D5 F#5 A5 D6 F#6", {0.4f});
  track.reverberate(0.2f, 0.7f);
}

// A wave rolls in under a warning horn.
void highTide(Track& track) {
  // Rises for 1.6 seconds and falls for the last 1.8 of its 3.6, which leaves 0.9 seconds of the
  // recipe's 4.5 for the echo.
  track.add(0, noise({140, 650}, 0.8f, {3.6f, 1.6f, 0, 1.8f}), 0.45f);
  track.play(0, 0.3f, horn, "D3+A3 - - Eb3+Bb3 - . D3+A3+D2 - - - - -", {0.4f});
  // These are the starts of the three horn chords, words 0, 3 and 6 at 0.3 seconds each. A change
  // to the score or its step must be made here too.
  for (const float time : {0.0f, 0.9f, 1.8f}) track.add(time, thump(120, 0.7f));
  track.reverberate(0.35f, 1.8f);
}

// The wave draws back and the sun comes out.
void lowTide(Track& track) {
  track.add(0, noise({1300, 280}, 0.8f, {2.4f, 0.5f, 0.6f, 1.4f}), 0.25f);
  track.play(0.1f, 0.11f, harp, "D4 F#4 A4 D5 E5 F#5 A5 - D6", {0.6f});
  track.play(0.3f, 1.7f, strings, "D4+A4+F#5", {0.16f});
  track.reverberate(0.35f, 1.6f);
}

void whaleSong(Track& track) {
  const Timbre throat{{1, 1}, {2, 0.45f}, {3, 0.22f}, {4, 0.08f}};
  track.add(0, tone({190, 400}, {1.4f, 0.5f, 0, 0.5f}, throat, {4.5f, 0.012f}), 1, -0.3f);
  // Starts while the first call is fading out, 0.25 seconds before its end.
  track.add(1.15f, tone({430, 210}, {2, 0.35f, 0.4f, 1}, throat, {5.5f, 0.02f}), 1, 0.2f);
  track.reverberate(0.6f, 2.6f);
}

void bubbleVent(Track& track) {
  addBubbles(track, 0, 2.3f, 42, {220, 620}, 1);
  track.add(0, noise({160, 320}, 1.5f, {2.6f, 0.8f, 0, 1.2f}), 0.15f);
  track.reverberate(0.35f, 1.2f);
}

void dolphins(Track& track) {
  // The `{{}}` is a timbre of one default partial, a pure sine; it is spelled out only to reach
  // the vibrato after it.
  track.add(0, tone({1000, 1900}, {0.3f, 0.06f, 0, 0.1f}, {{}}, {13, 0.05f}), 0.7f, 0.5f);
  track.add(0.36f, tone({2000, 1150}, {0.4f, 0.06f, 1, 0.2f}, {{}}, {11, 0.06f}), 0.6f, 0.4f);
  // At a depth of 1 the level swings between zero and double, which chops the tone into 17 pulses
  // a second.
  track.add(0.95f, flutter(tone({1250, 900}, {0.6f, 0.1f, 0, 0.2f}, {{1, 1}, {2, 0.3f}}), {17, 1}), 0.5f, -0.4f);
  track.add(1.65f, tone({900, 1700}, {0.3f, 0.06f, 0, 0.15f}, {{}}, {9, 0.04f}), 0.5f, -0.5f);
  track.reverberate(0.5f, 1.7f);
}

// Old timbers groan, and the ship's bell tolls.
void sunkenShip(Track& track) {
  track.add(0, flutter(vowel({52, 78}, {300, 480}, {700, 1000}, {1.5f, 0.5f, 0, 0.5f}, {3, 0.07f}), {13, 0.4f}), 0.5f,
            -0.4f);
  track.play(1.3f, 0.9f, bell, "G4+G3 G4+G3", {0.7f, 0.3f});
  track.reverberate(0.55f, 2.4f);
}

// Swells that overlap, with now and then a few bubbles.
void ambience(Track& track) {
  for (int swell = 0; swell < 8; ++swell) {
    const Glide centre = swell % 3 == 0 ? Glide(330, 150) : Glide(130, 260);
    // Swells of 6 seconds start every 2, so three sound at any moment. The last begins at 14 and
    // wraps to second 4, which holds only while the recipe is 16 seconds long. The number of the
    // swell is also its seed.
    track.add(2 * static_cast<float>(swell), noise(centre, 0.9f, {6, 2.8f, 0, 3}, swell), 1, swell % 2 ? 0.6f : -0.6f);
  }
  addBubbles(track, 1.5f, 1.2f, 6, {400, 700}, 0.7f);
  addBubbles(track, 7, 0.6f, 3, 850, 0.5f);
  addBubbles(track, 11, 1.8f, 8, {300, 560}, 0.7f);
  track.reverberate(0.4f, 1.5f);
}

}  // namespace

std::vector<Recipe> worldRecipes() {
  return {
      // name, length, loudness, composer, loops, stereo
      {"coinS", 0.55f, -20, silverCoin},
      {"coinG", 0.68f, -18, goldCoin},
      {"mineArming", 1.25f, -17, mineArming},
      {"blast", 1.5f, -12, blast},
      {"chest", 1.3f, -18, chest},
      {"soundHigh", 4.5f, -13, highTide, false, true},
      {"soundLow", 3.5f, -13, lowTide, false, true},
      {"soundBG1", 5, -14, whaleSong, false, true},
      {"soundBG2", 3.5f, -16, bubbleVent, false, true},
      {"soundBG3", 3.2f, -18, dolphins, false, true},
      {"soundBG4", 4.5f, -16, sunkenShip, false, true},
      {"ambience", 16, -29, ambience, true, true},
  };
}

}  // namespace zul::synth
