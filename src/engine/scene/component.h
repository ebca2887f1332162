#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace zul {

class Engine;
class SceneObject;

// Something that an object has: a mesh, a collider, a script. It lives exactly as long as its object.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  SceneObject& object() const { return *object_; }
  Engine& engine() const;
  const Lifetime& lifetime() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Switched on, on an active object.
  bool running() const { return runningIndex_ >= 0; }

  // The object is fully built, active or not, and nothing on it has been created yet.
  virtual void onBuilt() {}
  // The object is active for the first time. Comes also when the component is switched off.
  virtual void onCreate() {}
  // The component starts and stops `running`; destruction stops it too.
  virtual void onEnable() {}
  virtual void onDisable() {}
  // The object is about to be destroyed; it and its children are still whole.
  virtual void onDestroy() {}
  // The object's world pose or scale changed, for the first time since it was last read.
  virtual void onMoved() {}

 private:
  friend class Scene;
  friend class SceneObject;

  void create();
  void updateRunning();

  SceneObject* object_ = nullptr;
  // The scene's list of running components of this type, and the place in it.
  std::vector<Component*>* runningList_ = nullptr;
  int runningIndex_ = -1;
  bool enabled_ = true;
  bool created_ = false;
};

}  // namespace zul
