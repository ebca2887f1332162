#pragma once

#include <string>

#include "content/models/kit/model.h"
#include "engine/engine.h"
#include "engine/render/particles.h"

namespace zul {

// Adds particles that show the picture of that name in assets/pictures/effects.
inline void addSprites(SceneObject& object, std::string_view sprite, ParticleStyle style) {
  Assets& assets = object.engine().assets();
  const std::string name = "effects/" + std::string(sprite);
  style.material = sharedMaterial(assets, {.name = name, .texture = picture(assets, name)});
  object.add<Particles>(style);
}

// A single picture that grows on the spot as it fades.
inline void addFlash(SceneObject& object, std::string_view sprite, float life, Vec2 sizes, Colour colour = Colour(1)) {
  addSprites(object, sprite,
             {.burst = 1,
              .life = life,
              .size = sizes.x,
              .endSize = sizes.y,
              .colour = colour,
              .endColour = colour,
              .variety = 0,
              .followsObject = true});
}

// Pictures that fly apart to about `radius` from the object, tumbling, and then sink or rise by `lift`.
struct Spray {
  std::string_view sprite;
  int count;
  float radius;
  float size;
  float life;
  float lift = 0;
  unsigned colour = 0xFFFFFF;
  float spin = 240;
};

inline void addSpray(SceneObject& object, const Spray& spray) {
  constexpr float kDrag = 4.5f;
  addSprites(object, spray.sprite,
             {.burst = spray.count,
              .life = spray.life,
              .scatter = spray.radius * kDrag,
              .acceleration = kUp * spray.lift,
              .drag = kDrag,
              .spin = spray.spin,
              .size = spray.size,
              .endSize = spray.size * 0.7f,
              .colour = rgb(spray.colour),
              .endColour = rgb(spray.colour),
              .followsObject = true});
}

}  // namespace zul
