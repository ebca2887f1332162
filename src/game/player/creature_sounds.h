#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace zul {

// The voice of a player's creature, in a match and in the tutorial.
struct CreatureSounds {
  Ref<AudioSource> source;
  std::array<const Clip*, 4> SoundHit{};
  const Clip* SoundPickup = nullptr;
  const Clip* SoundDrop = nullptr;
  const Clip* SoundCombine = nullptr;
  std::array<const Clip*, 2> SoundItem{};
  const Clip* EatNom = nullptr;
  const Clip* EatGobble = nullptr;
  const Clip* EatMunch = nullptr;
  // From the mildest warning to the gravest.
  std::array<const Clip*, 3> health{};

  void pickUp() const { source->playOnce(SoundPickup, 0.8f); }
  void drop() const { source->playOnce(SoundDrop, 0.8f); }
  void craft() const { source->playOnce(SoundCombine, 0.6f); }
  // Slots and health bands count from 1.
  void switchTo(int slot) const { source->playOnce(SoundItem[slot - 1]); }
  void warn(int healthBand) const { source->playOnce(health[healthBand - 1]); }
  void randomHit(Random& random) const { source->playOnce(random.pick(SoundHit), 0.7f); }
  // Returns the sound in words.
  const char* randomEat(Random& random) const;
};

}  // namespace zul
