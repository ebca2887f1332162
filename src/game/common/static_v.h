#pragma once

#include <array>
#include <string>

namespace zul {

// The values of `StaticV::perk`.
enum Perk : int { kNoPerk, kWhale, kEel, kCrab, kGoldfish, kBlueFin, kShark };

// The values of `StaticV::quality`, in the order that stored profiles use.
enum Quality : int { kMediumQuality, kLowQuality, kHighQuality, kUltraQuality };

// The values of `StaticV::tideStatus`.
enum Tide : int { kLowTide, kHighTide };

enum class QuestState { Open, Done, RewardTaken };

struct Quest {
  std::string text = "None.";
  QuestState state = QuestState::Open;
};

// What all the scripts of one running game share. It outlives scenes and never leaves this device as a whole.
struct StaticV {
  // Who the player is. A look or perk of 0 has not been chosen yet.
  std::string name = "enter name";
  int character = 0;
  int skin = 0;
  int accessory = 0;
  int trailColour = 0;
  int trailStyle = 0;
  int perk = kNoPerk;
  // Of the chat text and the name label, 0..11.
  int colour = 0;
  // 0 until the tutorial is done.
  int tutorial = 0;

  // Progress.
  int rank = 1;
  int expCurrent = 0;
  int expNeeded = 10;
  int highTidesSurvived = 0;
  // The rank at which a compass was picked up, or 0.
  int hasCompass = 0;
  int pagesFound = 0;
  static constexpr int pagesMax = 8;

  float healthAmount = 100;
  float energyAmount = 100;
  float maxHealthAmount = 100;
  float maxEnergyAmount = 100;
  static constexpr float kWhaleHealth = 110;
  static constexpr float kEelEnergy = 115;
  static constexpr float swordDamage = 20;
  static constexpr float mineDamage = 99;

  // Settings.
  int quality = kMediumQuality;
  int shadows = 0;
  // 0 shows them, 1 hides them.
  int caustics = 0;
  // 0 far, 1 close, 2 farthest.
  int cameraDistance = 0;
  int inverty = 0;
  int invertx = 0;
  // The chat window's tint: 128, 64, 1 or 2.
  int chatBG = 128;

  // The open page of the in-game menu, or the open info panel.
  std::string pauseMenuStatus = "none";
  // The action buttons and the inventory are drawn.
  bool showGUI = true;
  // The tide, energy and compass buttons are drawn.
  bool showGUI2 = true;

  // The current match. Size, objects and enemies are "S", "M" or "L"; only the host knows the last two fields.
  std::string MapType;
  std::string MapSize;
  std::string MapObjects;
  std::string EnemyAmount;
  std::string ConnectionType;
  int tideStatus = kLowTide;

  // The game type under which the master server lists us.
  static constexpr const char* gameName = "zul";
  bool playOffline = false;
  bool readTerms = false;
  // The high-score list, once fetched.
  std::string scoreStatic;
  // The score was posted since the last match began.
  bool submitted = false;

  // What the check service answered.
  std::string serverIP;
  std::string serverBIP;
  std::string connectionTester;
  std::string news;
  // The moderator's address.
  std::string bossIP;
  float remoteVersion = 0;
  static constexpr float thisVersion = 3.43f;

  // Any value but 0 counts. The temporary ones last for the run; the full ones are stored.
  int tempBan = 0;
  int tempMute = 0;
  int fullBan = 0;
  int fullMute = 0;
  // The cheat report arrived: 1 at the main service, 2 at the backup.
  int sentCheat = 0;

  // A pickup quest and two event quests, rolled anew in every run.
  std::array<Quest, 3> quest;

  bool banned() const { return tempBan != 0 || fullBan != 0; }
  bool muted() const { return tempMute != 0 || fullMute != 0; }
  bool highTide() const { return tideStatus == kHighTide; }
  float healthLimit() const { return perk == kWhale ? kWhaleHealth : 100; }
  float energyLimit() const { return perk == kEel ? kEelEnergy : 100; }
};

}  // namespace zul
