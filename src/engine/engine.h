#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/devices.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"

namespace zul {

class Audio;
class Gui;
class Input;
class Network;
class Store;
class MasterClient;

// One running game. It shares nothing with any other, so a process can run as many as it likes.
class Engine {
 public:
  explicit Engine(Devices devices);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Runs one frame, `elapsed` seconds after the last.
  void frame(double elapsed);

  void addScene(std::string name, std::function<void(Scene&)> build);
  // Takes effect at the end of the frame. The last request wins.
  void loadScene(std::string_view name);
  const std::string& sceneName() const { return sceneName_; }

  const Devices& devices() const { return devices_; }
  const Clock& clock() const { return clock_; }
  Random& random() { return random_; }
  Assets& assets() { return assets_; }
  Templates& templates() { return templates_; }
  Scene& scene() { return scene_; }
  Graphics& graphics() { return graphics_; }
  Input& input() { return *input_; }
  Gui& gui() { return *gui_; }
  Audio& audio() { return *audio_; }
  Store& store() { return *store_; }
  // Random, and the same on every run with this profile.
  const std::string& deviceId() const { return deviceId_; }
  Physics& physics() { return *physics_; }
  Network& network() { return *network_; }
  MasterClient& master() { return *master_; }

  void log(std::string_view line) const { devices_.log(line); }

  // This game's one record of a type, for values that outlive scenes.
  template <class T>
  T& shared() {
    return *assets_.get<T>("", [] { return T(); });
  }

 private:
  void readInput();
  void runPhysics();
  void switchScene();

  Devices devices_;
  Clock clock_;
  Random random_;
  Assets assets_;
  Templates templates_;
  Graphics graphics_;
  std::unique_ptr<Store> store_;
  std::string deviceId_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Gui> gui_;
  Scene scene_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Network> network_;
  std::unique_ptr<MasterClient> master_;

  std::map<std::string, std::function<void(Scene&)>, std::less<>> sceneBuilders_;
  std::string sceneName_;
  std::optional<std::string> requestedScene_;
  double physicsTime_ = 0;
};

}  // namespace zul
