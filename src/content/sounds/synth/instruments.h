#pragma once

#include "content/sounds/synth/track.h"

namespace zul::synth {

// Struck instruments ring for their own time, however long the note is.
Signal marimba(float pitch, float length);
Signal bell(float pitch, float length);
Signal harp(float pitch, float length);
Signal steelDrum(float pitch, float length);
Signal bass(float pitch, float length);
Signal horn(float pitch, float length);
Signal strings(float pitch, float length);
Signal chip(float pitch, float length);

Signal bubble(float pitch);
// A drum or a body blow, whose pitch drops by more than an octave.
Signal thump(float pitch, float length);
Signal knock(float pitch);

// A stream of bubbles at random moments, around a pitch that glides.
void addBubbles(Track& track, float time, float length, int count, Glide pitch, float level);

}  // namespace zul::synth
