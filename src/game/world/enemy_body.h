#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/game_script.h"

namespace zul {

// The looks of something that can be struck: the predators and the tutorial's piranha.
struct EnemyBody {
  Ref<MeshRenderer> mesh;
  std::array<const Material*, 3> mat{};
  std::array<const Clip*, 4> SoundHit{};
  Ref<SceneObject> effectHit;

  // `script` is the one that owns this body.
  void randomSkin(const Script& script);
  void randomHit(const Script& script) const;
};

}  // namespace zul
