/*
 * Applies the choices kept in the shared state to the running scene: text sizes to the skins,
 * graphics to the camera, the light, the caustics and the effects, and a camera preset to the
 * follower. The setters read the present values afresh, so calling one again after a change is
 * enough. `setGraphics` also passes its choice on to the save and finishes with the effects.
 */
#include "engine/gui/skin.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "game/ingame/pause_menu.h"
#include "game/ingame/smooth_follow_vor.h"
#include "game/player/save_and_load.h"

namespace zul {
namespace {

// By `Quality`.
constexpr float kFarClips[] = {110, 80, 140, 180};

struct CameraPreset {
  std::string_view label;
  float distance;
  float height;
};
constexpr CameraPreset kCameraPresets[] = {{"Far Out", 5, 3}, {"Up Close", 1.8f, 1}, {"The Void", 8, 4}};
// An index into the presets, so it has to change whenever their order does.
constexpr int kUpClose = 1;

// The menu skin's style numbers, each with its design size.
constexpr std::pair<size_t, float> kFontSizes[] = {{0, 34}, {10, 12}, {22, 16}, {24, 12}, {25, 8}, {27, 50}};

}  // namespace

void pauseMenu::setFontSizes() {
  for (const auto& [style, size] : kFontSizes) skin->customStyles.at(style).fontSize = fontSize(size);
  for (Style& style : skinChat->customStyles) style.fontSize = fontSize(16);
  skin->verticalScrollbar.fixedWidth = 24 * heightScale();
  skin->verticalScrollbarThumb.fixedWidth = 24 * heightScale();
  skin->verticalScrollbar.overflow = std::trunc(-6 * heightScale());
}

void pauseMenu::setGraphics() {
  const StaticV& state = staticV();
  // A quality outside the table leaves the far clip as it was.
  if (state.quality >= 0 && state.quality < std::ssize(kFarClips)) {
    cameraObj->get<Camera>()->farClip = kFarClips[state.quality];
  }
  save->setGraphics();
  lightObj->get<Sun>()->shadows = state.shadows == 1;
  // The two switches count in opposite ways: caustics are on at 0, shadows at 1.
  caustics->setActive(state.caustics == 0);
  adjustEffects();
}

// A find misses hidden objects, so those that were hidden here are remembered until they are shown again.
void pauseMenu::adjustEffects() {
  const bool shown = staticV().quality != kLowQuality;
  const std::vector<Ref<SceneObject>> found = scene().findAllTagged(kEffectsTag);
  // While hidden, the list only grows by effects that have appeared since the last call.
  effectsArray.insert(effectsArray.end(), found.begin(), found.end());
  for (const Ref<SceneObject>& effect : effectsArray) {
    if (effect) effect->setActive(shown);
  }
  if (shown) effectsArray.clear();
}

void pauseMenu::setCameraDistance() {
  int& chosen = staticV().cameraDistance;
  // `chosen` is a reference, so a bad index is also corrected in the shared state: 3 becomes 0,
  // which is "Far Out".
  if (chosen < 0 || chosen >= std::ssize(kCameraPresets)) chosen = 0;
  const CameraPreset& preset = kCameraPresets[chosen];
  smoothFollowVor->distance = preset.distance;
  smoothFollowVor->height = preset.height;
  cameraDistance = preset.label;
  if (chosen == kUpClose) questCompleted("Zoom in.");
}

}  // namespace zul
