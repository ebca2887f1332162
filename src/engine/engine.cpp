/*
 * Owns the parts of one game and moves them through each frame in a fixed order: clock and input,
 * incoming messages, scripts with physics and animation, then outgoing messages, GUI, picture and
 * sound. A scene change is only noted when asked for and carried out after drawing, so a script's
 * scene is not unloaded while its step is running.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/master/master_client.h"
#include "engine/net/network.h"
#include "engine/physics/physics.h"
#include "engine/render/display.h"
#include "engine/scene/animation.h"
#include "engine/store/device_info.h"
#include "engine/store/store.h"
#include "engine/web/http.h"

namespace zul {

// Members are built in the order of their declaration, which this list follows. The device id
// needs the store and the GUI needs the input, so neither pair may swap places in the class.
Engine::Engine(Devices devices)
    : devices_(std::move(devices)),
      random_(devices_.randomSeed),
      store_(std::make_unique<Store>(devices_.storage)),
      deviceId_(deviceIdentifier(*store_, devices_.randomSeed)),
      audio_(std::make_unique<Audio>()),
      input_(std::make_unique<Input>(devices_.screenSize)),
      gui_(std::make_unique<Gui>(*input_, devices_.font.get())),
      scene_(*this, clock_),
      physics_(std::make_unique<Physics>()),
      network_(std::make_unique<Network>(*this)),
      master_(std::make_unique<MasterClient>(*this)) {}

// Components take their leave of the engine's other parts, so they go first.
Engine::~Engine() {
  scene_.destroyAll();
}

void Engine::frame(double elapsed) {
  clock_.advance(elapsed);
  readInput();
  network_->receive();
  master_->update();
  if (devices_.http) devices_.http->poll();
  scene_.runFirstFrames();
  runPhysics();
  scene_.runStep(Step::Frame, &Script::onFrame);
  scene_.scheduler().resumeDue();
  scene_.forEachRunning<Animation>([&](Animation& animation) { animation.advance(clock_.frameTime); });
  scene_.runStep(Step::Late, &Script::onLateFrame);
  network_->send();
  gui_->runPass(scene_, clock_.now);
  if (devices_.display) devices_.display->draw(*this);
  scene_.freeDestroyed();
  if (requestedScene_) switchScene();
  audio_->update(scene_, static_cast<float>(elapsed), devices_.speakers.get());
}

void Engine::readInput() {
  // Kept from before `beginFrame`, which may change the size, so that the two can be compared.
  const Vec2 screenSize = input_->screenSize();
  input_->beginFrame(clock_.realNow);
  if (input_->screenSize() != screenSize) scene_.announceResize();
}

void Engine::runPhysics() {
  // Time left over carries to the next frame. If `now` gets two and a half steps ahead, two steps
  // run and half a step waits; a short frame may run none.
  for (; physicsTime_ + Clock::kPhysicsStep <= clock_.now; physicsTime_ += Clock::kPhysicsStep) {
    scene_.runStep(Step::Physics, &Script::onPhysicsStep);
    physics_->step();
  }
}

void Engine::addScene(std::string name, std::function<void(Scene&)> build) {
  sceneBuilders_[std::move(name)] = std::move(build);
}

void Engine::loadScene(std::string_view name) {
  // An unknown name leaves an earlier request standing.
  if (!sceneBuilders_.contains(name)) return log("There is no scene named " + std::string(name));
  requestedScene_ = name;
}

void Engine::switchScene() {
  // Clears the request before building, so one made by the builder or by `onSceneLoaded` survives
  // until the next frame's switch.
  sceneName_ = *std::exchange(requestedScene_, std::nullopt);
  scene_.unload();
  input_->setKeyMode(0);
  graphics_.resetAtmosphere();
  scene_.build([&] { sceneBuilders_.at(sceneName_)(scene_); });
  scene_.forEachScript([&](Script& script) { script.onSceneLoaded(sceneName_); });
}

}  // namespace zul
