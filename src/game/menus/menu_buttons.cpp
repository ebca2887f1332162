/*
 * Runs the main menu: it tidies the player's state on the first frame, then turns touches and pad
 * presses into scene loads. Both ways in end at open, which plays the sound and asks playScene
 * where Play leads, as that depends on how complete the profile is. The health and energy readout,
 * with its refill, is drawn only once the look is complete.
 */
#include "game/menus/menu_buttons.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/common/adverts.h"
#include "game/common/menu_controls.h"
#include "game/ingame/censor.h"
#include "game/player/save_and_load.h"

namespace zul {
namespace {

constexpr int kPlay = 1;
// Where the buttons after Play lead.
constexpr std::array kScenes = {"-Create", "-Scores", "-Bonus"};

// A 0 means that nothing has been chosen yet. The accessory is not asked for, as wearing none is a
// valid choice.
bool lookComplete(const StaticV& state) {
  return state.character != 0 && state.skin != 0 && state.trailColour != 0 && state.trailStyle != 0;
}

bool creatureComplete(const StaticV& state) {
  return lookComplete(state) && state.perk != kNoPerk;
}

}  // namespace

void menuButtons::onFirstFrame() {
  StaticV& state = staticV();
  onScreenResized();
  if (yesFish && creatureComplete(state)) yesFish->setActive(true);
  for (const Ref<SceneObject>& fish : aiFish) {
    if (fish && random().integer(0, 2) == 0) fish->setActive(true);
  }

  // The limits are worked out before the amounts are clamped to them. The lower bound of 1 means
  // that a creature that ended with no health comes back with 1.
  state.maxHealthAmount = state.healthLimit();
  state.maxEnergyAmount = state.energyLimit();
  state.healthAmount = std::clamp(state.healthAmount, 1.0f, state.maxHealthAmount);
  state.energyAmount = std::clamp(state.energyAmount, 1.0f, state.maxEnergyAmount);
  state.name = censor->checkWords(state.name, Censor::Status::Name);

  if (SceneObject* networkLevelLoadOld = scene().find(kLevelLoaderName)) networkLevelLoadOld->destroy();
  showPenaltyVideo(*this, state.playOffline);
}

void menuButtons::onScreenResized() {
  skin->customStyles[kPanelTextStyle].fontSize = fontSize(13);
}

void menuButtons::onGui(Gui& gui) {
  gui.setSkin(skin);
  readPad();
  if (const std::optional<int> button = sArray.touched(*this, gui)) open(*button, Via::Touch);
  // The pad's refill button is read inside the readout, so it too does nothing until the look is
  // complete.
  if (lookComplete(staticV())) drawReadout(gui);
}

void menuButtons::readPad() {
  if (debounced(input().pressed(Button::Right))) {
    sArray.step(true);
    buttonSoundAlt->play();
  }
  if (debounced(input().pressed(Button::Left))) {
    sArray.step(false);
    object().get<AudioSource>()->play();
  }
  if (!input().pressed(Button::A)) return;
  // Until the pad has selected something, its confirm button is the Play button.
  if (sArray.selected == 0) {
    // Passing Touch here makes this press follow the touch rules in playScene, although it came
    // from the pad.
    open(kPlay, Via::Touch);
  } else if (debounced(true)) {
    open(sArray.selected, Via::Pad);
  }
}

void menuButtons::open(int button, Via via) {
  create(buttonSound);
  // Buttons count from 1 and Play is not in the table, so button 2 gives index 0, "-Create", and
  // button 4 gives index 2, "-Bonus". Any other number would make at() throw.
  engine().loadScene(button == kPlay ? playScene(via) : kScenes.at(button - kPlay - 1));
}

// An unfinished creature goes to "-Create" before the version is looked at. The pad only refuses
// the untouched starting name, while touch refuses any name containing "enter" or "name".
const char* menuButtons::playScene(Via via) const {
  const StaticV& state = staticV();
  const bool unnamed =
      via == Via::Pad ? state.name == StaticV().name : contains(state.name, "enter") || contains(state.name, "name");
  if (unnamed || !creatureComplete(state)) return "-Create";
  // With version 12 here, a remote version of 14 makes the check due. So does 0, which the first
  // comparison alone would let through, and so do unread terms. Only a pad player set to play
  // offline skips it.
  const bool checkDue = StaticV::thisVersion < state.remoteVersion || state.remoteVersion == 0 || !state.readTerms;
  return checkDue && !(via == Via::Pad && state.playOffline) ? "-NewsVersion" : "-List";
}

void menuButtons::drawReadout(Gui& gui) {
  const auto row = [&](float y, const char* label, float amount, float most) {
    gui.label(rectH(0, y, 120, 22), "", "GUIPixel");
    gui.label(rectH(0, y, 60, 22), label, "textPEV");
    gui.label(rectH(60, y, 60, 22), toText(roundToInt(amount)) + "/" + toText(most), "textPEV");
  };
  row(0, "Health:", staticV().healthAmount, staticV().maxHealthAmount);
  row(22, "Energy:", staticV().energyAmount, staticV().maxEnergyAmount);
  if (gui.button(rectH(0, 44, 40, 40), "", "heal") || input().pressed(Button::X)) heal();
}

// The refill follows the call at once and consults no result from the video. Saving comes last so
// that the full amounts are what is stored.
void menuButtons::heal() {
  showRewardedVideo(*this);
  staticV().healthAmount = staticV().maxHealthAmount;
  staticV().energyAmount = staticV().maxEnergyAmount;
  save->save(SaveGroup::Progress);
  object().get<AudioSource>()->play();
}

}  // namespace zul
