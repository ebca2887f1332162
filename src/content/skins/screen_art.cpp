/*
 * Places flat pictures so that they follow the screen's size. Both `addPicture` overloads end in
 * the one that makes a child with a ScreenPicture and a Pin; the Pin keeps the placing function
 * and runs it again when the screen is resized. Placing functions count y downwards, and only the
 * Pin converts that for the picture.
 */
#include "content/skins/screen_art.h"

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "game/common/game_script.h"

namespace zul {
namespace {

const Vec2 kDesignScreen{480, 320};
constexpr float kBackdropAspect = 16.0f / 9;
constexpr float kBackdropDepth = -100;

// Keeps its object's picture where `place` says.
class Pin : public GameScript {
 public:
  explicit Pin(std::function<Rect(Vec2)> place) : place_(std::move(place)) {}

  void onBuilt() override { onScreenResized(); }
  void onEnable() override { onScreenResized(); }

  void onScreenResized() override {
    Rect rect = place_({widthScale(), heightScale()});
    // From the top edge to the bottom one: at scale 1, a picture at y 10 and 30 high gets 320 - 10
    // - 30 = 280.
    rect.y = kDesignScreen.y * heightScale() - rect.y - rect.height;
    object().get<ScreenPicture>()->rect = rect;
  }

 private:
  std::function<Rect(Vec2)> place_;
};

// At 480 by 320 the picture is 569 wide and x is -44; at 800 by 320 it is 450 high and y is -130,
// which crops the top.
Rect covering(Vec2 scale) {
  const Vec2 screen = kDesignScreen * scale;
  const Vec2 size = Vec2(kBackdropAspect, 1) * std::max(screen.y, screen.x / kBackdropAspect);
  return {(screen.x - size.x) / 2, screen.y - size.y, size.x, size.y};
}

}  // namespace

Rect fitted(Rect design, Fit fit, Vec2 scale) {
  Rect rect{design.x * scale.x, design.y * scale.y, design.width * scale.y, design.height * scale.y};
  if (fit == Fit::Stretch) rect.width = design.width * scale.x;
  if (fit == Fit::Height) rect.x = design.x * scale.y;
  if (fit == Fit::Centred) rect.x -= rect.width / 2;
  // `design.x` reaches to the picture's left edge, so less than the width pushes it partly off the
  // screen.
  if (fit == Fit::FromRight) rect.x = kDesignScreen.x * scale.x - design.x * scale.y;
  return rect;
}

ScreenPicture& addPicture(SceneObject& parent, std::string_view name, Rect design, Fit fit, float depth) {
  return addPicture(
      parent, name, [=](Vec2 scale) { return fitted(design, fit, scale); }, depth);
}

ScreenPicture& addPicture(SceneObject& parent, std::string_view name, std::function<Rect(Vec2)> place, float depth) {
  SceneObject& object = parent.addChild(std::string(name), {0, 0, depth});
  auto& shown = object.add<ScreenPicture>(picture(parent.engine().assets(), name));
  object.add<Pin>(std::move(place));
  return shown;
}

ScreenPicture& addBackdrop(SceneObject& parent, std::string_view name) {
  ScreenPicture& shown = addPicture(parent, name, covering, kBackdropDepth);
  shown.backdrop = true;
  return shown;
}

}  // namespace zul
