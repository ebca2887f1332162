/*
 * Builds a reward's burst from a table of sprays. addRewardEffect adds every row whose reward
 * equals the name, so a new layer needs only a new row. The same name also picks the sound, and
 * the object is switched off once it is complete.
 */
#include <string>

#include "content/models/effects.h"
#include "content/models/effects/sprites.h"
#include "content/sounds/sounds.h"

namespace zul {
namespace {

struct RewardSpray {
  std::string_view reward;
  Spray spray;
};

// Compared with the name passed in, so the spelling must match exactly; any other name gets the
// ring but no spray.
constexpr std::string_view kSea = "completeddefault", kCastle = "completedcastle", kPixels = "completed8bittribute";

// Sprite, count, radius, size, life, lift, colour, spin.
constexpr RewardSpray kSprays[] = {
    {kSea, {"star", 16, 3.2f, 0.9f, 1.9f, -0.6f}},
    {kSea, {"sparkle", 14, 3.8f, 0.8f, 1.4f, 0, kPink}},
    {kSea, {"sparkle", 14, 2.6f, 0.8f, 1.4f}},
    {kSea, {"bubble", 16, 2.4f, 0.5f, 2.2f, 1.6f, 0xFFFFFF, 0}},
    {kCastle, {"crown", 9, 3, 1.15f, 2, 0.4f, 0xFFFFFF, 40}},
    {kCastle, {"pennant", 16, 3.6f, 0.7f, 2.2f, -1, 0xF5364F, 400}},
    {kCastle, {"pennant", 16, 3.6f, 0.7f, 2.2f, -1, 0x5A48F0, 400}},
    {kCastle, {"sparkle", 14, 2.6f, 0.8f, 1.4f, 0, 0xFFF27A}},
    {kPixels, {"pixel_gem", 10, 3, 1, 1.8f, 0.8f, 0xFFFFFF, 0}},
    {kPixels, {"pixel", 14, 3.8f, 0.45f, 1.6f, -2, 0xFF4FA8, 0}},
    {kPixels, {"pixel", 14, 3.2f, 0.45f, 1.6f, -2, 0x5CFF5C, 0}},
    {kPixels, {"pixel", 14, 2.4f, 0.45f, 1.6f, -2, 0xFFFFFF, 0}},
};

}  // namespace

SceneObject& addRewardEffect(Scene& scene, std::string_view name) {
  SceneObject& effect = scene.add(std::string(name));
  // The pixel reward goes without the ring.
  if (name != kPixels) addFlash(effect, "ring", 0.45f, {1.5f, 7}, rgb(0xFFF27A));
  for (const auto& [reward, spray] : kSprays) {
    if (reward == name) addSpray(effect, spray);
  }
  addSound(effect, name);
  effect.setActive(false);
  return effect;
}

}  // namespace zul
