#pragma once

#include "content/models/creatures/species.h"

// Each accessory is modelled in its mount's unit, with the mount at the origin.
namespace zul {

// For accessory 1..30.
Mount mountOf(int index);
// How far a hat spreads backwards from its middle, in its units, below the height of a fin; 0 for the others.
float spreadOf(int index);

// The unit is the radius of a hat's crown, and the head falls away below y = 0.
Shape topHat(), pirateHat(), crown(), hornedHelmet(), partyHat(), wizardHat(), cowboyHat(), chefsHat(), propellerCap(),
    captainsCap(), bobbleHat(), sombrero();
Shape halo(), bunnyEars(), antlers(), unicornHorn(), flower(), hairBow(), duckling(), iceCream(), feelers();
// The unit is an eye's radius.
Shape sunglasses(), heartGlasses(), divingMask();
// The unit is about a tenth of a creature's length.
Shape moustache(), clownNose(), bowTie();
// The unit is about half the back's width. The middle stays free for a fin.
Shape featherWings(), butterflyWings(), rockets();

}  // namespace zul
