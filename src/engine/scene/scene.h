#pragma once

#include <array>
#include <deque>
#include <unordered_map>

#include "engine/scene/script.h"
#include "engine/scene/template.h"

namespace zul {

// All the objects of one running game: those of the loaded scene and those kept from earlier ones.
class Scene {
 public:
  Scene(Engine& engine, const Clock& clock) : engine_(engine), scheduler_(clock) {}

  Engine& engine() const { return engine_; }
  Scheduler& scheduler() { return scheduler_; }

  // Runs `construct`, in which objects can be added and wired, and then brings all of them to life together.
  void build(const std::function<void()>& construct);
  // A new top-level object. Only inside a `build`, which is where scenes and templates are made.
  SceneObject& add(std::string name, Vec3 position = {});
  // An instance named after the template with "(Clone)". Unless an outer `build` is open, its creation and enabled
  // steps run inside this call, after `prepare`.
  SceneObject& create(const Template& recipe, const Pose& pose = {},
                      const std::function<void(SceneObject&)>& prepare = {});

  // Finds see active objects only, in the order of their creation.
  SceneObject* find(std::string_view name) const;
  std::vector<Ref<SceneObject>> findAllTagged(std::string_view tag) const;
  // A component of the object of that name, or null.
  template <class T>
  T* find(std::string_view name) const {
    const SceneObject* object = find(name);
    return object ? object->get<T>() : nullptr;
  }

  // Visits the running components of exactly this type, in no fixed order. It must not stop any of them.
  template <class T, class Visit>
  void forEachRunning(const Visit& visit) const {
    const auto list = running_.find(typeid(T));
    if (list == running_.end()) return;
    for (size_t i = 0; i < list->second.size(); ++i) visit(static_cast<T&>(*list->second[i]));
  }

  // Visits a snapshot of the scripts on active objects, switched on or off.
  void forEachScript(const std::function<void(Script&)>& visit) const;
  void sendMessageToAll(std::string_view message) const;

  // Those that exist, active or not, and those destroyed in this frame.
  size_t objectCount() const { return objects_.size(); }

  // The parts of a frame, in the engine's order.
  void runFirstFrames();
  void runStep(Step step, const std::function<void(Script&)>& run);
  void announceResize() const;
  void freeDestroyed();
  void unload();
  void destroyAll();

 private:
  friend class Component;
  friend class SceneObject;
  friend class Script;

  static void notifyActiveChanges(const std::vector<SceneObject*>& changed);
  void noteRunning(Component& component);
  void addToSteps(Script& script);

  Engine& engine_;
  // A deque, because handles point into it.
  std::deque<Lifetime> lifetimes_;
  std::vector<Lifetime*> freeLifetimes_;
  std::unordered_map<std::type_index, std::vector<Component*>> running_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  Scheduler scheduler_;

  int openBuilds_ = 0;
  std::vector<SceneObject*> unfinished_;
  std::vector<Ref<Script>> owedFirstFrames_;
  std::array<std::vector<Script*>, static_cast<size_t>(Step::Count)> steps_;
  std::vector<Script*> stepSnapshot_;
  bool anyDestroyed_ = false;
};

}  // namespace zul
