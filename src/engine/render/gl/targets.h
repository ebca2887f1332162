#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/gl_object.h"

namespace zul {

// A rectangle of pixels in a framebuffer, from its bottom left.
struct DrawArea {
  GLuint framebuffer = 0;
  glm::ivec2 corner{0};
  glm::ivec2 size{0};

  void bind() const;
  void copyTo(const DrawArea& other) const;
};

// Where the scene is drawn when its size or samples differ from the window's.
class SceneTarget {
 public:
  SceneTarget(glm::ivec2 size, int samples);

  bool fits(glm::ivec2 size, int samples) const { return size == size_ && samples == samples_; }
  DrawArea area() const { return {framebuffer_, {}, size_}; }
  void copyTo(const DrawArea& screen) const;

 private:
  glm::ivec2 size_;
  int samples_;
  GlFramebuffer framebuffer_;
  GlRenderbuffer colour_;
  GlRenderbuffer depth_;
  // Samples can only be merged into a buffer of the same format and place, which a window need not have.
  GlFramebuffer mergedFramebuffer_;
  GlRenderbuffer merged_;
};

// Depth as the sun sees it. It stays bound to its texture unit.
class ShadowMap {
 public:
  explicit ShadowMap(int size);

  int size() const { return size_; }
  DrawArea area() const { return {framebuffer_, {}, glm::ivec2(size_)}; }

 private:
  int size_;
  GlFramebuffer framebuffer_;
  GlTexture depth_;
};

}  // namespace zul
