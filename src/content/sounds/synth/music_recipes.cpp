/*
 * Composes the three reward jingles and the two looping tunes. Notes are written as text with one
 * entry to a step: a name starts a note, `+` joins notes into a chord, `-` holds and `.` rests,
 * while `|` only marks a bar. The tunes are built bar by bar from the tables above them, and their
 * lengths in the recipes come from the same steps. `reverberate` works on what has been added so
 * far, so the order of calls decides which parts stay dry.
 */
#include "content/sounds/synth/instruments.h"
#include "content/sounds/synth/recipes.h"

namespace zul::synth {
namespace {

// Sixteen bars in F major, in eighth notes at 112 beats a minute.
constexpr float kCalypsoStep = 60.0f / 112 / 2;
// A bar must fill exactly eight steps. One entry too many or too few shifts the rest of the line
// against the other parts.
constexpr std::string_view kCalypsoMelody =
    "A4 - C5 F5 - C5 A4 C5 | D5 - - F5 - - D5 . | G4 - C5 E5 - C5 G4 Bb4 | A4 - - C5 - - . . | "
    "A4 - D5 F5 - D5 F5 G5 | A5 - - G5 - F5 D5 - | C5 - E5 G5 - E5 D5 E5 | F5 - - - . C5 D5 Eb5 | "
    "D5 - - F5 - - Bb5 - | A5 - - G5 - - E5 - | C5 - - E5 - - A5 - | G5 - - F5 - - D5 . | "
    "Bb4 D5 G5 Bb5 - A5 G5 - | A5 - F5 C5 - D5 F5 - | G5 - D5 Bb4 - D5 F5 - | E5 - - G5 - . C5 Bb4";
// Eight bars, or 64 steps; started at step 64, it ends with the tune at 128.
constexpr std::string_view kCalypsoDescant =
    ". F6 D6 . Bb5 D6 . . | . E6 C6 . G5 C6 . . | . E6 C6 . A5 C6 . . | . F6 D6 . A5 D6 . F6 | "
    "D6 - - - - - Bb5 - | C6 - - - - - A5 - | Bb5 - - - - - D6 - | C6 - - E6 - G6 . .";
constexpr std::string_view kCalypsoBass =
    "F2 - - A2 - - C3 - | Bb2 - - F2 - - Bb2 - | C3 - - G2 - - E2 - | F2 - - C3 - . F2 E2 | "
    "D2 - - F2 - - A2 - | Bb2 - - F2 - - D3 - | C3 - - G2 - - C3 - | F2 - - F2 - . G2 A2 | "
    "Bb2 - - F2 - - Bb2 - | C3 - - G2 - - C3 - | A2 - - E2 - - A2 - | D3 - - A2 - - F2 - | "
    "G2 - - D3 - - Bb2 - | C3 - - A2 - - F2 - | G2 - - Bb2 - - D3 - | C3 - - C3 - . G2 E2";
// One chord to a bar. The loop in `calypso` counts bars by these entries, so there must be
// sixteen.
constexpr const char* kCalypsoChords[] = {"A3+C4+F4",  "Bb3+D4+F4", "G3+C4+E4",  "A3+C4+F4", "A3+D4+F4", "Bb3+D4+F4",
                                          "Bb3+C4+E4", "A3+C4+F4",  "Bb3+D4+F4", "C4+E4+G4", "C4+E4+A4", "D4+F4+A4",
                                          "Bb3+D4+G4", "A3+C4+F4",  "Bb3+D4+G4", "Bb3+E4+G4"};

// Eight bars in E minor, in sixteenth notes at 104 beats a minute.
constexpr float kFunkStep = 60.0f / 104 / 4;
constexpr std::string_view kFunkMelody =
    "E5 - . G5 . . A5 - B5 - . A5 G5 - E5 . | . . G5 - A5 - . G5 E5 - D5 - E5 - . . | "
    "E5 - . G5 . . A5 - C#6 - . B5 A5 - G5 . | A5 - - . G5 . E5 . . . . . B4 . D5 . | "
    "E5 - . G5 . . A5 - B5 - . D6 B5 - A5 . | . . G5 - A5 - . G5 E5 - D5 - E5 - . . | "
    "G5 - . E5 . . C5 - E5 - G5 - C6 - B5 . | A5 - . F#5 . . D5 - F#5 - A5 - F#5 . D5 .";

// What accompanies one bar of the funk tune: a chord that is struck three times, and a bass line
// of sixteen steps.
struct FunkBar {
  std::string_view chord;
  std::string_view bass;
};
constexpr FunkBar kOnE{"G4+B4+D4", "E2 - . E3 . . E2 . G2 - A2 . B2 . D3 ."};
constexpr FunkBar kOnA{"G4+C#4+E4", "A2 - . A3 . . A2 . E2 - G2 . A2 . G2 ."};
constexpr FunkBar kOnC{"G4+C4+E4", "C3 - . C3 . . G2 . C3 - E3 . G2 . C3 ."};
constexpr FunkBar kOnD{"F#4+A4+D4", "D3 - . D3 . . A2 . D3 - B2 . A2 . F#2 ."};
// Eight bars, to match the melody's eight.
constexpr FunkBar kFunkBars[] = {kOnE, kOnE, kOnA, kOnA, kOnE, kOnE, kOnC, kOnD};

void rewardJingle(Track& track) {
  track.play(0, 0.11f, steelDrum, "C5 E5 G5 C6 - G5 C6+E6 - - - -", {0.7f});
  // A step here is three of the melody's, so the chords fall at 0, 0.33 and 0.66 seconds, the last
  // together with the melody's C6+E6.
  track.play(0, 0.33f, marimba, "C4+G4 E4+G4 C4+G4+C5", {0.4f});
  track.play(0.77f, 0.07f, bell, "G6 E6 G6 C7", {0.15f});
  addBubbles(track, 0.6f, 0.6f, 7, {600, 1300}, 0.15f);
  track.reverberate(0.25f, 1.1f);
}

void rewardFanfare(Track& track) {
  track.play(0, 0.115f, horn, "D4 . D4 D4 G4 - D4 G4 B4 - A4 D5 - - - - -");
  // Enters at 0.46, four steps of 0.115 in, with the melody's first G4. The second drum at 1.265
  // is step 11, where the melody reaches its last D5 and this part its chord.
  track.play(0.46f, 0.115f, horn, "B3 - - - G4 - F#4 G4+B4+G3 - - - - -", {0.45f});
  for (const float time : {0.46f, 1.265f}) track.add(time, thump(150, 0.45f), 1.3f);
  track.reverberate(0.3f, 1.3f);
}

void rewardChiptune(Track& track) {
  track.play(0, 0.06f, chip, "A4 D5 F#5 A5 . B4 E5 G#5 B5 . E6 B5 E6 . C#6 E6 A6 - - - - -");
  // Both lines have 22 entries, with their rests in the same places, so they pause together. At
  // 0.06 a step they take 1.32 of the recipe's 1.5 seconds.
  track.play(0, 0.06f, chip, "D3 - - - . E3 - - - . E3 - - . A3 - A2 - - - - -", {0.6f});
}

void calypso(Track& track) {
  constexpr float kStep = kCalypsoStep;
  track.play(0, kStep, steelDrum, kCalypsoMelody, {0.55f, 0.1f});
  // Bells answer in the melody's rests, and run above it in the second half.
  track.play(28 * kStep, kStep / 2, bell, "F6 . C6 . A5 C6 F6", {0.14f, 0.5f});
  track.play(64 * kStep, kStep, bell, kCalypsoDescant, {0.11f, 0.5f});
  float bar = 0;
  for (const char* chord : kCalypsoChords) {
    for (const float offbeat : {1.0f, 3.0f, 4.5f, 5.0f, 7.0f}) {
      // In bar 2, offbeat 3 is step 19, or 5.09 seconds. The extra stroke at 4.5 is a soft pickup
      // to the one at 5.
      track.play((8 * bar + offbeat) * kStep, kStep, marimba, chord, {offbeat == 4.5f ? 0.06f : 0.13f, -0.45f});
    }
    // A step as long as the bar makes the single chord last throughout it. The strings double in
    // level from bar 8, where the descant enters.
    track.play(8 * bar * kStep, 8 * kStep, strings, chord, {bar < 8 ? 0.03f : 0.06f, 0.25f});
    ++bar;
  }
  // Late in the fourth, eighth and last bars. The stream lasts 0.7 seconds, or 2.6 steps, so even
  // the last one's bubbles start before the loop ends at step 128.
  for (const float step : {29.0f, 61.0f, 125.0f}) addBubbles(track, step * kStep, 0.7f, 6, {450, 1000}, 0.14f);
  track.drum(kStep / 2, noise(5200, 1.5f, {0.08f, 0.012f, 40}), "x.Xxx.Xx", {0.08f, 0.5f});
  // The son clave rhythm: sixteen half steps, which make one bar.
  track.drum(kStep / 2, knock(1180), "X..X..X...X.X...", {0.08f, -0.6f});
  track.drum(kStep / 2, thump(350, 0.16f), "......x.....X.x.......x....xX.XX", {0.22f, 0.35f});
  track.reverberate(0.25f, 1.4f);
  // The low end stays dry, so that it stays clear.
  track.play(0, kStep, bass, kCalypsoBass, {0.42f});
  track.drum(kStep, thump(125, 0.2f), "X...x...", {0.4f});
}

void funk(Track& track) {
  // A sixteenth note, so bars are 16 steps here, against 8 in `calypso`. No part is given a pan,
  // as the recipe is not stereo.
  constexpr float kStep = kFunkStep;
  track.play(0, kStep, chip, kFunkMelody, {0.26f});
  float bar = 0;
  for (const FunkBar& part : kFunkBars) {
    for (const float stab : {2.0f, 7.0f, 10.0f})
      track.play((16 * bar + stab) * kStep, kStep, horn, part.chord, {0.09f});
    track.play(16 * bar * kStep, kStep, bass, part.bass, {0.5f});
    ++bar;
  }
  // The strong strokes at steps 4 and 12 are the second and fourth beats; the pattern is two bars
  // long.
  track.drum(kStep, noise(1700, 0.8f, {0.16f, 0.002f, 24}), "....X.......X.......X..x....X.xx", {0.32f});
  track.drum(kStep, noise(6500, 2, {0.05f, 0.002f, 70}), "X.x.X.xx", {0.1f});
  track.reverberate(0.1f, 0.5f);
  // Added after the reverberation, so the kick stays dry. The bass, unlike that of `calypso`, is
  // already in.
  track.drum(kStep, thump(150, 0.2f), "X.....x.X.x.....", {0.7f});
}

}  // namespace

// The tunes' lengths are bars times steps times the step, about 34.3 and 18.5 seconds, so that a
// loop starts again exactly on the beat. A change in the number of bars has to be made here too.
std::vector<Recipe> musicRecipes() {
  return {
      // name, length, loudness, composer, loops, stereo
      {"completeddefault", 2.2f, -14, rewardJingle},
      {"completedcastle", 2.4f, -14, rewardFanfare},
      {"completed8bittribute", 1.5f, -16, rewardChiptune},
      {"menuTune", 16 * 8 * kCalypsoStep, -17, calypso, true, true},
      {"boomBoxTune", 8 * 16 * kFunkStep, -15, funk, true},
  };
}

}  // namespace zul::synth
