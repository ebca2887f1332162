#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace zul {

class SceneObject;

// Who may create a template as a networked object.
enum class Creator { Nobody, Server, Anyone };

// A recipe for an object that is created while the game runs.
struct Template {
  std::string name;
  // Gives a new, empty object its tag, components and children.
  std::function<void(SceneObject&)> build;
  Creator creator = Creator::Nobody;
  // The place in the catalogue, which is the same on every peer.
  int index = 0;
};

class Templates {
 public:
  const Template& add(std::string name, std::function<void(SceneObject&)> build, Creator creator = Creator::Nobody);

  // The name must have been added.
  const Template* named(std::string_view name) const;
  const std::deque<Template>& all() const { return templates_; }

 private:
  std::deque<Template> templates_;
};

}  // namespace zul
