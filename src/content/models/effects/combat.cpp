/*
 * Assembles combat bursts from layers of sprites: a hit, a bite and a mine's blast. Their root
 * child is switched off before any layer is added and handed back that way, so showing it is left
 * to the caller. The warning pulse differs: it goes straight onto the marker and keeps emitting.
 */
#include "content/models/effects.h"
#include "content/models/effects/sprites.h"

namespace zul {
namespace {

SceneObject& addDormantChild(SceneObject& parent, const char* name) {
  SceneObject& child = parent.addChild(name);
  child.setActive(false);
  return child;
}

// `side` is 1 for the upper jaw and -1 for the lower.
void addJaw(SceneObject& bite, std::string_view sprite, float side) {
  constexpr float kGape = 1.5f;
  constexpr float kSnap = 11;
  // The jaw starts 1.5 off centre and heads for the middle at 1.5 * 11 = 16.5. Slowed by a drag of
  // 11 it covers about 16.5 / 11 = 1.5, so both jaws meet in the middle and stop there, whatever
  // values kGape and kSnap take.
  addSprites(bite.addChild("jaw", kUp * kGape * side), sprite,
             {.burst = 1,
              .life = 0.55f,
              .velocity = -kUp * kGape * kSnap * side,
              .drag = kSnap,
              .size = 3.8f,
              .endSize = 3.2f,
              .variety = 0,
              .followsObject = true});
}

}  // namespace

SceneObject& addHitEffect(SceneObject& victim) {
  SceneObject& hit = addDormantChild(victim, "effectHit");
  addFlash(hit, "pow", 0.22f, {2.8f, 4.4f});
  addSpray(hit, {.sprite = "star", .count = 9, .radius = 3.2f, .size = 0.9f, .life = 0.9f, .lift = -1});
  return hit;
}

SceneObject& addBiteEffect(SceneObject& predator) {
  SceneObject& bite = addDormantChild(predator, "effectBite");
  addJaw(bite, "upper_jaw", 1);
  addJaw(bite, "lower_jaw", -1);
  addSpray(bite, {.sprite = "bubble", .count = 10, .radius = 2, .size = 0.35f, .life = 0.9f, .lift = 3, .spin = 0});
  return bite;
}

SceneObject& addBlastEffect(SceneObject& mine) {
  SceneObject& blast = addDormantChild(mine, "effectBlast");
  addFlash(blast, "pow", 0.3f, {3, 7});
  addFlash(blast, "ring", 0.45f, {2, 10});
  // Scatter 11 against drag 5 carries the smoke about 2.2 outwards, so it stays well within the
  // sparkles' radius of 5.
  addSprites(blast, "puff",
             {.burst = 12,
              .life = 1,
              .scatter = 11,
              .acceleration = {0, 2, 0},
              .drag = 5,
              .spin = 60,
              .size = 1.9f,
              .endSize = 2.6f,
              .colour = rgb(0xFFD23C),
              .endColour = rgb(0xFF6A3D)});
  addSpray(blast, {.sprite = "sparkle", .count = 16, .radius = 5, .size = 0.9f, .life = 0.9f, .colour = 0xFFF27A});
  addSpray(blast, {.sprite = "bubble", .count = 28, .radius = 3.2f, .size = 0.55f, .life = 2.6f, .lift = 2, .spin = 0});
  return blast;
}

void addWarningPulse(SceneObject& marker) {
  const Colour red = rgb(0xFF1E2D);
  // At a rate of 2.2 and a life of 1.1, two or three rings are spreading at once; the burst of 1
  // shows the first without a wait.
  addSprites(marker, "ring",
             {.burst = 1,
              .rate = 2.2f,
              .life = 1.1f,
              .size = 1.6f,
              .endSize = 5.4f,
              .colour = red,
              .endColour = red,
              .variety = 0,
              .followsObject = true});
}

}  // namespace zul
