#pragma once

#include <string_view>

#include "engine/net/peers.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace zul {

class Gui;
class Input;
class Identity;
class Network;
class Physics;
class Random;
class RemoteCalls;
class StateStream;
struct Template;

// The base of the game's behaviour. A script overrides the moments it cares about, as public members, and pays
// nothing for the others. Switched off, it loses only `onFrame`, `onLateFrame`, `onPhysicsStep` and `onGui`.
class Script : public Component {
 public:
  // Once, after the script is first enabled, and before any contact or incoming call reaches it.
  virtual void onFirstFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onFrame() {}
  virtual void onLateFrame() {}
  virtual void onGui(Gui& /*gui*/) {}

  // `other` is the object that carries the collider.
  virtual void onContactEnter(SceneObject& /*other*/) {}
  virtual void onContactLeave(SceneObject& /*other*/) {}

  virtual void onMessage(std::string_view /*name*/, int /*value*/) {}
  virtual void onSceneLoaded(std::string_view /*name*/) {}
  // Reaches every script that has had its first frame, active or not, so that it can size its fonts and pictures anew.
  virtual void onScreenResized() {}

  // Names the remote calls that this script answers to, on its object's identity.
  virtual void declareCalls(RemoteCalls& /*calls*/) {}
  // Writes the object's state on its owner, after it has moved, and reads it everywhere else.
  virtual void onSerialise(StateStream& /*stream*/) {}
  // These two come on the host only.
  virtual void onPlayerConnected(PlayerId /*player*/) {}
  virtual void onPlayerDisconnected(PlayerId /*player*/) {}
  // The match is over for this peer: a client's connection ended, or the host shut down.
  virtual void onDisconnectedFromServer() {}
  virtual void onFailedToConnect(ConnectError /*error*/) {}
  virtual void onMasterServerUnreachable() {}

  // The object must have one.
  Identity& identity() const;

  // Runs the first frame now if it is still owed.
  void ensureFirstFrame();

  // Starts a routine, of this or any other script, on this script's object.
  RoutineHandle start(Routine routine) const;
  // A timer on this script's object. Like a routine, it ends when the object is deactivated or destroyed.
  RoutineHandle repeat(double first, double interval, std::function<void()> tick) const;

 protected:
  Scene& scene() const { return object().scene(); }
  Physics& physics() const;
  Input& input() const;
  Network& network() const;
  Random& random() const;
  float frameTime() const;
  // A local instance of a template.
  SceneObject& create(const Template* recipe, const Pose& pose = {}) const;

 private:
  friend class Scene;
  friend class SceneObject;

  // One bit for each `Step` that the script's class overrides.
  unsigned steps_ = 0;
  bool firstFrameQueued_ = false;
  bool hadFirstFrame_ = false;
};

}  // namespace zul
