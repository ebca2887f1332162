/*
 * Opens the window, gathers the machine's devices, builds the engine on them and runs it in real
 * time. The constructor installs the content and loads the first scene unseen; `run` then calls
 * `frame` until the window is closed, sleeping between frames and telling each one how long the
 * last took. `frame` goes from events to the engine to the screen, in that order.
 */
#include "app/program.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

#include "content/content.h"
#include "content/scenes/first_screens.h"
#include "engine/audio/audio_output.h"
#include "engine/net/udp_sockets.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/offscreen.h"
#include "engine/platform/system.h"
#include "engine/render/texture.h"
#include "engine/store/device_info.h"
#include "engine/store/file_storage.h"
#include "engine/web/http.h"

namespace zul {
namespace {

// In seconds, for any one web request.
constexpr double kWebTimeout = 20;

std::shared_ptr<Window> openWindow(WindowOptions options) {
  options.title = "Zul";
  options.log = logLine;
  auto window = std::make_shared<Window>(options);
  // The icon is optional: without its pixels the window opens all the same.
  if (const auto icon = Texture(std::string("icons/window")).pixels(assetFolder())) window->setIcon(*icon);
  return window;
}

std::shared_ptr<Storage> openProfile() {
  // SDL allocates this string and wants it back through `SDL_free`; it is null when there is no
  // folder.
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "zul"), SDL_free);
  if (folder) return openFileStorage(std::filesystem::path(folder.get()) / "profile.db", logLine);
  logLine("There is no data folder, so the profile will not be saved");
  return nullptr;
}

}  // namespace

Devices realDevices(const Settings& settings) {
  std::random_device entropy;
  Devices devices;
  // Each draw gives 32 bits. The first is widened before the shift, since shifting a 32-bit value
  // by 32 is undefined.
  devices.randomSeed = std::uint64_t{entropy()} << 32 | entropy();
  devices.log = logLine;
  devices.model = machineModel();
  devices.storage = openProfile();
  devices.speakers = openSpeakers(assetFolder() / "sounds");
  devices.http = makeHttpClient(kWebTimeout, settings.trustedAuthority);
  devices.sockets = makeUdpSockets();
  devices.openLink = openInBrowser;
  devices.localTime = localDateTime;
  return devices;
}

// Members are built in the order of their declaration in the class, which must stay: the engine
// needs the window, and `input_` needs the engine's input.
Program::Program(const Settings& settings, WindowOptions options)
    : window_(openWindow(std::move(options))),
      engine_(shownIn(window_, realDevices(settings))),
      input_(engine_.input()) {
  installContent(engine_, settings);
  engine_.loadScene(kGateScene);
  // The scene loads at the end of a frame, and nobody needs to see the empty one before it.
  window_->setSkipping(true);
  engine_.frame(0);
  window_->setSkipping(false);
}

void Program::run() {
  using Time = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  // Nothing has been measured before the first frame, so it is given one physics step.
  Seconds elapsed{Clock::kPhysicsStep};
  for (Time::time_point start = Time::now(); frame(elapsed.count());) {
    const Seconds spent = Time::now() - start;
    std::this_thread::sleep_for(
        Seconds(sleepAfterFrame(spent.count(), engine_.graphics().verticalSyncCount, window_->refreshRate())));
    const Time::time_point end = Time::now();
    // Measures from one start to the next, the sleep included, so no time is lost: 5 ms of work
    // and 11 ms of sleep give the next frame 16 ms.
    elapsed = end - std::exchange(start, end);
  }
}

bool Program::frame(double elapsed) {
  // Before the placement is read, so that a frame's input and its drawing agree on the window's size.
  SDL_PumpEvents();
  input_.beginFrame(window_->placement());
  // Unlike `SDL_PollEvent`, this does not pump again, so no new events come in after the placement
  // was read.
  for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
    if (event.type == SDL_QUIT) return false;
    input_.handle(event);
  }
  engine_.frame(elapsed);
  // The sync count is read after the engine's frame, so a change made in that frame already
  // counts.
  window_->present(engine_.graphics().verticalSyncCount);
  return true;
}

}  // namespace zul
