/*
 * Leads the player through the customisation steps, from character to perk. section holds the
 * current step, and kPickers links it to the choices drawn and the staticV field they fill.
 * stepDone decides whether the next button is offered, leaveStep stores and saves what was chosen,
 * and enterStep sets up the next page with its title, objects and models.
 */
#include "game/menus/customisation.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/common/adverts.h"
#include "game/common/counts.h"
#include "game/common/menu_controls.h"
#include "game/player/save_and_load.h"

namespace zul {
namespace {

struct Cell {
  float x;
  float y;
  int creature;
};

// Three rows, the last one shorter and set in by half a cell.
constexpr auto kCreatureCells = std::to_array<Cell>({
    {0, 5, 1},
    {80, 5, 2},
    {160, 5, 3},
    {240, 5, 4},
    {320, 5, 5},
    {400, 5, 8},
    {0, 78, 9},
    {80, 78, 11},
    {160, 78, 6},
    {240, 78, 7},
    {320, 78, 10},
    {400, 78, 12},
    {40, 149, 13},
    {120, 149, 14},
    {200, 149, 15},
    {280, 149, 16},
    {360, 149, 17},
});

// The size test catches what the count misses: a stray cell with creature 18 leaves each of the 17
// counts at one but makes the grid 18 long.
constexpr bool showsEachCreatureOnce() {
  for (int creature = 1; creature <= kCreatures; ++creature) {
    if (std::ranges::count(kCreatureCells, creature, &Cell::creature) != 1) return false;
  }
  return kCreatureCells.size() == kCreatures;
}
static_assert(showsEachCreatureOnce(), "the grid must show every creature once");

constexpr std::array kTitles = {"Choose Character",   "Skin Colour",  "Accessory",
                                "Stylize your Trail", "Write a Name", "Select a Perk"};

}  // namespace

std::vector<Choices::Item> creatureCells() {
  std::vector<Choices::Item> items;
  // The value is given outright because place and creature differ: the sixth cell is creature 8.
  for (const Cell& cell : kCreatureCells) items.push_back({.x = cell.x, .y = cell.y, .value = cell.creature});
  return items;
}

// kTrail appears twice, since its page sets both colour and style; the style picker names Up and
// Down as its own buttons.
const std::array<Customisation::Picker, 5> Customisation::kPickers = {{
    {kCharacter, &Customisation::sArray, &StaticV::character},
    {kSkin, &Customisation::kArray, &StaticV::skin},
    {kTrail, &Customisation::tArray, &StaticV::trailColour},
    {kTrail, &Customisation::nArray, &StaticV::trailStyle, Button::Up, Button::Down},
    {kPerk, &Customisation::pArray, &StaticV::perk},
}};

void Customisation::onFirstFrame() {
  onScreenResized();
  inputField = staticV().name;
  accessory = staticV().accessory;
  enterStep(kCharacter);
  showChoices();
  showRandomVideo(*this);
}

void Customisation::onScreenResized() {
  skin->customStyles[kPanelTextStyle].fontSize = fontSize(20);
  skin->customStyles[kFieldTextStyle].fontSize = fontSize(23);
}

void Customisation::onGui(Gui& gui) {
  gui.setSkin(skin);
  drawFootBar(gui);
  for (const Picker& picker : kPickers) {
    if (picker.section == section) drawPicker(gui, picker);
  }
  if (section == kAccessory) drawAccessoryArrows(gui);
  if (section == kName) drawNameField(gui);
  if (section == kPerk) drawPerkText(gui);
}

void Customisation::drawFootBar(Gui& gui) {
  headerLine(*this, gui, header);
  if (isAccessoryPreview) {
    for (const float x : {0.0f, 380.0f}) gui.label(rectW(x, 220, 100, 45), "", "GUIPixel2");
    // Returning here leaves the back and next buttons undrawn, so this bar cannot change the step
    // during a preview.
    return;
  }
  // While the name field has the keys they press no buttons, yet Enter and Escape should do as in every other step.
  const bool entered = gui.takeEnter();
  const bool escaped = input().typed().ends_with(static_cast<char>(Key::Escape));
  if (backButton(*this, gui) || escaped) leaveStep(false);
  // stepDone is tested first, so an unfinished step shows no next button and ignores Enter.
  if (stepDone() && (nextButton(*this, gui) || entered)) leaveStep(true);
}

bool Customisation::stepDone() const {
  if (section == kName) return nameAllowed();
  // A field of 0 means nothing is chosen. The trail step needs both its fields, and the accessory
  // step has no picker, so it passes with none worn.
  return std::ranges::none_of(
      kPickers, [&](const Picker& picker) { return picker.section == section && staticV().*picker.field == 0; });
}

void Customisation::leaveStep(bool forwards) {
  create(forwards ? buttonSound : buttonSoundBack);
  staticV().accessory = accessory;
  // Going back drops the typed text, so a name that nameAllowed has not passed is not stored.
  if (section == kName && forwards) staticV().name = inputField;
  const int step = section + (forwards ? 1 : -1);
  if (step < kCharacter || step > kPerk) {
    header = "Exiting";
    engine().loadScene("-Menu");
  } else {
    enterStep(step);
  }
  save->save(SaveGroup::LookAndSettings);
  ButtonWait();
}

void Customisation::enterStep(int step) {
  section = step;
  header = kTitles[step - 1];
  for (int i = 0; i < std::ssize(groups); ++i) groups[i]->setActive(i + 1 == step);
  setFocus = step == kName;
  // Stopped before the new step is set up; the trail step below starts it again.
  swimming_.stop();

  if (step == kSkin) {
    // The increment comes before use, so the models wear coats 1, 2, 3 and so on, without an
    // accessory.
    for (int coat = 0; CreatureLook & model : skinModels) dress(model, ++coat, 0);
  } else if (step == kAccessory) {
    // Coming to the fitting room clicks like trying something on.
    create(buttonSoundAlt);
    accessorySelection(accessory);
    if (accessory == 0 && !hasAccessoryPreview) start(accessoriesPreview());
  } else if (step == kTrail) {
    dress(trailModel, staticV().skin, accessory);
    swimming_ = start(moveFish());
  } else if (step == kName) {
    dress(nameModel, staticV().skin, accessory);
  }
}

}  // namespace zul
