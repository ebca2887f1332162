#pragma once

#include <array>
#include <optional>

#include "engine/scene/scene_object.h"

// What energy and health do to a creature and to its HUD, in a match and in the tutorial.
namespace zul {

class ScreenPicture;
struct CreatureSounds;

// The three upper segments of the energy meter, from the lowest.
using EnergyBar = std::array<Ref<ScreenPicture>, 3>;

// How fast the "swim" animation runs.
struct SwimRate {
  float moving = 1;
  float resting = 1;
};

struct EnergyBand {
  float lowestEnergy;
  int segments;
  float forwardSpeed;
  float blueFinForwardSpeed;
  float backwardSpeed;
  float sharkBackwardSpeed;
  // The field of view while moving.
  float fov;
  SwimRate matchSwim;
  SwimRate tutorialSwim;

  void show(const EnergyBar& bar) const;
};

// Null for energy below 0.
const EnergyBand* energyBand(float energy);

// Nothing at the very speed where resting ends and moving begins.
std::optional<bool> isMoving(Vec3 velocity);

// One second's hunger and healing. Either may overshoot, until the next frame's limits.
void liveOneSecond(float& energy, float energyDrain, float& health, float healthRegen, float maxHealth);

// The red edge of the screen and the sounds that warn of low health.
struct HealthWarning {
  static constexpr int kUndecided = 4;

  // 0 is healthy, 3 nearly defeated.
  int healthStatus = kUndecided;

  void healthCheck(float health, ScreenPicture& hurtImage, const CreatureSounds& sounds);
};

}  // namespace zul
