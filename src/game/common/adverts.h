#pragma once

#include "game/common/game_script.h"

// Requests to the object "AdvertManager". Where there is none, nothing is sent.
namespace zul {

void showIntVideo(const GameScript& sender);
void showRewardedVideo(const GameScript& sender);
// A rewarded video for a banned or muted player, and for anyone when `always` is set.
void showPenaltyVideo(const GameScript& sender, bool always = false);
// Two times in five an interstitial, once a rewarded video, twice nothing.
void showRandomVideo(const GameScript& sender);

}  // namespace zul
