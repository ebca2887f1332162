#pragma once

#include "engine/render/gl/scene_pass.h"

namespace zul {

// Draws one game's frames with OpenGL ES 3. Its context must be current whenever it is made, used or destroyed.
class Renderer {
 public:
  Renderer(const std::filesystem::path& assetFolder, GpuTextures::Log log);

  // Backdrop, scene and GUI go into `screen`; the rest of its framebuffer turns black.
  FrameStats draw(Engine& engine, const DrawArea& screen);

 private:
  void freeUnused(const Engine& engine, Camera* camera);
  void drawScene(Engine& engine, const Camera& camera, const DrawArea& screen);
  void drawFlat(Engine& engine, const std::vector<Quad>& quads, Vec2 screenSize);

  GpuResources resources_;
  ScenePass scenePass_{resources_};
  std::optional<SceneTarget> target_;
  QuadPass flatPass_;
  QuadList flatQuads_;
  std::string sceneName_;
  Ref<Camera> camera_;
  double nextSweep_ = 0;
};

}  // namespace zul
