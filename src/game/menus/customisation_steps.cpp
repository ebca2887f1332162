/*
 * Draws the contents of the creature-making steps and applies what is picked there. A pick from a
 * list goes straight into the profile, and showChoices then reads the profile back to refresh the
 * lists and the trail preview. The accessory arrows and the preview routine both change the shown
 * accessory through accessorySelection, so a flag keeps the arrows out while the routine runs. The
 * name is censored on every draw, before nameAllowed judges it.
 */
#include <algorithm>
#include <utility>

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "game/common/menu_controls.h"
#include "game/ingame/censor.h"
#include "game/menus/customisation.h"

namespace zul {
namespace {

// Focusing and drawing must use the same identifier, or the focus would go to no field.
constexpr const char* kNameField = "chatField";
// The starting text, and what the censor turns a bad name into, must not pass for a name.
constexpr std::array kNotInNames = {
    "  ", "name", "enter", "\n", Censor::censorWord1, Censor::censorWord2, Censor::censorWord3};

struct PerkText {
  const char* perkTitle;
  const char* perkMain;
  const char* perkBonus;
};

// By `Perk`.
constexpr auto kPerkTexts = std::to_array<PerkText>({
    {"None", "None", "None"},
    {"Whale", "Increases HP", "Increases HP Regen"},
    {"Eel", "Increases Energy", "Energy decreases slower"},
    {"Crab", "Increases Defence", "No Exp Loss from Attacks"},
    {"Goldfish", "Exp from silver coins doubled", "Increased Exp from Gold coins"},
    {"BlueFin", "Faster forward speed", "Food restores more energy"},
    {"Shark", "Faster backwards speed", "Swim sideways"},
});

}  // namespace

// Touch is looked at first and the pad after it, so when several answer in one frame the last one
// sets the value. Nothing is written, heard or redrawn when none does.
void Customisation::drawPicker(Gui& gui, const Picker& picker) {
  Choices& choices = this->*picker.choices;
  std::optional<int> value = choices.touched(*this, gui);
  if (value) choices.select(0);
  if (debounced(input().pressed(picker.next))) value = choices.step(true);
  if (debounced(input().pressed(picker.previous))) value = choices.step(false);
  if (!value) return;
  // The picker holds pointers to members, so this one line serves every list. The write must come
  // before showChoices, which reads the profile and not the value.
  staticV().*picker.field = *value;
  create(buttonSoundAlt);
  showChoices();
  ButtonWait();
}

void Customisation::showChoices() {
  for (const Picker& picker : kPickers) (this->*picker.choices).bringForward(staticV().*picker.field);
  // Colours count from 1, hence the increment before the comparison: colour 3 lights only the
  // third ribbon, and 0, for nothing chosen, lights none. Each ribbon is set on or off here
  // because CreatureLook::trailColour only ever switches one on.
  for (int colour = 0; const Ref<Trail>& trail : trailModel.trail) {
    trail->object().setActive(++colour == staticV().trailColour);
  }
  trailModel.trailStyle(staticV().trailStyle);
}

void Customisation::dress(CreatureLook& model, int coat, int wearing) const {
  // Hiding comes first because characterSelect does not hide the creature shown before, and
  // accessorySelect ignores 0. Without it, changing to accessory 0 would leave the old one on.
  model.hide();
  model.characterSelect(staticV().character);
  model.skinSelect(coat);
  model.accessorySelect(staticV().character, wearing, accessoriesArray);
}

void Customisation::drawAccessoryArrows(Gui& gui) {
  const bool previous = gui.button(rectH(0, 105, 60, 60), "", "bubble") || debounced(input().pressed(Button::Left));
  const bool next = gui.button(rectR(60, 105, 60, 60), "", "bubble") || debounced(input().pressed(Button::Right));
  // During the preview the presses are read but dropped, since the routine is stepping through the
  // same accessory number. If both directions are pressed at once, next wins.
  if (!isAccessoryPreview) {
    gui.label(rectH(15, 120, 30, 30), "", "buttonLeft");
    gui.label(rectR(45, 120, 30, 30), "", "buttonRight");
    if (previous || next) {
      create(buttonSoundAlt);
      accessorySelection(accessory + (next ? 1 : -1));
    }
  }
}

// Past either end of the list it goes on from the other.
void Customisation::accessorySelection(int index) {
  // Entry 0 stands for wearing nothing, so the highest index is also the number of real
  // accessories. With 8 entries, index 8 becomes 0, index -1 becomes 7, and the header runs from
  // 0/7 to 7/7.
  const int last = static_cast<int>(accessoriesArray.size()) - 1;
  accessory = index > last ? 0 : index < 0 ? last : index;
  header = "Accessory  " + toText(accessory) + "/" + toText(last);
  dress(accessoryModel, staticV().skin, accessory);
}

// Shows a player who wears nothing yet what there is, from the last accessory down to none.
Routine Customisation::accessoriesPreview() {
  isAccessoryPreview = true;
  // An index of -1 wraps to the last accessory. From 7 the loop then takes seven steps of 0.1
  // seconds down to 0, about 1.3 seconds with both pauses.
  accessorySelection(-1);
  co_await seconds(0.3);
  while (accessory > 0) {
    co_await seconds(0.1);
    accessorySelection(accessory - 1);
  }
  co_await seconds(0.3);
  isAccessoryPreview = false;
  hasAccessoryPreview = true;
}

// Runs until it is stopped from outside. The step is taken per frame, so the pace follows the
// frame rate: from -5 to 11 at 0.03 is some 530 frames.
Routine Customisation::moveFish() {
  while (true) {
    Vec3 place = fishtrail->position();
    const bool gone = place.x >= 11;
    // The ribbons get no lifetime before the jump back to the left, or they would draw a streak
    // across the screen. The next round, with the creature at -5, gives them their 2 seconds
    // again.
    for (const Ref<Trail>& trail : trailModel.trail) trail->time = gone ? 0 : 2;
    if (gone) co_await seconds(0.5);
    place.x = gone ? -5 : place.x + 0.03f;
    fishtrail->setPosition(place);
    co_await nextFrame();
  }
}

void Customisation::drawNameField(Gui& gui) {
  textPanel(*this, gui, {270, 15, 200, 190}, "Write your ocean creatures name. ^_^");
  // The exchange clears the request as it reads it, so the field takes the focus once and not on
  // every draw.
  if (std::exchange(setFocus, false) || debounced(input().pressed(Button::X))) gui.focus(kNameField);
  // The starting text is only a prompt, which gives way to the first key.
  const auto edits = [](char key) { return Key{key} != Key::Enter; };
  // Clearing comes before the field is drawn, so that the first key lands in an empty field. Enter
  // alone leaves the prompt standing.
  if (inputField == StaticV().name && std::ranges::any_of(input().typed(), edits)) inputField.clear();
  gui.textField(kNameField, rectH(5, 10, 220, 190), inputField, Censor::characterLimit, "textJIR");
  inputField = censor->checkWords(inputField, Censor::Status::Name);
}

bool Customisation::nameAllowed() const {
  // The listed parts are refused anywhere in the text, so "filename" fails because it contains
  // "name".
  return characterCount(inputField) >= 2 &&
         std::ranges::none_of(kNotInNames, [&](const char* part) { return contains(inputField, part); });
}

void Customisation::drawPerkText(Gui& gui) const {
  // A negative number becomes a huge one when made unsigned, so the single comparison below sends
  // both negative and too large perks to row 0.
  const auto perk = static_cast<size_t>(staticV().perk);
  const auto [perkTitle, perkMain, perkBonus] = kPerkTexts[perk < kPerkTexts.size() ? perk : 0];
  textPanel(*this, gui, {290, 5, 185, 205},
            std::string("Name:\n") + perkTitle + "\n\nBonus 1:\n" + perkMain + "\nBonus 2:\n" + perkBonus);
}

}  // namespace zul
