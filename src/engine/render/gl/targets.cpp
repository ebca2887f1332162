/*
 * Makes the framebuffers that a scene or its shadows are drawn into, and copies pixels between
 * areas. The constructors leave a framebuffer of their own bound, so a caller has to bind the area
 * it wants before drawing.
 */
#include "engine/render/gl/targets.h"

#include "engine/render/gl/shaders.h"

namespace zul {
namespace {

void attach(GLenum attachment, GLuint buffer, GLenum format, glm::ivec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  // With 0 samples this is ordinary storage. Colour and depth need the same count, or the
  // framebuffer is incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void DrawArea::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(corner.x, corner.y, size.x, size.y);
}

void DrawArea::copyTo(const DrawArea& other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
  const glm::ivec2 end = corner + size;
  const glm::ivec2 otherEnd = other.corner + other.size;
  // Equal sizes are copied pixel for pixel; otherwise the picture is stretched and smoothed.
  glBlitFramebuffer(corner.x, corner.y, end.x, end.y, other.corner.x, other.corner.y, otherEnd.x, otherEnd.y,
                    GL_COLOR_BUFFER_BIT, size == other.size ? GL_NEAREST : GL_LINEAR);
}

SceneTarget::SceneTarget(glm::ivec2 size, int samples) : size_(size), samples_(samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  attach(GL_COLOR_ATTACHMENT0, colour_, GL_RGBA8, size, samples);
  attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24, size, samples);
  if (!samples) return;
  glBindFramebuffer(GL_FRAMEBUFFER, mergedFramebuffer_);
  attach(GL_COLOR_ATTACHMENT0, merged_, GL_RGBA8, size, 0);
}

void SceneTarget::copyTo(const DrawArea& screen) const {
  if (!samples_) return area().copyTo(screen);
  const DrawArea merged{mergedFramebuffer_, {}, size_};
  // One copy cannot both merge samples and stretch, so the samples are merged at the same size
  // first, and that result is scaled to the screen.
  area().copyTo(merged);
  merged.copyTo(screen);
}

ShadowMap::ShadowMap(int size) : size_(size) {
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // A lookup now returns how a given depth compares with the stored one, not the depth itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

}  // namespace zul
