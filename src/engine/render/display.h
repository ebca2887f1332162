#pragma once

namespace zul {

class Engine;

// Where frames go. A game without one does no work at all for drawing.
class Display {
 public:
  virtual ~Display() = default;

  // Called once a frame, after the GUI pass.
  virtual void draw(Engine& engine) = 0;
};

}  // namespace zul
