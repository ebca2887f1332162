/*
 * Composes the sounds of blows, of handling and eating things, and of attacks. A composer lays
 * short signals over each other on a Track, at times in seconds, and the table at the end ties it
 * to the name under which the sound is looked up. The levels in a composer balance its layers
 * against each other, while the loudness in the table describes the finished sound.
 */
#include "content/sounds/synth/instruments.h"
#include "content/sounds/synth/recipes.h"

namespace zul::synth {
namespace {

// The thump slides from 260 to 104 and gives the weight; the knock, only a tenth of a second long,
// gives the hard start.
void bonk(Track& track) {
  track.add(0, thump(260, 0.22f));
  track.add(0, knock(480), 0.9f);
  addBubbles(track, 0.06f, 0.15f, 3, 700, 0.2f);
}

void slap(Track& track) {
  track.add(0, noise({1900, 600}, 1, {0.14f, 0.002f, 30}), 0.7f);
  track.add(0, thump(340, 0.2f));
  addBubbles(track, 0.06f, 0.15f, 4, 950, 0.2f);
}

// The tone rises while the thump under it falls, which makes the blow seem to spring back.
void boing(Track& track) {
  track.add(0, thump(200, 0.15f));
  track.add(0.01f, tone({230, 390}, {0.4f, 0.003f, 8}, {{1, 1}, {2, 0.5f}, {3, 0.3f, 6}}, {21, 0.14f}), 0.7f);
}

void clang(Track& track) {
  track.add(0, thump(230, 0.18f));
  // The upper partials are not whole multiples of the pitch, which is what makes it sound like
  // metal.
  track.add(0, tone({640, 590}, {0.36f, 0.001f, 12}, {{1, 1}, {1.47f, 0.6f, 4}, {2.32f, 0.4f, 9}, {3.9f, 0.2f, 20}}),
            0.55f);
}

void pickUp(Track& track) {
  track.add(0, tone({300, 880}, {0.11f, 0.01f, 5}), 0.8f);
  track.play(0.08f, 0.06f, marimba, "G5 C6", {0.8f});
}

// The reverse of `pickUp`: the tone falls, and the thump lands at 0.14, just before the tone ends
// at 0.16.
void drop(Track& track) {
  track.add(0, tone({760, 240}, {0.16f, 0.01f, 6}), 0.7f);
  track.add(0.14f, thump(220, 0.18f));
  track.add(0.22f, bubble(420), 0.3f);
}

// Three taps of a hammer, and a sparkle.
void craft(Track& track) {
  // Taps at 0, 0.11 and 0.22 seconds, at pitches 520, 610 and 700; the bells follow at 0.34.
  for (const float tap : {0.0f, 1.0f, 2.0f}) track.add(0.11f * tap, knock(520 + 90 * tap), 1.5f);
  track.play(0.34f, 0.055f, bell, "G5 B5 D6 G6+G5", {0.45f});
  track.reverberate(0.2f, 0.8f);
}

void gobble(Track& track) {
  for (const float gulp : {0.0f, 1.0f, 2.0f, 3.0f}) {
    // Gulps start at 300, 275, 250 and 225, and each slides down to three quarters of its start,
    // as from 300 to 225.
    const float pitch = 300 - 25 * gulp;
    track.add(0.095f * gulp, vowel({pitch, pitch * 0.75f}, {350, 700}, {800, 1200}, {0.08f, 0.012f, 5}));
  }
  track.add(0.41f, bubble(240), 1.5f);
}

void munch(Track& track) {
  for (const int bite : {0, 1, 2}) {
    const float time = 0.17f * static_cast<float>(bite);
    // Bites are 0.17 apart and their noise lasts 0.13, which leaves a short gap. Apart from the
    // time, `bite` as the last argument is all that differs between them.
    track.add(time, flutter(noise({2400, 900}, 1.2f, {0.13f, 0.004f, 17}, bite), {75, 0.7f}), 0.6f);
    track.add(time, thump(280, 0.11f), 0.9f);
  }
}

void nom(Track& track) {
  track.add(0, vowel({330, 290}, {720, 280}, {1150, 800}, {0.17f, 0.03f, 2, 0.06f}));
  track.add(0.2f, vowel({370, 320}, {760, 280}, {1250, 800}, {0.15f, 0.03f, 2, 0.06f}));
  // The last of three syllables is the lowest and longest, so the phrase comes to rest.
  track.add(0.38f, vowel({310, 230}, {720, 250}, {1150, 750}, {0.24f, 0.03f, 3, 0.1f}));
}

void chomp(Track& track) {
  // The noise leads up to the bite: two knocks 0.025 seconds apart, with the thump and the crunch
  // close behind.
  track.add(0, noise({350, 1500}, 2, {0.13f, 0.1f}), 0.3f);
  track.add(0.1f, knock(820), 0.8f);
  track.add(0.125f, knock(610), 0.8f);
  track.add(0.11f, thump(190, 0.28f), 1.2f);
  track.add(0.12f, flutter(noise({1500, 500}, 1, {0.2f, 0.003f, 16}), {60, 0.7f}), 0.4f);
}

void snarl(Track& track) {
  track.add(0, flutter(vowel({125, 82}, {750, 420}, {1400, 850}, {0.5f, 0.03f, 1, 0.15f}, {9, 0.04f}), {31, 0.6f}),
            0.7f);
  track.add(0, noise({900, 400}, 1.5f, {0.45f, 0.05f, 3, 0.2f}), 0.2f);
  // The jaw snaps shut at 0.42, while the growl, half a second long, is still sounding.
  track.add(0.42f, knock(700), 0.9f);
  track.add(0.43f, thump(210, 0.22f));
}

void splash(Track& track) {
  track.add(0, thump(240, 0.16f), 0.8f);
  track.add(0, noise({2600, 900}, 0.7f, {0.75f, 0.02f, 5.5f, 0.3f}), 0.7f);
  // Eighteen bubbles start between 0.1 and 0.75 seconds, rising from about 700 to 1500 as the
  // noise fades.
  addBubbles(track, 0.1f, 0.65f, 18, {700, 1500}, 0.3f);
  track.reverberate(0.15f, 0.5f);
}

}  // namespace

std::vector<Recipe> creatureRecipes() {
  return {
      // name, length, loudness, composer
      {"SoundHit1", 0.35f, -15, bonk},    {"SoundHit2", 0.35f, -15, slap},     {"SoundHit3", 0.45f, -15, boing},
      {"SoundHit4", 0.4f, -15, clang},    {"SoundPickup", 0.45f, -17, pickUp}, {"SoundDrop", 0.4f, -17, drop},
      {"SoundCombine", 1.3f, -15, craft}, {"EatGobble", 0.6f, -15, gobble},    {"EatMunch", 0.6f, -16, munch},
      {"EatNom", 0.7f, -15, nom},         {"SoundAttack", 0.5f, -13, chomp},   {"SoundVicious", 0.75f, -13, snarl},
      {"splash", 1.1f, -18, splash},
  };
}

}  // namespace zul::synth
