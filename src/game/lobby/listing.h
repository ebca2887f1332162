#pragma once

#include <string_view>

namespace zul {

class Engine;

// The connection type that opens the comment of every game that the wizard hosts.
inline constexpr std::string_view kConnectionType = "  ";

// Registers the hosted game and its match settings with the master server, unless the player is offline or banned.
void registerListing(Engine& engine);
void unregisterListing(Engine& engine);

// Whether the game list's filter shows a game with this comment.
bool passesFilter(std::string_view comment);

}  // namespace zul
