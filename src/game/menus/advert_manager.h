#pragma once

#include "engine/scene/script.h"
#include "game/common/timed_flag.h"

namespace zul {

// Takes the screens' requests for adverts. No advertising service is attached, so it drops them.
class AdvertManager : public Script {
 public:
  bool dontDestroy = true;
  bool AdInCooldown = false;

  void onFirstFrame() override {
    if (dontDestroy) object().keepAcrossScenes();
  }
  void onMessage(std::string_view name, int status) override {
    if (name == "ShowIntVideo") ShowIntVideo(status);
    if (name == "ShowRewardedVideo") ShowRewardedVideo(status);
  }

  void ShowIntVideo(int /*status*/) {}
  void ShowRewardedVideo(int /*status*/) {}
  Routine AdCooldown(int duration) { return holdFlag(&AdInCooldown, true, duration); }
};

}  // namespace zul
