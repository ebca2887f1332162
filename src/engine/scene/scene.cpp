/*
 * Owns the objects of a game and takes them from construction through the steps of each frame to
 * their release. Objects are added inside `build` and come to life together when the outermost
 * build closes. Destruction only marks an object; `freeDestroyed` later drops it from the step
 * lists, frees it and recycles its `Lifetime`. Handlers may add, switch off or destroy objects in
 * the middle of a walk, so the walks that call them use snapshots or indices and check again
 * before a call.
 */
#include "engine/scene/scene.h"

#include <algorithm>

namespace zul {

void Scene::build(const std::function<void()>& construct) {
  ++openBuilds_;
  construct();
  // An inner build leaves its objects to the outermost one, so objects wired to each other wake
  // together.
  if (--openBuilds_ > 0) return;

  // Taken out of the member first, so that a handler below can open a build of its own.
  std::vector<SceneObject*> finished = std::exchange(unfinished_, {});
  std::erase_if(finished, [](const SceneObject* object) { return object->dying_; });
  // Every object is marked before the first `onBuilt`, and from here on `attach` refuses new
  // components.
  for (SceneObject* object : finished) object->built_ = true;
  for (const SceneObject* object : finished) {
    for (const auto& component : object->components_) component->onBuilt();
  }
  std::vector<SceneObject*> activated;
  // A child reached through its parent shows no further change when its own turn comes, so it is
  // listed once.
  for (SceneObject* object : finished) object->collectActiveChanges(activated);
  notifyActiveChanges(activated);
}

void Scene::notifyActiveChanges(const std::vector<SceneObject*>& changed) {
  for (const SceneObject* object : changed) {
    for (const auto& component : object->components_) {
      // Both calls read the object's present state, since an earlier handler may have switched it
      // off again.
      component->create();
      component->updateRunning();
    }
  }
}

SceneObject& Scene::add(std::string name, Vec3 position) {
  if (openBuilds_ == 0) fail("the object " + name + " was added outside a build");
  // A reused record already carries a raised generation, so old handles to it do not match the new
  // object.
  if (freeLifetimes_.empty()) freeLifetimes_.push_back(&lifetimes_.emplace_back());
  Lifetime& lifetime = *freeLifetimes_.back();
  freeLifetimes_.pop_back();
  lifetime.alive = true;

  SceneObject& object = *objects_.emplace_back(new SceneObject(*this, lifetime));
  object.name = std::move(name);
  object.local_.position = position;
  unfinished_.push_back(&object);
  return object;
}

SceneObject& Scene::create(const Template& recipe, const Pose& pose, const std::function<void(SceneObject&)>& prepare) {
  SceneObject* object = nullptr;
  build([&] {
    object = &add(recipe.name + "(Clone)");
    recipe.build(*object);
    // Placed after the recipe has run, so this pose wins over one that the recipe gave the root.
    object->setLocalPose(pose);
    if (prepare) prepare(*object);
  });
  return *object;
}

SceneObject* Scene::find(std::string_view name) const {
  for (const auto& object : objects_) {
    if (object->active_ && object->name == name) return object.get();
  }
  return nullptr;
}

std::vector<Ref<SceneObject>> Scene::findAllTagged(std::string_view tag) const {
  std::vector<Ref<SceneObject>> found;
  for (const auto& object : objects_) {
    if (object->active_ && object->tag == tag) found.emplace_back(*object);
  }
  return found;
}

void Scene::forEachScript(const std::function<void(Script&)>& visit) const {
  std::vector<Script*> snapshot;
  for (const auto& object : objects_) {
    if (object->active_) snapshot.insert(snapshot.end(), object->scripts_.begin(), object->scripts_.end());
  }
  for (Script* script : snapshot) {
    // An earlier visit may have deactivated this script's object.
    if (script->object().active_) visit(*script);
  }
}

void Scene::sendMessageToAll(std::string_view message) const {
  forEachScript([&](Script& script) { script.onMessage(message, 0); });
}

void Scene::noteRunning(Component& component) {
  for (Script* script : component.object().scripts_) {
    // The component is known here only by its base type, so it is looked up among the scripts by
    // address; other components match nothing.
    if (script != &component || script->hadFirstFrame_ || script->firstFrameQueued_) continue;
    script->firstFrameQueued_ = true;
    owedFirstFrames_.emplace_back(script);
  }
}

void Scene::runFirstFrames() {
  // A first frame may create or enable further scripts, which then have theirs in this frame too.
  while (!owedFirstFrames_.empty()) {
    // The queue is swapped out, because a first frame may add to it while this loop runs.
    for (const Ref<Script>& script : std::exchange(owedFirstFrames_, {})) {
      if (!script) continue;
      script->firstFrameQueued_ = false;
      script->ensureFirstFrame();
    }
  }
}

void Scene::addToSteps(Script& script) {
  for (size_t step = 0; step < steps_.size(); ++step) {
    // Bit n of the mask selects the list of the step with value n.
    if (script.steps_ & (1U << step)) steps_[step].push_back(&script);
  }
}

void Scene::runStep(Step step, const std::function<void(Script&)>& run) {
  // The snapshot is a member, so its memory is reused from step to step. `run` must therefore not
  // call `runStep` again.
  stepSnapshot_.clear();
  std::ranges::copy_if(steps_[static_cast<size_t>(step)], std::back_inserter(stepSnapshot_), &Script::running);
  for (Script* script : stepSnapshot_) {
    if (script->running()) run(*script);
  }
}

void Scene::announceResize() const {
  // By index, because a handler may add objects and make the vector reallocate.
  for (size_t i = 0; i < objects_.size(); ++i) {
    for (Script* script : objects_[i]->scripts_) {
      if (script->hadFirstFrame_ && script->lifetime().alive) script->onScreenResized();
    }
  }
}

void Scene::freeDestroyed() {
  if (anyDestroyed_) scheduler_.noteEndings();
  // Runs even when nothing was destroyed, since stopped routines and inactive hosts leave endings
  // too. It comes before the objects go, so coroutine frames are destroyed while those objects are
  // still in memory.
  scheduler_.sweep();
  if (!std::exchange(anyDestroyed_, false)) return;
  for (auto& scripts : steps_) {
    // These are plain pointers and have to go before their scripts are freed below.
    std::erase_if(scripts, [](const Script* script) { return !script->lifetime().alive; });
  }
  std::erase_if(objects_, [&](const auto& object) {
    if (object->lifetime_.alive) return false;
    // From here on handles to the object count as expired, and `->` on them fails.
    ++object->lifetime_.generation;
    freeLifetimes_.push_back(&object->lifetime_);
    return true;
  });
}

void Scene::unload() {
  // A dying object may hand a child to the top level, behind the walk; so walk until nothing is left.
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < objects_.size(); ++i) {
      SceneObject& object = *objects_[i];
      // Children go with their parents, so only top-level objects are started on.
      if (object.parent_ || object.kept_ || object.dying_) continue;
      object.destroy();
      again = true;
    }
  }
  freeDestroyed();
}

void Scene::destroyAll() {
  for (const auto& object : objects_) object->kept_ = false;
  unload();
}

}  // namespace zul
