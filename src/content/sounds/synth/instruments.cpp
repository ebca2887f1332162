/*
 * Defines the voices that the composers share. Those taking a pitch and a length have one
 * signature, so that `Track::play` can be given any of them for a line of notes; the rest are
 * single effects to be added at a chosen time. Nearly all the work is done by `tone`, and the
 * voices differ in their envelopes and partials.
 */
#include "content/sounds/synth/instruments.h"

#include <cmath>

#include "engine/core/random.h"

namespace zul::synth {

Signal marimba(float pitch, float /*length*/) {
  return tone(pitch, {0.5f, 0.002f, 10, 0.1f}, {{1, 1}, {4, 0.3f, 28}, {9.2f, 0.06f, 70}});
}

Signal bell(float pitch, float /*length*/) {
  return tone(pitch, {1.1f, 0.002f, 5, 0.3f}, {{1, 1}, {2, 0.2f, 3}, {2.76f, 0.14f, 9}, {5.4f, 0.05f, 20}});
}

Signal harp(float pitch, float /*length*/) {
  return tone(pitch, {1, 0.003f, 4.5f, 0.3f}, {{1, 1}, {2, 0.45f, 3}, {3, 0.22f, 7}, {4, 0.1f, 12}, {5, 0.05f, 18}});
}

Signal steelDrum(float pitch, float length) {
  return tone(pitch, {length + 0.3f, 0.006f, 3.6f, 0.2f},
              {{1, 1}, {2, 0.5f, 1}, {2.008f, 0.2f}, {3.005f, 0.26f, 5}, {4.01f, 0.12f, 9}, {6.03f, 0.04f, 20}});
}

Signal bass(float pitch, float length) {
  return tone(pitch, {length, 0.006f, 2.5f, 0.05f},
              {{1, 1}, {2, 0.55f, 2}, {3, 0.3f, 5}, {4, 0.15f, 9}, {6, 0.05f, 14}});
}

Signal horn(float pitch, float length) {
  return tone(pitch, {length + 0.04f, 0.025f, 0.8f, 0.04f + length / 4},
              {{1, 1}, {2, 0.7f}, {3, 0.5f, 0.4f}, {4, 0.3f, 0.8f}, {5, 0.17f, 1.5f}, {6, 0.09f, 2}, {7, 0.04f, 3}},
              {5.5f, 0.004f});
}

Signal strings(float pitch, float length) {
  return tone(pitch, {length + 0.35f, 0.35f, 0, 0.5f},
              {{0.998f, 0.7f}, {1.002f, 0.4f}, {2.003f, 0.35f}, {2.996f, 0.16f}, {4.005f, 0.06f}});
}

Signal chip(float pitch, float length) {
  // Odd partials that weaken roughly as one over their number, as in a square wave.
  return tone(pitch, {length, 0.002f, 2.5f, 0.015f}, {{1, 1}, {3, 0.33f}, {5, 0.18f}, {7, 0.1f}, {9, 0.05f}});
}

Signal bubble(float pitch) {
  // Small bubbles are high and short.
  const float length = 2.4f / std::sqrt(pitch);
  // Pitch 576 lasts 0.1 seconds and 144 lasts 0.2. Dividing by the length makes both fade equally
  // far by their end; the pitch must be above zero.
  return tone({pitch, pitch * 1.9f}, {length, 0.003f, 3 / length});
}

Signal thump(float pitch, float length) {
  return tone({pitch, pitch * 0.4f}, {length, 0.003f, 4 / length}, {{1, 1}, {2, 0.35f, 12}, {3, 0.15f, 25}});
}

Signal knock(float pitch) {
  return tone(pitch, {0.1f, 0.001f, 50}, {{1, 1}, {1.58f, 0.5f, 25}, {2.71f, 0.3f, 60}});
}

void addBubbles(Track& track, float time, float length, int count, Glide pitch, float level) {
  // Seeded with the count, so a sound comes out the same at every build. Calls with equal counts
  // share one pattern, and reordering the draws below changes them all.
  Random random(count);
  for (int i = 0; i < count; ++i) {
    // One bubble falls in each of `count` equal slots: with 4, the second starts between 0.25 and
    // 0.5 of the length. That keeps them irregular without bunching up.
    const float progress = (static_cast<float>(i) + random.real(0, 1)) / static_cast<float>(count);
    const float size = random.real(0.7f, 1.4f);
    const float strength = random.real(0.35f, 1);
    const float pan = random.real(-0.4f, 0.4f);
    track.add(time + length * progress, bubble(std::lerp(pitch.from, pitch.to, progress) * size), level * strength,
              pan);
  }
}

}  // namespace zul::synth
