#include <algorithm>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/common/menu_controls.h"
#include "game/player/save_and_load.h"
#include "game/tutorial/tutorial_players.h"
#include "game/tutorial/tutorial_trigger_object.h"

namespace zul {
namespace {

struct TutorialStep {
  const char* text;
  // The texts speak of sticks and buttons; this is for a player at a keyboard.
  const char* keys;
  // Seconds until the Next arrow opens. With 0 it waits for the player's deed.
  float wait = 0;
  Ref<SceneObject> TutorialPlayers::*props = nullptr;
};

constexpr TutorialStep kSteps[] = {
    {"Touch and drag the white joysticks to move. Invert controls if needed, then click next arrow to continue.",
     "[W] [S] swim   [A] [D] turn   [Up] [Down] climb, dive", 4},
    {"Your Energy meter is the top left fish bar. Around your entire screen is the health indicator. Inventory is the "
     "two slot fish tail at the bottom. Next to continue.",
     "[W] [S] swim   [A] [D] turn   [Up] [Down] climb, dive", 5},
    {"Your fish swims slower, the lower your energy is, eat Seaweed to recover energy. Do this by swimming into "
     "Seaweed and pressing the eat button that appears.",
     "[F] eat", 0, &TutorialPlayers::task2},
    {"Captains Log Book shows Crafts and Quests, but you need pages for it. Swim into any Corals and a Craft icon will "
     "appear, Pickup the page you created using the Pickup Symbol",
     "[C] craft   [E] pick up   [Q] drop", 0, &TutorialPlayers::task3},
    {"Extra information on Craft items has been added, if you are defeated you will lose various items such as your "
     "crafted pages, and the book will be empty again.",
     "[Tab] open and close the log book", 3, &TutorialPlayers::task3},
    {"Select empty inventory slot, then pickup and drop two items so they touch. Swim into them after, if they are "
     "craftable the icon will appear, do this on the metal pickups.",
     "[1] [2] slot   [E] pick up   [Q] drop   [C] craft", 0, &TutorialPlayers::task5},
    {"Adjust your position and rotation to get a good grip on the sword, pick up and swing it about to attack players "
     "and enemies. Hit the Piranha and collect the Coins that drop to continue.",
     "[1] [2] slot   [E] pick up   [A] [D] swing", 0, &TutorialPlayers::task6},
    {"Collect Exp Coins to increase your Rank, experience points can be found in many ways, such as crafting, "
     "surviving in game events, quests, or battling players and enemies.",
     "", 3},
};

struct InvertButton {
  float x;
  const char* caption;
  int StaticV::*setting;
  Button pad;
};
constexpr InvertButton kInvertButtons[] = {{100, "Invert Y: ", &StaticV::inverty, Button::Left},
                                           {255, "Invert X: ", &StaticV::invertx, Button::Right}};

// Props go no further than this from the middle of the arena, to stand clear of the reef round it.
constexpr float kClearing = 14;

}  // namespace

void TutorialPlayers::drawStep(Gui& gui) {
  const bool first = taskNo == kSwimming;
  textPanel(*this, gui, {100, 0, 300, first ? 65.0f : 80.0f}, kSteps[taskNo].text, 0);
  if (first) drawInvertButtons(gui);

  if (!hasWaited || !iconButton(*this, gui, {0, 50, 95, 40}, "buttonRight", Button::A)) return;
  create(buttonSound);
  taskNo == kCoins ? finish() : beginStep(taskNo + 1);
}

void TutorialPlayers::drawInvertButtons(Gui& gui) {
  for (const InvertButton& button : kInvertButtons) {
    int& inverted = staticV().*button.setting;
    if (plainButton(*this, gui, {button.x, 67, 145, 30}, button.pad)) {
      create(buttonSoundAlt);
      inverted = inverted == 1 ? 0 : 1;
    }
    gui.label(rectW(button.x, 67, 145, 30), button.caption + toText(inverted), "textPEV");
  }
}

// Once the step is done, the key that picks up goes on to the next step instead, so only that is named.
void TutorialPlayers::drawKeyHint(Gui& gui) const {
  const TutorialStep& step = kSteps[taskNo];
  std::string keys = hasWaited && step.wait == 0 ? "" : step.keys;
  if (hasWaited) keys += keys.empty() ? "[Enter] next" : "   [Enter] next";
  if (!keys.empty()) gui.label(rectW(93, 301, 300, 18), keys, "textJIR");
}

void TutorialPlayers::beginStep(int task) {
  const TutorialStep& last = kSteps[taskNo];
  const TutorialStep& step = kSteps[task];
  taskNo = task;
  hasWaited = false;
  if (step.wait > 0) start(waiting(step.wait));
  if (step.props != last.props) {
    if (last.props) (this->*last.props)->setActive(false);
    if (step.props) stageProps(*(this->*step.props));
  }

  if (task == kMeters) {
    healthAmount = 20;
    symbolEnergy->setActive(true);
  }
  if (task == kEating) energyAmount = 25.5f;
  if (task == kSword) bringSwordAlong();
}

// They go on the floor ahead, and the further ahead the higher the creature swims, to be in the camera's view. Where
// the arena ends too soon for that, the creature is turned to its middle first.
void TutorialPlayers::stageProps(SceneObject& props) {
  const Vec3 from = object().position() * Vec3(1, 0, 1);
  const float distance = std::max({7.0f, 7 + 0.65f * object().position().y, glm::length(from) - kClearing});
  Quat heading = turnAbout(kUp, toEuler(object().rotation()).y);
  if (glm::length(from + heading * kForward * distance) > kClearing) {
    heading = lookRotation(-from);
    object().setRotation(heading);
  }
  props.setPose({from + heading * kForward * distance, heading});
  props.setActive(true);
}

// A sword that was left behind, or points the wrong way, turns up on the way to the piranha.
void TutorialPlayers::bringSwordAlong() {
  constexpr float kWithinReach = 3;
  const Vec3 beforeThePiranha(0, -1.5f, -5);
  SceneObject* sword = scene().find(TutorialTriggerObject::kSwordName);
  if (!sword || sword->parent()) return;
  const bool atHand = glm::distance(sword->position(), object().position()) < kWithinReach;
  if (atHand && angleBetween(sword->rotation(), task6->rotation()) < 45) return;
  sword->setPose({task6->position() + task6->rotation() * beforeThePiranha, task6->rotation()});
}

void TutorialPlayers::finish() {
  staticV().tutorial = random().integer(1, 256);
  save->save(SaveGroup::LookAndSettings);
  engine().loadScene("-Menu");
}

Routine TutorialPlayers::waiting(float time) {
  co_await seconds(time);
  hasWaited = true;
}

void TutorialPlayers::accomplished(Task task) {
  if (taskNo == task) hasWaited = true;
}

}  // namespace zul
