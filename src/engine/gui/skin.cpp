/*
 * Looks up a custom style by name, folding only the letters A to Z; of several that match, the
 * first wins.
 */
#include "engine/gui/skin.h"

#include <algorithm>

namespace zul {

const Style* Skin::find(std::string_view name) const {
  const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
  const auto found = std::ranges::find_if(
      customStyles, [&](const Style& style) { return std::ranges::equal(style.name, name, {}, lower, lower); });
  // An empty name finds nothing, even when a custom style has no name.
  return name.empty() || found == customStyles.end() ? nullptr : &*found;
}

}  // namespace zul
