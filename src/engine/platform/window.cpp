/*
 * Opens an SDL window with an OpenGL ES 3 context and runs a renderer in it. The constructor
 * creates window, context and renderer in that order, since each needs the one before. A frame
 * then goes through `draw` and `present`, which make this window's context current first, as
 * `capture` does. `placement` measures the window afresh at each call and `drawArea` turns the
 * result into OpenGL's coordinates, so drawing and capturing agree on the rectangle.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/gl/renderer.h"

namespace zul {
namespace {

constexpr float kNarrowest = 3.0f / 2;
constexpr float kWidest = 21.0f / 9;
// Exactly 3:2, so `letterbox` leaves no bars at this size.
constexpr glm::ivec2 kSmallestWindow{480, 320};
constexpr int kUsualRefreshRate = 60;

// SDL's last error goes into the text, so call this before another SDL call can replace it.
[[noreturn]] void giveUp(const std::string& reason) {
  throw std::runtime_error(reason + " (" + SDL_GetError() + ")");
}

// It stays up until the process ends.
void startVideo(bool offscreen) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return;
  // The override outranks the default hint set below, which therefore leaves this driver in place.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Left to itself SDL falls back on drawing into memory, where the game would run unseen, and tries Wayland where
  // that can only print a complaint of its own.
  const char* drivers = SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) giveUp("there is no display to open a window on");
}

SDL_Window* openWindow(const WindowOptions& options) {
  startVideo(options.offscreen);
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // This keeps the driver loaded after the window has gone: unloading it leaks, and loading it again is slow.
  if (SDL_GL_LoadLibrary(nullptr) != 0) return nullptr;
  // A window larger than the screen would be cut off on every side until the player sized it.
  glm::ivec2 size = options.size;
  SDL_Rect usable{};
  if (!options.offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0) size = fitToScreen(size, {usable.w, usable.h});
  return SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// OpenGL counts rows from the bottom: a screen 667 high that starts 166 below the top of 1000
// pixels has its corner at 1000 - 166 - 667 = 167.
DrawArea drawArea(const ScreenPlacement& placement) {
  const Rect& screen = placement.screen;
  return {0, {screen.x, placement.windowPixels.y - screen.y - screen.height}, {screen.width, screen.height}};
}

}  // namespace

Window::Window(const WindowOptions& options)
    : window_(openWindow(options), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext),
      offscreen_(options.offscreen) {
  // A failed window leaves the context null too, so this one test covers both.
  if (!context_) giveUp("the graphics driver does not offer OpenGL ES 3");
  if (!offscreen_) SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.x, kSmallestWindow.y);
  renderer_ = std::make_unique<Renderer>(assetFolder(), options.log);
}

Window::~Window() {
  // The members go after this body, the renderer before the context, so whatever the renderer
  // frees is freed in its own context.
  makeCurrent();
}

void Window::makeCurrent() const {
  SDL_GL_MakeCurrent(window_.get(), context_.get());
}

void Window::draw(Engine& engine) {
  if (skipping_) return;
  makeCurrent();
  stats_ = renderer_->draw(engine, drawArea(placement()));
}

void Window::present(int refreshes) {
  if (skipping_) return;
  makeCurrent();
  // The stored count starts at -1, so a first call with 0 or more sets the interval; later calls
  // do so only on a change.
  if (std::exchange(refreshes_, refreshes) != refreshes) SDL_GL_SetSwapInterval(refreshes);
  // In memory there is nothing to swap, but a frame should still take the time that it takes.
  offscreen_ ? glFinish() : SDL_GL_SwapWindow(window_.get());
}

void Window::setIcon(const Image& icon) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  std::ranges::copy(icon.bytes, static_cast<std::uint8_t*>(surface->pixels));
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

ScreenPlacement Window::placement() const {
  glm::ivec2 size;
  glm::ivec2 pixels;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
  const Vec2 whole = glm::max(pixels, 1);
  return {size, whole, offscreen_ ? Rect{0, 0, whole.x, whole.y} : letterbox(whole)};
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

Image Window::capture() const {
  makeCurrent();
  const DrawArea area = drawArea(placement());
  area.bind();
  Image image(area.size.x, area.size.y);
  for (int y = 0; y < image.height; ++y) {
    // OpenGL's rows run upwards and the image's run down, so row 0 is read from the top of the
    // area.
    glReadPixels(area.corner.x, area.corner.y + image.height - 1 - y, image.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 &image.bytes[size_t{4} * y * image.width]);
  }
  return image;
}

std::filesystem::path assetFolder() {
  const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
  return std::filesystem::path(base ? base.get() : "") / "assets";
}

glm::ivec2 fitToScreen(glm::ivec2 wanted, glm::ivec2 screen) {
  if (screen.x <= 0 || screen.y <= 0 || (wanted.x <= screen.x && wanted.y <= screen.y)) return wanted;
  // The tighter side sets the scale for both: 2560x1440 on 1280x1000 takes 0.5 rather than 0.69
  // and becomes 1280x720.
  const float scale = std::min(static_cast<float>(screen.x) / static_cast<float>(wanted.x),
                               static_cast<float>(screen.y) / static_cast<float>(wanted.y));
  const glm::ivec2 fitted = glm::floor(Vec2(wanted) * scale);
  return glm::max(fitted, kSmallestWindow);
}

Rect letterbox(Vec2 windowPixels) {
  // At most one side shrinks. A window of 1000x1000 could be 2334 wide but only 667 high, so the
  // screen is 1000x667 with its corner at 0, 166.
  const Vec2 size = glm::min(windowPixels, glm::ceil(Vec2(windowPixels.y * kWidest, windowPixels.x / kNarrowest)));
  const Vec2 corner = glm::floor((windowPixels - size) / 2.0f);
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace zul
