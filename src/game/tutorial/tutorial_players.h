#pragma once

#include <vector>

#include "game/common/game_script.h"
#include "game/player/creature_sounds.h"
#include "game/player/inventory.h"
#include "game/player/let_go_reach.h"
#include "game/player/sight_feelers.h"
#include "game/player/vitals.h"

namespace zul {

class Animation;
class Camera;
class CharacterController;
class Joystick;
class SaveAndLoad;
class TutorialTriggerObject;
struct Skin;

// The creature of the tutorial, which also leads through its eight steps. Nothing can harm it, and its health and
// energy are its own, so that the profile's stay as they were.
class TutorialPlayers : public GameScript, public SeesItems {
 public:
  // The values of `taskNo`, by what each step teaches.
  enum Task : int { kSwimming, kMeters, kEating, kPages, kLogBook, kCrafting, kSword, kCoins };

  // How far from the middle the creature can swim, along x and z.
  static constexpr float kArenaEdge = 22;

  TutorialPlayers() : GameScript(0.1f) {}

  // Set by the scene.
  Skin* skin = nullptr;
  Ref<SaveAndLoad> save;
  Ref<CharacterController> character;
  Ref<Joystick> moveJoystick;
  Ref<Joystick> rotateJoystick;
  Ref<Camera> camera;
  // The whole energy meter, inactive at first.
  Ref<SceneObject> symbolEnergy;
  EnergyBar symbolEnergyBar;
  Ref<ScreenPicture> hurtImage;
  const Template* buttonSound = nullptr;
  const Template* buttonSoundAlt = nullptr;
  // The props of the steps, inactive at first. Each is laid out round its origin, for a creature that comes along +z.
  Ref<SceneObject> task2;
  Ref<SceneObject> task3;
  Ref<SceneObject> task5;
  Ref<SceneObject> task6;
  Ref<Animation> animationTarget;
  CreatureSounds sounds;
  Ref<SceneObject> effectBubbles;
  Ref<SceneObject> effectTrails;

  // Units per second. The energy band sets the first two.
  float forwardSpeed = 8;
  float backwardSpeed = 2;
  float sidestepSpeed = 0;
  // Yaw and pitch, in degrees per second.
  Vec2 rotationSpeed{95, 65};

  float energyAmount = maxEnergyAmount;
  float healthAmount = maxHealthAmount;
  Inventory inventory;
  int taskNo = kSwimming;

  void onCreate() override;
  void onScreenResized() override;
  void onFrame() override;
  void onLateFrame() override;
  void onGui(Gui& gui) override;
  void onContactEnter(SceneObject& other) override;
  void onContactLeave(SceneObject& other) override;
  void onSeenEnter(SceneObject& item) override;
  void onSeenLeave(SceneObject& item) override;

 private:
  static constexpr float maxEnergyAmount = 100;
  static constexpr float maxHealthAmount = 100;
  static constexpr float healthRegen = 3;
  static constexpr float energyDrain = 0.1f;
  static constexpr float actionCost = 2;
  static constexpr float seaweedAmount = 80;

  void movement();
  void checks();
  void OneSecondCheck();
  void energyCheck();
  void adjustEffects();

  void drawStep(Gui& gui);
  void drawInvertButtons(Gui& gui);
  void drawKeyHint(Gui& gui) const;
  void beginStep(int task);
  void stageProps(SceneObject& props);
  void bringSwordAlong();
  void finish();
  Routine waiting(float time);
  // Opens the Next arrow if that is the current step.
  void accomplished(Task task);

  void drawActions(Gui& gui);
  // As in a match, the creature touches a pickup by its body and by its sight: each new contact is a touch, and it
  // lets go once neither touches.
  void touchItem(SceneObject& item);
  void leaveItem(SceneObject& item);
  void offer(SceneObject& other);
  void offerWhatIsStillTouched();
  void clearOffer();
  bool hasOffer() const;
  bool isMineToTake() const;
  bool offersCraft() const;
  bool offersPickUp() const;
  bool offersEat() const;
  // The pickup that the Pick up or Craft button would act on, or null.
  SceneObject* offeredPickup() const;
  // Makes what the last drawn frame offered the offer again, where `offers` still holds for it.
  void offerWhatWasShown(bool (TutorialPlayers::*offers)() const);
  void craft();
  void drop();
  // Ends the reach of what was let go once the creature has swum off.
  void checkLetGoReach();
  void pickUp();
  void switchSlot(int slot);
  void eat();

  Vec3 velocity;
  HealthWarning healthWarning;
  // The Next arrow is open.
  bool hasWaited = false;

  // The object last touched, and its script once there is a free hand for it.
  Ref<SceneObject> tempOBJ;
  Ref<TutorialTriggerObject> tempScript;
  bool guiEat = false;
  bool canPickup = false;
  // Food and pickups that the creature touches, the latest last. A contact that ends without a word (the thing is
  // taken or put away) leaves its entry behind, so each is checked before it is offered again.
  std::vector<Ref<SceneObject>> touching;
  // What the frame before this one offered, which the player saw when pressing now, and what this one offers.
  Ref<SceneObject> offerShown;
  Ref<SceneObject> offerNamed;
  LetGoReach letGoReach;
};

}  // namespace zul
