#pragma once

#include <string>
#include <vector>

#include "engine/render/lights.h"
#include "game/common/game_script.h"

// Small scripts that make scenery move. They are local and touch nothing but their own object.
namespace zul {

// Spins its object about a local axis in whole-degree steps, at most one a frame.
class RotateObject : public GameScript {
 public:
  bool rotateX = false;
  bool rotateY = false;
  bool rotateZ = false;
  float updateTime = 0.01f;
  int XAmount = 5;
  int YAmount = 5;
  int ZAmount = 5;

  void onFirstFrame() override;

 private:
  Routine rotate(int axis, const int* amount);
};

// Starts its object's animation, with one clip at a set speed.
class AnimationSpeed : public GameScript {
 public:
  std::string namez;
  float speedz = 1;

  void onFirstFrame() override;
};

// Plays a ring of textures through its object's projector.
class AnimatedProjector : public GameScript {
 public:
  float fps = 30;
  std::vector<const Texture*> frames;

  void onFirstFrame() override;
  void onEnable() override;

 private:
  void NextFrame();

  size_t frameIndex = 0;
  Ref<Projector> projector;
  RoutineHandle timer_;
};

// Shows one of eight signs. The first is the one that is active to begin with.
class randomSign : public GameScript {
 public:
  std::array<Ref<SceneObject>, 8> sign;

  void onFirstFrame() override;
};

}  // namespace zul
