#pragma once

#include <string>

#include "game/common/game_script.h"

namespace zul {

class Texture;

// Replaces the news picture with the web service's. Whatever goes wrong, the picture stays as it was.
class urlRender : public GameScript {
 public:
  std::string url;
  Texture* picture = nullptr;

  void onBuilt() override { url = settings().backupHost + "news/newsZUL.png"; }
  void onFirstFrame() override { start(checkConnection()); }

 private:
  Routine checkConnection();
};

}  // namespace zul
