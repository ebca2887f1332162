#pragma once

#include <array>
#include <string>

#include "engine/input/input_event.h"
#include "game/menus/choices.h"
#include "game/player/creature_look.h"

namespace zul {

class Censor;
class SaveAndLoad;
struct Skin;

// The six steps in which players make their creature. The look is saved at every change of step.
// Where each creature sits in the first step's grid, in design units, and which creature it shows.
std::vector<Choices::Item> creatureCells();

class Customisation : public GameScript {
 public:
  enum Section { kCharacter = 1, kSkin, kAccessory, kTrail, kName, kPerk };

  // Set by the scene.
  Skin* skin = nullptr;
  Ref<SaveAndLoad> save;
  Ref<Censor> censor;
  const Template* buttonSound = nullptr;
  const Template* buttonSoundBack = nullptr;
  const Template* buttonSoundAlt = nullptr;
  // What each step shows.
  std::array<Ref<SceneObject>, kPerk> groups;
  // The chosen creature: once in each skin, trying on accessories, drawing its trail, and waiting for its name.
  std::array<CreatureLook, CreatureLook::kSkins> skinModels;
  CreatureLook accessoryModel;
  CreatureLook trailModel;
  CreatureLook nameModel;
  // Carries `trailModel` across the screen.
  Ref<SceneObject> fishtrail;
  std::vector<const Template*> accessoriesArray;

  // The creatures, in the grid of `kCreatureCells`.
  Choices sArray{70, creatureCells()};
  // The skins, the trail colours, the trail styles and the perks.
  Choices kArray{140, {{15, 22}, {165, 22}, {315, 22}}};
  Choices tArray{65, {{18, 73}, {93, 73}, {168, 73}, {243, 73}, {318, 73}, {393, 73}}};
  Choices nArray{65, {{18, 145}, {93, 145}, {168, 145}, {243, 145}, {318, 145}, {393, 145}}};
  Choices pArray{85, {{0, 15}, {95, 15}, {190, 15}, {0, 120}, {95, 120}, {190, 120}}};

  void onFirstFrame() override;
  void onScreenResized() override;
  void onGui(Gui& gui) override;

 private:
  // A list of choices that sets one number of the profile.
  struct Picker {
    Section section;
    Choices Customisation::*choices;
    int StaticV::*field;
    Button next = Button::Right;
    Button previous = Button::Left;
  };
  static const std::array<Picker, 5> kPickers;

  // The way through the steps.
  void drawFootBar(Gui& gui);
  bool stepDone() const;
  void leaveStep(bool forwards);
  void enterStep(int step);

  // Their contents.
  void drawPicker(Gui& gui, const Picker& picker);
  void showChoices();
  void dress(CreatureLook& model, int coat, int wearing) const;
  void drawAccessoryArrows(Gui& gui);
  void accessorySelection(int index);
  Routine accessoriesPreview();
  Routine moveFish();
  void drawNameField(Gui& gui);
  bool nameAllowed() const;
  void drawPerkText(Gui& gui) const;

  int section = kCharacter;
  std::string header;
  // These two reach the profile only when their step is left.
  int accessory = 0;
  std::string inputField;
  bool setFocus = false;
  // Every accessory is flicking past, which locks the buttons.
  bool isAccessoryPreview = false;
  bool hasAccessoryPreview = false;
  RoutineHandle swimming_;
};

}  // namespace zul
