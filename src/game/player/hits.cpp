/*
 * Looks up coins by tag, limits the coins that hits knock loose, and shows a hit effect for a
 * moment.
 */
#include "game/player/hits.h"

#include "game/common/names.h"

namespace zul {
namespace {

constexpr CoinKind kCoinKinds[] = {{kSilverCoinTag, 2, "Silver", "Collect a silver Coin."},
                                   {kGoldCoinTag, 4, "Gold", "Collect a gold Coin."}};

}  // namespace

const CoinKind* coinKind(std::string_view tag) {
  for (const CoinKind& kind : kCoinKinds) {
    if (tag == kind.tag) return &kind;
  }
  return nullptr;
}

std::optional<int> coinsForHit(float healthLeft, int& coinsDropped) {
  constexpr int kMostDrops = 5;
  // Checked before the drop is added, so a defeat at 4 still gives its set and takes the count to
  // 6.
  if (coinsDropped >= kMostDrops) return std::nullopt;
  const bool survived = healthLeft > 0;
  coinsDropped += survived ? 1 : 2;
  return survived ? kHitCoins : kDefeatCoins;
}

Routine showEffect(Ref<SceneObject> effectHit) {
  effectHit->setActive(true);
  co_await seconds(1);
  effectHit->setActive(false);
}

}  // namespace zul
