#pragma once

#include "support/match.h"

namespace zul {

enum class Seat { Host, Guest };

// Puts the game in a match with four others, all dressed and close together. They follow it in the world's games.
void gatherShoal(TestGame& game, Seat seat = Seat::Host);
// Gives the game the name and look of one of the shoal's five.
void dress(TestGame& game, size_t member);
void say(TestGame& speaker, const char* line);
void raiseTide(TestGame& host);

}  // namespace zul
