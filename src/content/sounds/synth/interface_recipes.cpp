/*
 * Composes the sounds of buttons, pages, chat, loading, item slots and health warnings. Related
 * sounds are told apart by direction or pitch: forward rises and back falls, and the second slot
 * is higher than the first. The table at the end gives them the names they are looked up by, with
 * their lengths and loudness.
 */
#include "content/sounds/synth/instruments.h"
#include "content/sounds/synth/recipes.h"

namespace zul::synth {
namespace {

// Two thumps, the second lower and softer. The pair ends 0.16 + 0.2 = 0.36 seconds after `time`,
// so beats closer together than that overlap.
void addHeartbeat(Track& track, float time) {
  track.add(time, thump(150, 0.18f));
  track.add(time + 0.16f, thump(125, 0.2f), 0.75f);
}

void clickForward(Track& track) {
  track.add(0, bubble(520), 0.8f);
  track.play(0, 0.055f, marimba, "C5 F5");
}

// Both layers fall, where those of `clickForward` rise.
void clickBack(Track& track) {
  track.add(0, tone({620, 300}, {0.1f, 0.003f, 22}), 0.7f);
  track.play(0, 0.07f, marimba, "A4 D4");
}

void clickSelect(Track& track) {
  track.add(0, knock(1050), 0.4f);
  track.add(0, bubble(740));
}

void pageForward(Track& track) {
  track.add(0, flutter(noise({1100, 3600}, 1, {0.24f, 0.13f, 3, 0.08f}), {37, 0.35f}));
  // The page lands at 0.21, just before its rustle ends at 0.24.
  track.add(0.21f, noise(900, 0.8f, {0.09f, 0.003f, 45}), 1.3f);
}

void pageBack(Track& track) {
  track.add(0, flutter(noise({3000, 800}, 1, {0.27f, 0.06f, 4, 0.1f}, 2), {29, 0.4f}));
  track.add(0.24f, noise(560, 0.8f, {0.1f, 0.003f, 40}), 1.2f);
}

void chatSent(Track& track) {
  track.add(0, noise({700, 2800}, 3, {0.18f, 0.08f, 0, 0.09f}), 0.2f);
  // Rises by more than an octave, as if leaving; the two bells of `chatReceived` fall instead.
  track.add(0.03f, tone({420, 1320}, {0.17f, 0.02f, 6, 0.06f}));
  track.reverberate(0.15f, 0.3f);
}

void chatReceived(Track& track) {
  track.add(0, bubble(600), 0.5f);
  track.play(0.02f, 0.11f, bell, "C6 A5");
}

void loading(Track& track) {
  // Eleven bubbles climb from about 320 to 900 over a bed of soft noise that rises with them.
  addBubbles(track, 0, 0.6f, 11, {320, 900}, 1);
  track.add(0, noise({300, 1100}, 1.5f, {0.8f, 0.3f, 1, 0.4f}), 0.15f);
  track.reverberate(0.25f, 0.7f);
}

void firstSlot(Track& track) {
  track.add(0, knock(590));
  track.add(0.045f, bubble(440), 0.7f);
}

void secondSlot(Track& track) {
  track.add(0, knock(790));
  track.add(0.07f, bubble(660), 0.7f);
}

// The three warnings grow more urgent together: one, two and three heartbeats, at -18, -16 and -14
// decibels.
void healthDented(Track& track) {
  addHeartbeat(track, 0);
  track.play(0, 0.16f, marimba, "E5 C5", {0.7f});
}

void healthLow(Track& track) {
  for (const float time : {0.0f, 0.5f}) addHeartbeat(track, time);
  // With the rest, A4 falls at 3 * 0.16 = 0.48 seconds, close to the second heartbeat at 0.5.
  track.play(0, 0.16f, marimba, "Eb5 C5 . A4", {0.8f});
}

void healthCritical(Track& track) {
  // The beats are 0.38 apart, twice the step of the tune below, so each one falls on an F5. Change
  // the two together.
  for (const float time : {0.0f, 0.38f, 0.76f}) addHeartbeat(track, time);
  track.play(0, 0.19f, steelDrum, "F5 B4 F5 B4 F5 B4", {0.45f});
}

}  // namespace

std::vector<Recipe> interfaceRecipes() {
  return {
      // name, length, loudness, composer
      {"buttonSound", 0.3f, -18, clickForward},    {"buttonSoundBack", 0.3f, -18, clickBack},
      {"buttonSoundAlt", 0.14f, -21, clickSelect}, {"pageForward", 0.36f, -23, pageForward},
      {"pageBack", 0.38f, -23, pageBack},          {"sendSound", 0.35f, -14, chatSent},
      {"receivedSound", 0.6f, -14, chatReceived},  {"loading", 1.2f, -21, loading},
      {"SoundItem1", 0.22f, -19, firstSlot},       {"SoundItem2", 0.22f, -19, secondSlot},
      {"health1", 0.7f, -18, healthDented},        {"health2", 1.1f, -16, healthLow},
      {"health3", 1.4f, -14, healthCritical},
  };
}

}  // namespace zul::synth
