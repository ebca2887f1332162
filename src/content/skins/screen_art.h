#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/gui/screen_element.h"
#include "engine/scene/scene_object.h"

// Pictures that keep their place on the screen whatever its size. Each is a new child of `parent`, named after the
// picture. The parent must stay at the origin, as its position would move them. A greater `depth` is further in front.
// Set `backdrop` on the result to put it behind the 3D scene.
namespace zul {

// How a rectangle of the 480 by 320 design screen, y down, is fitted to the real one.
enum class Fit {
  // x and width follow the screen's width; y and height its height.
  Stretch,
  // All four follow the height.
  Height,
  // x follows the width and the rest the height, so a square stays square.
  Square,
  // As `Square`, but x is the middle of the picture.
  Centred,
  // As `Height`, but x is measured leftwards from the right edge.
  FromRight,
};

// In pixels from the upper left corner, given the width and height scales.
Rect fitted(Rect design, Fit fit, Vec2 scale);

ScreenPicture& addPicture(SceneObject& parent, std::string_view name, Rect design, Fit fit, float depth = 0);
// For any other layout: `place` turns the width and height scales into pixels from the upper left corner.
ScreenPicture& addPicture(SceneObject& parent, std::string_view name, std::function<Rect(Vec2 scale)> place,
                          float depth = 0);
// A 16:9 picture behind everything, cropped at the sides or the top to cover the screen.
ScreenPicture& addBackdrop(SceneObject& parent, std::string_view name);

}  // namespace zul
