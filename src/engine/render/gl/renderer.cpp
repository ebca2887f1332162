#include "engine/render/gl/renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <malloc.h>

#include <limits>

#include "engine/engine.h"
#include "engine/gui/gui.h"

namespace zul {
namespace {

// Seconds between two looks for pictures that are no longer shown.
constexpr double kSweepInterval = 3;
// In bytes. Larger blocks are mapped from the system each, and go straight back to it.
constexpr int kHeapBlockLimit = 256 * 1024;

void clear(const DrawArea& area) {
  area.bind();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer(const std::filesystem::path& assetFolder, GpuTextures::Log log)
    : resources_{Shaders(assetFolder / "shaders"), GpuTextures(assetFolder, std::move(log))} {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // A software driver keeps textures and meshes on the heap. Left to itself, the heap would take every block below
  // the largest one freed so far from its own pages, and keep the holes that they leave.
  mallopt(M_MMAP_THRESHOLD, kHeapBlockLimit);
}

FrameStats Renderer::draw(Engine& engine, const DrawArea& screen) {
  resources_.stats = {};
  resources_.font = engine.devices().font.get();
  Camera* camera = nullptr;
  engine.scene().forEachRunning<Camera>([&](Camera& running) { camera = &running; });
  freeUnused(engine, camera);

  clear(screen);
  if (camera) {
    drawScene(engine, *camera, screen);
  } else {
    drawFlat(engine, engine.gui().drawList().backdrop, screen.size);
  }
  drawFlat(engine, engine.gui().drawList().overlay, screen.size);
  const GpuTextures::Held textures = resources_.textures.held();
  resources_.stats.textureBytes = textures.bytes;
  resources_.stats.keptTextures = textures.kept;
  resources_.stats.keptTextureBytes = textures.keptBytes;
  resources_.stats.meshBytes = scenePass_.meshBytes();
  resources_.stats.shaderPrograms = resources_.shaders.count();
  return resources_.stats;
}

void Renderer::freeUnused(const Engine& engine, Camera* camera) {
  // A change of map keeps the scene's name, but not its camera.
  const bool newScene = sceneName_ != engine.sceneName() || (camera && !camera_);
  sceneName_ = engine.sceneName();
  if (camera) camera_ = *camera;
  if (newScene) {
    resources_.textures.forgetScenery();
    scenePass_.forgetMeshes();
  }
  if (engine.clock().realNow < nextSweep_) return;
  nextSweep_ = engine.clock().realNow + kSweepInterval;
  if (!resources_.textures.forgetIdlePictures()) return;
  glReleaseShaderCompiler();
  // The heap would otherwise keep the holes that making and freeing them leaves, for good.
  malloc_trim(0);
}

void Renderer::drawScene(Engine& engine, const Camera& camera, const DrawArea& screen) {
  const QualityLevel& quality = qualityOf(engine.graphics(), camera.showcase);
  const std::vector<Quad>& backdrop = engine.gui().drawList().backdrop;
  // A backdrop belongs to the GUI, which is never blurred.
  const float scale = backdrop.empty() ? quality.scale : 1;
  const glm::ivec2 size = glm::ceil(Vec2(screen.size) * scale);
  if (size == screen.size && quality.samples == 0) {
    target_.reset();
  } else {
    if (!target_ || !target_->fits(size, quality.samples)) target_.emplace(size, quality.samples);
    clear(target_->area());
  }

  drawFlat(engine, backdrop, screen.size);
  scenePass_.draw(engine, camera, target_ ? target_->area() : screen, !backdrop.empty());
  if (target_) target_->copyTo(screen);
  screen.bind();
}

void Renderer::drawFlat(Engine& engine, const std::vector<Quad>& quads, Vec2 screenSize) {
  flatQuads_.clear();
  for (const Quad& quad : quads) {
    flatQuads_.add(quad, {}, kRight, kUp, 1);
    // A picture may be mirrored. One that is squeezed into a line could be shown at any size, so it is kept whole.
    const Vec2 share = glm::abs(Vec2(quad.uv.width, quad.uv.height));
    if (quad.picture) {
      resources_.textures.showFlat(quad.picture, glm::min(share.x, share.y) > 0
                                                     ? Vec2(quad.rect.width, quad.rect.height) / share
                                                     : Vec2(std::numeric_limits<float>::infinity()));
    }
  }
  flatPass_.draw(flatQuads_, glm::ortho(0.0f, screenSize.x, screenSize.y, 0.0f), resources_,
                 qualityOf(engine.graphics()), GpuTextures::Sizing::AsShownFlat);
}

}  // namespace zul
