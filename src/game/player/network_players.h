#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/identity.h"
#include "game/common/game_script.h"
#include "game/common/timed_flag.h"
#include "game/player/creature_sounds.h"
#include "game/player/hits.h"
#include "game/player/inventory.h"
#include "game/player/let_go_reach.h"
#include "game/player/sight_feelers.h"
#include "game/player/vitals.h"

namespace zul {

class Animation;
class CharacterController;
class Joystick;
class NetworkCustomisation;
class pauseMenu;
class SaveAndLoad;
class TriggerObject;
struct Material;
struct Skin;

// A player's creature in a match. Every peer has a copy, but only the owner's swims, hungers and acts; the others are
// switched off and just answer remote calls and show hits.
class NetworkPlayers : public GameScript, public SeesItems {
 public:
  // Set by the template.
  Ref<NetworkCustomisation> networkCustomisation;
  Ref<CharacterController> character;
  Ref<SceneObject> nameText;
  Ref<SceneObject> effectBubbles;
  Ref<SceneObject> effectTrails;
  Ref<SceneObject> effectHit;
  // Inactive but under the owner's creature.
  Ref<SceneObject> heightMark;
  Ref<SceneObject> sight;
  const Skin* skin = nullptr;
  const Template* tombStone = nullptr;
  const Template* splash = nullptr;
  const Template* coinS = nullptr;
  const Template* coinG = nullptr;
  // Each is named after its colour.
  std::vector<const Material*> textColour;
  CreatureSounds sounds;

  // The hub, which every copy finds, and what the owner's copy takes from it.
  Ref<pauseMenu> PauseMenu;
  Ref<Joystick> moveJoystick;
  Ref<Joystick> rotateJoystick;
  EnergyBar symbolEnergyBar;
  Ref<ScreenPicture> hurtImage;
  Ref<ScreenPicture> compass;
  Ref<SaveAndLoad> save;
  Ref<SceneObject> cameraObj;

  IdentityId viewId{};
  bool isMine = false;
  // Only the owner's copy knows; on the others a defeated creature is told by its tag.
  bool defeated = false;
  int charNo = 0;
  std::string colourRPC = "black";
  // Where the host's idle check last saw it.
  Vec3 afkPos;

  // Units per second. The energy band sets the first two in every frame.
  float forwardSpeed = 8;
  float backwardSpeed = 2;
  float sidestepSpeed = 0;
  // Yaw and pitch, in degrees per second.
  Vec2 rotationSpeed{115, 75};
  Vec3 velocity;

  Inventory inventory;
  // The pickup last touched, and its script once there is a free hand for it.
  Ref<SceneObject> tempOBJ;
  Ref<TriggerObject> tempScript;

  void declareCalls(RemoteCalls& calls) override;
  void onCreate() override;
  void onDestroy() override;
  void onFrame() override;
  void onLateFrame() override;
  void onGui(Gui& gui) override;
  void onContactEnter(SceneObject& other) override;
  void onContactLeave(SceneObject& other) override;
  void onSeenEnter(SceneObject& item) override;
  void onSeenLeave(SceneObject& item) override;

  // The pickup that the Pick up or Craft button would act on, or null.
  SceneObject* offeredPickup() const;
  // Shows the hit on any copy; only the owner's loses health.
  void ApplyPDamage(float damage);
  // Puts the present name and rank on the label, on every peer.
  void updateNameRank();
  // Shows both held items, on every peer.
  void remoteShowItems();
  // Lets go of both held items where they are, on every peer.
  void dropItems();
  // Tells the other peers all that a newcomer among them has missed about this creature.
  Routine networkPlayersSetup();

  // Remote calls.
  void colourSetup(std::string colourremote);
  // 1 is defeated, 0 revived.
  Routine playerDefeatedView(int defeatedNo, int charno, IdentityId viewid);
  void networkAT(std::string ntext);
  Routine dropExp(int coin);
  void splashNetwork();

 private:
  static constexpr float healthRegen = 0.7f;
  static constexpr float energyDrain = 0.1f;
  static constexpr float actionCost = 1.4f;
  static constexpr float seaweedAmount = 28;

  void setUpOwner();
  void announceItems();
  void notice(std::string text);

  Routine actionWait() { return holdFlag(&waitAction, true, 1.25); }
  Routine InventoryWait() { return holdFlag(&inventoryWait, false, 0.5); }
  Routine DamageWait() { return holdFlag(&damageWait, true, 0.5); }
  Routine disableSplash() { return holdFlag(&waitSplashing, true, 1); }

  void movement();
  void energyCheck();
  void checks();
  void checkSurfacing();

  void OneSecondCheck();
  void levelUp();
  void adjustEffects();
  void dropCoins(int set);
  void collectCoin(const CoinKind& coin);
  void takeContactDamage(SceneObject& other);
  void loseHealth(float damage);

  // The owner's creature touches a pickup by its body and by its sight: each new contact is a touch, and it lets go
  // once neither touches.
  void touchItem(SceneObject& item);
  void leaveItem(SceneObject& item);
  void offer(SceneObject& other);
  void offerWhatIsStillTouched();
  // In place of a pickup that the creature touches behind a wall, as with its nose through a board, another that it
  // touches in sight.
  void offerWhatIsInSight();
  void clearEatOffer();
  void clearPickupOffer();
  bool isMineToTake(const TriggerObject& item) const;
  bool canHandle() const;
  // Whether the pickup on offer is in sight of the creature's middle.
  bool isOfferInSight() const;
  bool offersCraft() const;
  bool offersPickUp() const;
  // Makes what the last drawn frame offered the offer again, where `offers` still holds for it.
  void offerWhatWasShown(bool (NetworkPlayers::*offers)() const);
  bool offersEat() const;
  TriggerObject* foodOnOffer() const;
  void craft();
  void drop();
  void letGo(Ref<SceneObject>& slot);
  // Ends the reach of what was let go once the creature has swum off.
  void checkLetGoReach();
  void pickUp();
  void collectSpecial(const TriggerObject& item);
  Routine setLocal(Ref<SceneObject> item);
  void switchSlot(int slot);
  void eat();

  // The camera's field of view eases towards this.
  float fov = 60;
  Ref<Animation> animationTarget;
  float aniSpeed = 1;
  HealthWarning healthWarning;
  int coinsDropped = 0;

  Ref<TriggerObject> tempScriptSeaweed;
  bool canPickup = false;
  // Food and pickups that the creature touches, the latest last. A contact that ends without a word (the thing is
  // taken, switched off or gone) leaves its entry behind, so each is checked before it is offered again.
  std::vector<Ref<SceneObject>> touching;
  // What the frame before this one offered, which the player saw when pressing now, and what this one offers.
  Ref<SceneObject> offerShown;
  Ref<SceneObject> offerNamed;
  LetGoReach letGoReach;
  // The last answer of `isOfferInSight`.
  struct OfferSight {
    std::uint64_t frame = 0;
    Ref<SceneObject> item;
    Vec3 eye;
    bool inSight = false;
  };
  mutable OfferSight offerSight;

  bool waitAction = false;
  // The slots may be switched.
  bool inventoryWait = true;
  bool damageWait = false;
  bool waitSplashing = false;
  bool isSplashing = false;
};

}  // namespace zul
