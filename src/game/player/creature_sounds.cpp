/*
 * Picks one of three eating sounds at random and plays it, returning the words that belong to that
 * clip.
 */
#include "game/player/creature_sounds.h"

#include <utility>

namespace zul {

const char* CreatureSounds::randomEat(Random& random) const {
  const std::pair<const Clip*, const char*> meals[] = {
      {EatNom, "Om nom nom"}, {EatGobble, "Gobble gobble"}, {EatMunch, "Munch munch"}};
  const auto& [clip, words] = random.pick(meals);
  source->playOnce(clip, 0.7f);
  return words;
}

}  // namespace zul
