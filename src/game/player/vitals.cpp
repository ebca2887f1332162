/*
 * Looks energy and health up in tables that run from the highest threshold down, so the first
 * threshold reached decides. Values below 0 match no band. The energy lookup keeps no state, while
 * the health warning remembers its last band and acts only when that changes.
 */
#include "game/player/vitals.h"

#include <algorithm>

#include "engine/gui/screen_element.h"
#include "game/player/creature_sounds.h"

namespace zul {
namespace {

constexpr EnergyBand kEnergyBands[] = {
    {60, 3, 8, 9, 3, 5, 90, {2.9f, 1.1f}, {2.4f, 1}},
    {25, 2, 6, 7, 2, 4, 80, {2.2f, 0.7f}, {1.7f, 0.7f}},
    {10, 1, 4, 5, 1, 2.5f, 70, {1.7f, 0.5f}, {1.3f, 0.5f}},
    {0, 0, 3, 4, 0.5f, 1.5f, 65, {1.1f, 0.3f}, {1, 0.3f}},
};

struct HealthBand {
  float lowestHealth;
  float overlayAlpha;
};
constexpr std::array<HealthBand, 4> kHealthBands = {{{75, 0}, {50, 0.18f}, {25, 0.32f}, {0, 0.45f}}};

}  // namespace

void EnergyBand::show(const EnergyBar& bar) const {
  for (int i = 0; i < std::ssize(bar); ++i) bar[i]->setEnabled(i < segments);
}

const EnergyBand* energyBand(float energy) {
  for (const EnergyBand& band : kEnergyBands) {
    if (energy >= band.lowestEnergy) return &band;
  }
  return nullptr;
}

std::optional<bool> isMoving(Vec3 velocity) {
  constexpr float kDrift = 0.1f;
  const float speed = glm::length(velocity);
  return speed == kDrift ? std::nullopt : std::optional(speed > kDrift);
}

// Energy 0.5 with a drain of 1 ends at -0.5, for which `energyBand` gives null until the value is
// limited.
void liveOneSecond(float& energy, float energyDrain, float& health, float healthRegen, float maxHealth) {
  if (energy > 0) energy -= energyDrain;
  if (health < maxHealth) health += healthRegen;
}

void HealthWarning::healthCheck(float health, ScreenPicture& hurtImage, const CreatureSounds& sounds) {
  const auto* band = std::ranges::find_if(kHealthBands, [&](const HealthBand& b) { return health >= b.lowestHealth; });
  const auto status = static_cast<int>(band - kHealthBands.begin());
  if (band == kHealthBands.end() || status == healthStatus) return;

  // Without the test for `kUndecided`, a first status of 3 would pass for healing from 4 and stay
  // silent. Only a climb of one band counts as healing: from 3 straight to 1 still warns.
  const bool healing = healthStatus != kUndecided && status == healthStatus - 1;
  if (status > 0 && !healing) sounds.warn(status);
  hurtImage.colour.a = band->overlayAlpha;
  hurtImage.setEnabled(status > 0);
  healthStatus = status;
}

}  // namespace zul
