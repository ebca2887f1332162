#pragma once

#include "game/tutorial/tutorial_players.h"
#include "support/test_world.h"

// Playing the tutorial, through input alone.
namespace zul {

// The game must be in the tutorial.
TutorialPlayers& pupilOf(TestGame& game);

// Swims to the object until the action button of that style is offered. False when it was not.
[[nodiscard]] bool swimUntilOffered(TestGame& game, const SceneObject& object, std::string_view action);
// Waits for the Next arrow and taps it. False when it did not open.
[[nodiscard]] bool goToNextStep(TestGame& game);

// Does what the current step asks for, by swimming, eating, crafting and striking, and goes on to the next.
[[nodiscard]] bool playStep(TestGame& game);
// Plays all the steps that are left. The last one loads the main menu.
[[nodiscard]] bool playTutorial(TestGame& game);

}  // namespace zul
