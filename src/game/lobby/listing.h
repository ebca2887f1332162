#pragma once

#include <string_view>

namespace zul {

class Engine;
class Scene;
class SceneObject;
struct Template;

// The connection type that opens the comment of every game that the wizard hosts.
inline constexpr std::string_view kConnectionType = "  ";

// Registers the hosted game and its match settings with the master server, unless the player is offline or banned.
void registerListing(Engine& engine);
void unregisterListing(Engine& engine);

// Every hosting and joining begins with a level loader of its own, in place of any older one.
SceneObject& renewLevelLoader(Scene& scene, const Template& loader);

// Whether the game list's filter shows a game with this comment.
bool passesFilter(std::string_view comment);

}  // namespace zul
