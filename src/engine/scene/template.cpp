/*
 * Keeps the catalogue of templates, which is filled by `add` and searched by name; an unknown or
 * repeated name fails.
 */
#include "engine/scene/template.h"

#include <algorithm>

#include "engine/core/fail.h"

namespace zul {

const Template& Templates::add(std::string name, std::function<void(SceneObject&)> build, Creator creator) {
  if (std::ranges::count(templates_, name, &Template::name) > 0) fail("two templates are named " + name);
  // The index is the size before the push: the first template gets 0, the third 2. Peers must
  // therefore add in the same order.
  templates_.push_back({std::move(name), std::move(build), creator, static_cast<int>(templates_.size())});
  // A deque that grows at its end leaves its elements in place, so references and pointers handed
  // out earlier stay valid.
  return templates_.back();
}

const Template* Templates::named(std::string_view name) const {
  const auto found = std::ranges::find(templates_, name, &Template::name);
  if (found == templates_.end()) fail("no template is named " + std::string(name));
  return &*found;
}

}  // namespace zul
