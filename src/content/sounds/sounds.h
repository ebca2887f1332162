#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"

namespace zul {

class Assets;
class Engine;

// The clip of that name, which must be one of these:
//   interface  buttonSound buttonSoundBack buttonSoundAlt pageForward pageBack sendSound receivedSound loading
//   creatures  SoundHit1..4 SoundPickup SoundDrop SoundCombine SoundItem1..2 EatGobble EatMunch EatNom health1..3
//              SoundAttack SoundVicious splash
//   objects    coinS coinG mineArming blast chest
//   rewards    completeddefault completedcastle completed8bittribute
//   sea        soundHigh soundLow soundBG1..4
//   loops      menuTune boomBoxTune ambience
// They are balanced against each other for a source of volume 1.
const Clip* sound(Assets& assets, std::string_view name);

// Gives the object a source with that clip, heard alike everywhere. It loops if the clip is one of the loops.
AudioSource& addSound(SceneObject& object, std::string_view name);
// The same, but heard from where the object is.
AudioSource& addPositionalSound(SceneObject& object, std::string_view name);

// The templates "buttonSound", "buttonSoundBack" and "buttonSoundAlt". An instance clicks once and removes itself.
void addSoundTemplates(Engine& engine);

}  // namespace zul
