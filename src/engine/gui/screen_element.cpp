/*
 * Numbers screen elements from 1 in the order they are built, and turns an object's position from
 * fractions of the screen into a shift in pixels.
 */
#include "engine/gui/screen_element.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace zul {
namespace {

struct BuiltElements {
  std::uint64_t count = 0;
};

}  // namespace

void ScreenElement::onBuilt() {
  order_ = ++engine().shared<BuiltElements>().count;
}

// On a screen 800 wide, an x of 0.25 moves the rectangle 200 pixels right.
Rect ScreenElement::screenRect() const {
  const Vec2 shift = Vec2(object().position()) * engine().input().screenSize();
  return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
}

}  // namespace zul
