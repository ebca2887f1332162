#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace zul {

class Gui;
class Scene;
class Script;

// The moments that come every frame, and so are only offered to the scripts that want them.
enum class Step { Physics, Frame, Late, Gui, Count };

// A named thing in the scene, with a pose, children and components.
class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag = "Untagged";

  Scene& scene() const { return scene_; }
  Engine& engine() const;
  const Lifetime& lifetime() const { return lifetime_; }

  // Components and children are added while the object is being built; nothing on them runs until it is complete.
  template <std::derived_from<Component> T, class... Arguments>
  T& add(Arguments&&... arguments);
  SceneObject& addChild(std::string childName, Vec3 localPosition = {});

  // The first component of that type, or null.
  template <class T>
  T* get() const;
  const std::vector<Script*>& scripts() const { return scripts_; }

  SceneObject* parent() const { return parent_; }
  // Includes inactive children. Copy the list if the walk may destroy or move them.
  const std::vector<SceneObject*>& children() const { return children_; }
  // The first descendant of that name, active or not, or null.
  SceneObject* findChild(std::string_view childName) const;
  bool isBelow(const SceneObject& ancestor) const;
  // It is `object` or lies below it; false for null.
  bool isWithin(const SceneObject* object) const { return object && (this == object || isBelow(*object)); }
  // Keeps the world pose and size. Null makes it a top-level object.
  void setParent(SceneObject* parent);

  // Switched on, and so is every ancestor.
  bool active() const { return active_; }
  bool activeSelf() const { return activeSelf_; }
  void setActive(bool active);
  // Counts the deactivations, so that a routine can tell that its object was off in between.
  std::uint32_t activeSpell() const { return activeSpell_; }

  // The object and its children are gone at once; their memory lasts to the end of the frame.
  void destroy();
  // For a top-level object: it outlives scene loads, with its children.
  void keepAcrossScenes() { kept_ = true; }
  void sendMessage(std::string_view message, int value = 0);

  Vec3 localPosition() const { return local_.position; }
  Quat localRotation() const { return local_.rotation; }
  Vec3 localScale() const { return localScale_; }
  const Pose& localPose() const { return local_; }
  void setLocalPosition(Vec3 position) { setLocalPose({position, local_.rotation}); }
  void setLocalRotation(Quat rotation) { setLocalPose({local_.position, rotation}); }
  void setLocalPose(const Pose& pose);
  void setLocalScale(Vec3 scale);

  Vec3 position() const { return pose().position; }
  Quat rotation() const { return pose().rotation; }
  Vec3 forward() const { return rotation() * kForward; }
  const Pose& pose() const;
  // Scales multiply axis by axis down the hierarchy; there is no shear.
  Vec3 scale() const;
  Mat4 matrix() const;
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  void setPose(const Pose& pose);
  void lookAt(Vec3 point) { setRotation(lookRotation(point - position(), rotation())); }

 private:
  friend class Scene;

  SceneObject(Scene& scene, Lifetime& lifetime) : scene_(scene), lifetime_(lifetime) {}

  template <class T>
  static constexpr unsigned stepsOf();
  void attach(std::unique_ptr<Component> component, std::type_index type);
  void attachScript(Script& script, unsigned steps);
  void link(SceneObject* parent);
  void updateActive();
  void collectActiveChanges(std::vector<SceneObject*>& changed);
  void noteMoved();

  Scene& scene_;
  Lifetime& lifetime_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Script*> scripts_;

  Pose local_;
  Vec3 localScale_{1};
  mutable Pose world_;
  mutable Vec3 worldScale_{1};
  mutable bool worldStale_ = true;

  std::uint32_t activeSpell_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool built_ = false;
  bool dying_ = false;
  bool kept_ = false;
};

template <class T>
constexpr unsigned SceneObject::stepsOf() {
  using Inherited = void (Script::*)();
  const auto bit = [](Step step, bool inherited) { return inherited ? 0U : 1U << static_cast<int>(step); };
  return bit(Step::Physics, std::same_as<decltype(&T::onPhysicsStep), Inherited>) |
         bit(Step::Frame, std::same_as<decltype(&T::onFrame), Inherited>) |
         bit(Step::Late, std::same_as<decltype(&T::onLateFrame), Inherited>) |
         bit(Step::Gui, std::same_as<decltype(&T::onGui), void (Script::*)(Gui&)>);
}

template <std::derived_from<Component> T, class... Arguments>
T& SceneObject::add(Arguments&&... arguments) {
  auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
  T& component = *owned;
  attach(std::move(owned), typeid(T));
  if constexpr (std::is_base_of_v<Script, T>) attachScript(component, stepsOf<T>());
  return component;
}

template <class T>
T* SceneObject::get() const {
  for (const auto& component : components_) {
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  }
  return nullptr;
}

}  // namespace zul
