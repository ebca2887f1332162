#pragma once

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "game/common/names.h"
#include "game/common/settings.h"
#include "game/common/static_v.h"

namespace zul {

inline constexpr float kDesignWidth = 480;
inline constexpr float kDesignHeight = 320;

// What every script of the game has at hand: the shared state, the design screen and the button debounce.
class GameScript : public Script {
 public:
  StaticV& staticV() const;
  const Settings& settings() const;

  // Layouts are written for a screen of 480 by 320; these follow the real one as it changes.
  float widthScale() const;
  float heightScale() const;
  int fontSize(float designSize) const { return static_cast<int>(designSize * heightScale()); }

  // Stretches with the screen.
  Rect rectW(float x, float y, float width, float height) const;
  // Keeps its shape and its distance from the left edge.
  Rect rectH(float x, float y, float width, float height) const;
  // Keeps its shape and starts `x` short of the right edge.
  Rect rectR(float x, float y, float width, float height) const;
  // Keeps its shape, while its left edge spreads with the screen.
  Rect rectSpread(float x, float y, float width, float height) const;
  // A square whose centre spreads with the screen, for an icon on a stretched button.
  Rect rectIcon(float centreX, float y, float size) const;

  // The debounce is a time and not a routine, so hiding the object cannot leave its buttons locked.
  bool buttonWaited() const;
  void ButtonWait();
  // Whether a press counts; one that does starts the debounce.
  bool debounced(bool pressed);

 protected:
  explicit GameScript(float debounceTime = 0.15f) : debounceTime_(debounceTime) {}

  void endButtonWait() { buttonsLockedUntil_ = 0; }

 private:
  float debounceTime_;
  double buttonsLockedUntil_ = 0;
};

}  // namespace zul
