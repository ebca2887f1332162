/*
 * Looks up shared state in the engine, turns rectangles of the design screen into screen
 * rectangles, and times button presses. The rectangle helpers differ in which parts follow the
 * width scale and which the height scale. The debounce is one unlock time per script, so a press
 * that counts holds back the script's other debounced buttons too.
 */
#include "game/common/game_script.h"

#include "engine/engine.h"
#include "engine/input/input.h"

namespace zul {

StaticV& GameScript::staticV() const {
  return engine().shared<StaticV>();
}

const Settings& GameScript::settings() const {
  return engine().shared<Settings>();
}

float GameScript::widthScale() const {
  return engine().input().screenSize().x / kDesignWidth;
}

float GameScript::heightScale() const {
  return engine().input().screenSize().y / kDesignHeight;
}

Rect GameScript::rectW(float x, float y, float width, float height) const {
  return {x * widthScale(), y * heightScale(), width * widthScale(), height * heightScale()};
}

Rect GameScript::rectH(float x, float y, float width, float height) const {
  const float scale = heightScale();
  return {x * scale, y * scale, width * scale, height * scale};
}

Rect GameScript::rectR(float x, float y, float width, float height) const {
  Rect rect = rectH(-x, y, width, height);
  // On a 960 by 320 screen the scales are 2 and 1, so an `x` of 100 gives -100 + 960 = 860.
  rect.x += kDesignWidth * widthScale();
  return rect;
}

Rect GameScript::rectSpread(float x, float y, float width, float height) const {
  Rect rect = rectH(0, y, width, height);
  rect.x = x * widthScale();
  return rect;
}

Rect GameScript::rectIcon(float centreX, float y, float size) const {
  Rect rect = rectSpread(centreX, y, size, size);
  rect.x -= rect.width / 2;
  return rect;
}

bool GameScript::buttonWaited() const {
  return engine().clock().now >= buttonsLockedUntil_;
}

void GameScript::ButtonWait() {
  buttonsLockedUntil_ = engine().clock().now + debounceTime_;
}

// A press during the wait is dropped and does not lengthen it.
bool GameScript::debounced(bool pressed) {
  if (!pressed || !buttonWaited()) return false;
  ButtonWait();
  return true;
}

}  // namespace zul
