#pragma once

// The names, tags and messages by which scripts find each other.
namespace zul {

inline constexpr const char* kHubName = "PauseMenu";
inline constexpr const char* kLocalPlayerName = "Player(Clone)Mine";
inline constexpr const char* kLevelLoaderName = "NetworkLevelLoad(Clone)";
inline constexpr const char* kAdvertManagerName = "AdvertManager";
inline constexpr const char* kPickupParentName = "-PickupParent";
inline constexpr const char* kOtherParentName = "-OtherParent";

// A defeated creature is untagged.
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kUntagged = "Untagged";
inline constexpr const char* kPickupTag = "Pickup";
// All food, not only seaweed.
inline constexpr const char* kFoodTag = "Seaweed";
inline constexpr const char* kSilverCoinTag = "CoinS";
inline constexpr const char* kGoldCoinTag = "CoinG";
inline constexpr const char* kSwordTag = "Sword";
inline constexpr const char* kMagicTag = "Magic";
inline constexpr const char* kEffectsTag = "Effects";
inline constexpr const char* kEnemyTag = "Enemy";
inline constexpr const char* kPatrolPointTag = "WayPoint";
inline constexpr const char* kDenTag = "WayPointHighTide";
// The child of one's own creature by which it touches pickups as the player sees it touch them.
inline constexpr const char* kSightTag = "Sight";
inline constexpr const char* kSightName = "sight";
// Of the child that draws a player's creature: "character1" and so on.
inline constexpr const char* kModelPrefix = "character";

inline constexpr const char* kLevelLoadedMessage = "OnNetworkLoadedLevel";

// Buffered remote calls are cleared group by group.
inline constexpr int kCreatureGroup = 0;
inline constexpr int kWorldGroup = 1;
inline constexpr int kTideGroup = 3;

}  // namespace zul
