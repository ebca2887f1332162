/*
 * Turns advert requests into messages to one object, which is looked up by name each time, so it
 * may come and go with the scene.
 */
#include "game/common/adverts.h"

#include "engine/engine.h"

namespace zul {
namespace {

void request(const GameScript& sender, std::string_view advert) {
  if (SceneObject* advertManager = sender.engine().scene().find(kAdvertManagerName)) {
    advertManager->sendMessage(advert, 1);
  }
}

}  // namespace

void showIntVideo(const GameScript& sender) {
  request(sender, "ShowIntVideo");
}

void showRewardedVideo(const GameScript& sender) {
  request(sender, "ShowRewardedVideo");
}

void showPenaltyVideo(const GameScript& sender, bool always) {
  // Without `always`, a player who is neither banned nor muted sends nothing.
  if (always || sender.staticV().banned() || sender.staticV().muted()) showRewardedVideo(sender);
}

void showRandomVideo(const GameScript& sender) {
  const int draw = sender.engine().random().integer(0, 5);
  // A draw of 0 or 1 asks for the first kind, 2 for the second, and a higher one for nothing.
  if (draw < 2) showIntVideo(sender);
  if (draw == 2) showRewardedVideo(sender);
}

}  // namespace zul
