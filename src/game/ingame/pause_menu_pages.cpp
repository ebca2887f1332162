/*
 * Draws the Graphics, Controls and Stats pages of the menu. Buttons change the shared state
 * directly, and the graphics go through one helper that also applies them with setGraphics.
 * Nothing is saved here; backToGame and quitFromMenu save the settings when the menu closes. The
 * Stats page also measures the frame rate, one sample each time it is drawn.
 */
#include "engine/core/text.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "game/ingame/pause_menu.h"
#include "game/player/network_players.h"

namespace zul {
namespace {

struct PresetButton {
  int quality;
  std::string_view caption;
  // Where the pad leads from this preset. It never leads to ultra.
  int left;
  int right;
};
// The pad's ring is Low, Medium, High and back to Low; from Ultra it goes left to High and right
// to Low.
constexpr PresetButton kPresetButtons[] = {
    {kLowQuality, "Low", kHighQuality, kMediumQuality},
    {kMediumQuality, "Medium", kLowQuality, kHighQuality},
    {kHighQuality, "High", kMediumQuality, kLowQuality},
    {kUltraQuality, "Ultra", kHighQuality, kLowQuality},
};

// Seconds over which the Stats page averages the frame rate.
constexpr float updateInterval = 6;

std::string yesOrNo(bool value) {
  return value ? "yes" : "no";
}

std::string share(float amount, float most) {
  // The amount is rounded and the maximum is not: 49.6 shows as 50.
  return toText(roundToInt(amount)) + " / " + toText(most);
}

}  // namespace

void pauseMenu::drawGraphics(Gui& gui) {
  StaticV& state = staticV();
  const auto change = [&](int& setting, int value) {
    setting = value;
    setGraphics();
    questCompleted("Change your graphics.");
  };

  if (const int step = padStep(Button::Left, Button::Right)) {
    // Stays as it is if the stored quality matches no preset.
    int next = state.quality;
    for (const PresetButton& preset : kPresetButtons) {
      if (preset.quality == state.quality) next = step > 0 ? preset.right : preset.left;
    }
    change(state.quality, next);
  }
  float x = 150;
  for (const PresetButton& preset : kPresetButtons) {
    const bool chosen = state.quality == preset.quality;
    // Touching the current preset does nothing. This touch is not debounced by pressed, so
    // ButtonWait is called by hand.
    if (textButton(gui, rectW(x, 110, 70, 35), preset.caption, chosen) && !chosen) {
      playHubSound();
      ButtonWait();
      change(state.quality, preset.quality);
    }
    x += 80;
  }

  if (hubButton(gui, rectW(150, 165, 150, 35), "Shadows: " + yesOrNo(state.shadows == 1), Button::A)) {
    change(state.shadows, state.shadows == 0 ? 1 : 0);
  }
  // Stored the other way round from shadows: 0 means that caustics are on.
  if (hubButton(gui, rectW(150, 210, 150, 35), "Caustics: " + yesOrNo(state.caustics == 0), Button::X)) {
    change(state.caustics, state.caustics == 1 ? 0 : 1);
  }
}

void pauseMenu::drawControls(Gui& gui) {
  StaticV& state = staticV();
  // The caption is the member cameraDistance; the number to step is the one in the state.
  if (hubButton(gui, rectW(140, 180, 180, 30), "Camera : " + std::string(cameraDistance), Button::A)) {
    // One past the last preset comes back as the first.
    ++state.cameraDistance;
    setCameraDistance();
  }
  const auto inversion = [&](float x, const std::string& caption, int& inverted, Button pad) {
    if (hubButton(gui, rectW(x, 240, 160, 30), caption + yesOrNo(inverted == 1), pad)) inverted = inverted == 1 ? 0 : 1;
  };
  inversion(310, "Invert Y : ", state.inverty, Button::X);
  inversion(140, "Invert X : ", state.invertx, Button::Y);
}

void pauseMenu::drawStats(Gui& gui) {
  const StaticV& state = staticV();
  textPanel(gui, rectW(120, 100, 170, 170),
            "Rank: " + toText(state.rank) + "\nHealth: " + share(state.healthAmount, state.maxHealthAmount) +
                "\nEnergy: " + share(state.energyAmount, state.maxEnergyAmount) + "\nPerk: " + std::string(perkTitle) +
                "\nMap: " + state.MapType);

  // The mean of the single rates, not frames over time: frames of 0.02 and 0.05 seconds give (50 +
  // 20) / 2 = 35. With no samples, as just after a reset, it shows 0.
  const int framesPerSecond = frames == 0 ? 0 : roundToInt(accum / static_cast<float>(frames));
  textPanel(gui, rectW(300, 100, 170, 170),
            "Forward Speed: " + toText(playerScript->forwardSpeed) + "\nBackwards Speed: " +
                toText(playerScript->backwardSpeed) + "\nSideways Speed: " + toText(playerScript->sidestepSpeed) +
                "\nFrames Per Second: " + toText(framesPerSecond) + "\nCurrent Exp: " + toText(state.expCurrent) +
                "\nNext level at: " + toText(state.expNeeded) +
                "\nH tides survived: " + toText(state.highTidesSurvived));
  countFrame();
}

void pauseMenu::countFrame() {
  // A frame time of zero would divide by zero below.
  if (frameTime() <= 0) return;
  timeCounted += frameTime();
  accum += 1 / frameTime();
  ++frames;
  if (timeCounted < updateInterval) return;
  timeCounted = accum = 0;
  frames = 0;
}

bool pauseMenu::hubButton(Gui& gui, const Rect& rect, std::string_view text, Button pad) {
  if (!pressed(textButton(gui, rect, text), pad)) return false;
  playHubSound();
  return true;
}

}  // namespace zul
