/*
 * Four small scripts that the engine drives through their callbacks and that share no state: a
 * frame rate averaged over short spans, a layout scaled to the screen, music that follows the
 * scene, and controls that appear after a wait.
 */
#include "game/ingame/display_scripts.h"

#include <numeric>

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/gui/screen_element.h"

namespace zul {
namespace {

constexpr double kFpsInterval = 0.3;

}  // namespace

void FPS::onEnable() {
  fpses.clear();
  timer_ = repeat(kFpsInterval, kFpsInterval, [this] { show(); });
}

void FPS::onFrame() {
  fpses.push_back(1 / engine().clock().smoothFrameTime);
}

// Averages the rates of the frames, not their times: frames of 0.02 s and 0.05 s count as 50 and
// 20 and show 35. With no frame since the last showing it gives 0 instead of dividing by zero.
void FPS::show() {
  const float mean = fpses.empty() ? 0 : std::reduce(fpses.begin(), fpses.end()) / static_cast<float>(fpses.size());
  object().get<ScreenText>()->text = "FPS: " + toText(roundToInt(mean));
  fpses.clear();
}

void guiTextureFontFix::onFirstFrame() {
  designRect_ = object().get<ScreenElement>()->rect;
  if (const auto* text = object().get<ScreenText>()) designFontSize_ = text->fontSize;
  onScreenResized();
}

// Works from the design values each time, so repeated resizing does not compound.
void guiTextureFontFix::onScreenResized() {
  if (justHeight == Mode::FontSize) {
    object().get<ScreenText>()->fontSize = fontSize(static_cast<float>(designFontSize_));
    return;
  }
  float placeScale = 1;
  if (justHeight == Mode::SizeAndSpreadPlace) placeScale = widthScale();
  if (justHeight == Mode::SizeAndPlace) placeScale = heightScale();
  const float width = designRect_.width * (justHeight == Mode::StretchedSize ? widthScale() : heightScale());
  object().get<ScreenElement>()->rect = {designRect_.x * placeScale, designRect_.y * placeScale, width,
                                         designRect_.height * heightScale()};
}

void MusicManager::onSceneLoaded(std::string_view name) {
  AudioSource& music = *object().get<AudioSource>();
  if (name == "-Scene") {
    music.volume = 0;
    return music.stop();
  }
  music.volume = name == "-Menu" ? 1 : 0.25f;
  // Music that is already playing runs on unbroken into the next scene.
  if (!music.isPlaying()) music.play();
}

Routine WaitActivateObject::showLater() {
  co_await seconds(destroyTime);
  if (touchGUI) touchGUI->setActive(true);
}

}  // namespace zul
