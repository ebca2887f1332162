#include "game/ingame/smooth_follow_vor.h"

#include "engine/render/camera.h"
#include "game/ingame/pause_menu.h"
#include "game/player/network_players.h"

namespace zul {

void SmoothFollowVor::onLateFrame() {
  if (!target) {
    if (PauseMenu) target = PauseMenu->target;
    return;
  }
  const Vec3 followed = target->position();
  const float heading =
      lerpAngle(toEuler(object().rotation()).y, toEuler(target->rotation()).y, rotationDamping * frameTime());
  Vec3 position = followed - turnAbout(kUp, heading) * kForward * distance;
  position.y = lerp(object().position().y, followed.y + height, heightDamping * frameTime());
  object().setPosition(position);
  object().lookAt(followed);
  // Rocks and plants in the way thin out, so that the player always sees their own creature. A defeated one has
  // left its tombstone there, which stays whole.
  const bool defeated = PauseMenu && PauseMenu->playerScript && PauseMenu->playerScript->defeated;
  if (auto* camera = object().get<Camera>()) camera->keptInSight = defeated ? Ref<SceneObject>() : target;
}

}  // namespace zul
