#pragma once

#include <map>
#include <ranges>
#include <set>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/gui/skin.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"

// Hands fields to the `inspection` in scope, together with their names.
#define ZUL_NEEDS(...) inspection.needAll(#__VA_ARGS__, __VA_ARGS__)

namespace zul {

// A walk through a scene, inactive objects included, that fails the test for whatever is unset or has no file.
class Inspection {
 public:
  // Checks the fields of one kind of component, and says whether the object has one.
  using Check = std::function<bool(Inspection&, SceneObject&)>;

  explicit Inspection(std::map<std::string, Check> checks) : checks_(std::move(checks)) {}

  void walk(Scene& scene);
  void walk(SceneObject& start);
  // The checks that have not met their component in any walk.
  std::vector<std::string> unused() const;

  // `names` has the fields' names, with commas between them.
  template <class... Fields>
  void needAll(std::string_view names, const Fields&... fields) {
    ((field_ = takeName(names), need(fields)), ...);
  }

 private:
  static std::string takeName(std::string_view& names);
  void visitWaiting();
  void visit(SceneObject& object);
  void complain(const std::string& fault) const;

  template <std::ranges::range List>
  void need(const List& list) {
    if (list.empty()) complain("is empty");
    for (const auto& element : list) need(element);
  }
  template <class T>
  void need(const Ref<T>& reference) {
    need(reference.get());
  }
  template <class T>
  void need(T* pointer) {
    pointer ? follow(*pointer) : complain("is not set");
  }

  void follow(SceneObject& object) { waiting_.push_back(&object); }
  void follow(Component& component) { follow(component.object()); }
  void follow(const Template&) {}
  void follow(const Skin& skin);
  void follow(const Material& material);
  void follow(const Texture& texture);
  void follow(const Clip& clip);
  void needFile(const std::string& path) const;

  std::map<std::string, Check> checks_;
  std::set<std::string> used_;
  std::set<const SceneObject*> visited_;
  std::vector<SceneObject*> waiting_;
  std::string place_;
  std::string field_;
};

}  // namespace zul
