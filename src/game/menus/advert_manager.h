#pragma once

#include "engine/scene/script.h"

namespace zul {

// Where the screens send "ShowIntVideo" and "ShowRewardedVideo". No advertising service is attached, so the messages
// are dropped like any other that a script does not handle.
class AdvertManager : public Script {
 public:
  bool dontDestroy = true;

  void onFirstFrame() override {
    if (dontDestroy) object().keepAcrossScenes();
  }
};

}  // namespace zul
