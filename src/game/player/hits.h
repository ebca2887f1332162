#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

// What everything that can be struck has in common: how they show a hit, and the coins it costs them.
namespace zul {

// The coins that "dropExp" makes: the first two for hits, the others as quest rewards.
enum CoinSet : int { kHitCoins = 1, kDefeatCoins, kSmallReward, kMiddleReward, kLargeReward };

struct CoinKind {
  const char* tag;
  int experience;
  const char* title;
  const char* quest;
};

// Null when the tag is not a coin's.
const CoinKind* coinKind(std::string_view tag);

// The set that a hit knocks loose, which is added to `coinsDropped`. Nothing once five have been dropped.
std::optional<int> coinsForHit(float healthLeft, int& coinsDropped);

// Shows it for a second. Start it on the effect's object or above.
Routine showEffect(Ref<SceneObject> effectHit);

}  // namespace zul
