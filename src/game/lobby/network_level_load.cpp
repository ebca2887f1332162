/*
 * Moves every peer into the match scene together. The server sends one buffered `LoadLevel` call,
 * and each peer that runs it pauses its network traffic, changes the scene, waits two frames and
 * then announces the level. `turn_` ties these steps together: a newer load or a disconnection
 * raises it, and a load that wakes to a different number gives up.
 */
#include "game/lobby/network_level_load.h"

#include "engine/engine.h"
#include "engine/net/network.h"
#include "game/common/names.h"
#include "game/lobby/listing.h"

namespace zul {

void NetworkLevelLoad::onCreate() {
  // `LoadLevel` goes on after the scene has changed, so its object must survive the change.
  object().keepAcrossScenes();
  identity().group = kWorldGroup;
}

void NetworkLevelLoad::onFirstFrame() {
  LevelLoad();
}

void NetworkLevelLoad::declareCalls(RemoteCalls& calls) {
  calls.add("LoadLevel", &NetworkLevelLoad::LoadLevel, From::Server);
}

void NetworkLevelLoad::onDisconnectedFromServer() {
  ++turn_;
  engine().loadScene("-List");
}

void NetworkLevelLoad::onPlayerDisconnected(PlayerId player) {
  network().removeBufferedCallsFrom(player);
  network().destroyObjectsOf(player);
}

void NetworkLevelLoad::LevelLoad() {
  if (!network().isServer()) return;
  // Clears what an earlier match left buffered, so that later joiners do not replay it.
  for (int group = kCreatureGroup; group <= kTideGroup; ++group) network().removeBufferedCallsInGroup(group);
  identity().call("LoadLevel", To::AllBuffered, staticV().MapType, lastLevelPrefix + 1, staticV().MapSize,
                  staticV().MapObjects);
  registerListing(engine());
}

Routine NetworkLevelLoad::LoadLevel(std::string mapType, int levelPrefix, std::string mapSize, std::string mapObjects) {
  const int turn = ++turn_;
  lastLevelPrefix = levelPrefix;
  network().setSending(kCreatureGroup, false);
  // Holds incoming calls back until the new scene is there to receive them.
  network().setQueueRunning(false);
  staticV().tideStatus = kLowTide;
  network().setLevelPrefix(levelPrefix);
  engine().loadScene("-Scene");
  co_await nextFrame();
  co_await nextFrame();
  // Announcing a scene that is not this load's would fill it twice over, or fill the game list.
  if (turn != turn_) co_return;
  network().setQueueRunning(true);
  network().setSending(kCreatureGroup, true);
  // Taken from the arguments, so that clients get the host's settings, and set before the message,
  // whose receivers may read them.
  staticV().MapType = mapType;
  staticV().MapSize = mapSize;
  staticV().MapObjects = mapObjects;
  scene().sendMessageToAll(kLevelLoadedMessage);
}

}  // namespace zul
