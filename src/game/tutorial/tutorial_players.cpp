/*
 * Moves the creature each frame and runs its vitals once a second, on fields that the step and
 * action code changes too. Steering comes before the clamps, so a position past the arena's edge
 * is corrected in the same frame. The one-second tick turns the energy band into the swim speeds
 * that the next movement() uses.
 */
#include "game/tutorial/tutorial_players.h"

#include <algorithm>

#include "engine/gui/gui.h"
#include "engine/gui/screen_element.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/animation.h"
#include "game/ingame/joystick.h"
#include "game/player/steering.h"

namespace zul {
namespace {

constexpr float kHighestSwim = 12.99f;
constexpr float kLowestSwim = -0.89f;

// By style number: the step's text, the active slot, the other slot and the key hint.
constexpr std::pair<int, float> kFontSizes[] = {{22, 16}, {24, 12}, {25, 8}, {26, 11}};

}  // namespace

void TutorialPlayers::onCreate() {
  object().name += "Mine";
  // A match may have been left at high tide, when food grows back slowly.
  staticV().tideStatus = kLowTide;
  onScreenResized();
  repeat(1, 1, [this] { OneSecondCheck(); });
  // taskNo already is kSwimming, so no props change; this starts the four seconds until the Next
  // arrow opens.
  beginStep(kSwimming);
}

void TutorialPlayers::onScreenResized() {
  for (const auto& [style, size] : kFontSizes) skin->customStyles[style].fontSize = fontSize(size);
}

void TutorialPlayers::onFrame() {
  movement();
  checks();
  checkLetGoReach();
}

void TutorialPlayers::onGui(Gui& gui) {
  if (!staticV().showGUI) return;
  gui.setSkin(skin);
  drawStep(gui);
  drawActions(gui);
  if (input().atKeyboard()) drawKeyHint(gui);
}

void TutorialPlayers::movement() {
  velocity = swim(*character, *moveJoystick, {forwardSpeed, backwardSpeed, sidestepSpeed});
  turn(*this, *rotateJoystick, rotationSpeed);
}

void TutorialPlayers::checks() {
  object().setPosition(glm::clamp(object().position(), Vec3(-kArenaEdge, kLowestSwim, -kArenaEdge),
                                  Vec3(kArenaEdge, kHighestSwim, kArenaEdge)));
  healthAmount = std::clamp(healthAmount, 0.0f, maxHealthAmount);
  // Eating at 25.5 gives 105.5, which becomes 100 here; an action at 1 gives -1, which becomes 0.
  energyAmount = std::clamp(energyAmount, 0.0f, maxEnergyAmount);
}

void TutorialPlayers::OneSecondCheck() {
  // The first step costs no energy. The meter appears with the second, which also sets health to
  // 20.
  if (taskNo == kSwimming) return;
  liveOneSecond(energyAmount, energyDrain, healthAmount, healthRegen, maxHealthAmount);
  energyCheck();
  healthWarning.healthCheck(healthAmount, *hurtImage, sounds);
  adjustEffects();
}

void TutorialPlayers::energyCheck() {
  const EnergyBand* band = energyBand(energyAmount);
  // Without a band, the bar and both speeds stay as last set.
  if (!band) return;
  band->show(symbolEnergyBar);
  forwardSpeed = band->forwardSpeed;
  backwardSpeed = band->backwardSpeed;
  if (const std::optional<bool> moving = isMoving(velocity)) {
    animationTarget->setSpeed("swim", *moving ? band->tutorialSwim.moving : band->tutorialSwim.resting);
  }
}

// Run from the tick, so a changed quality setting takes effect without a restart of the scene.
void TutorialPlayers::adjustEffects() {
  for (const Ref<SceneObject>& effect : {effectBubbles, effectTrails})
    effect->setActive(staticV().quality != kLowQuality);
}

}  // namespace zul
