#pragma once

#include <string_view>

#include "content/skins/screen_art.h"
#include "game/menus/choices.h"
#include "game/player/creature_look.h"

// The menus' 3D art, which stands in front of a painted backdrop. On the screen +x is right and +z is nearer.
namespace zul {

// The middle of the screen at z = 0, where the screen is 7 high.
inline const Vec3 kShowcaseCentre{3, 0, 0};

// The backdrop, the camera and some rising bubbles.
void addShowcase(Scene& scene, std::string_view backdrop);

// Something that keeps to a square of the screen. What is put on `face` fills that square when it is 1 across.
struct Exhibit {
  // Only its z is free. Moved forward it grows and glows, and moved back it shrinks.
  SceneObject& object;
  SceneObject& face;
};

Exhibit addExhibit(SceneObject& parent, std::string name, Rect design, Fit fit);
// Gives each choice its marker and an exhibit under its button, whose face `fill` furnishes for the choice's value.
void addChoiceArt(SceneObject& parent, Choices& choices, const std::function<void(SceneObject& face, int value)>& fill);

// A flat picture that is not lit, as a new child. `layer` is its local z.
SceneObject& addCard(SceneObject& face, const Material& look, Vec2 size, float layer);
SceneObject& addCard(SceneObject& face, std::string_view pictureName, float size = 1, float layer = -0.6f);

// A new child on which a creature is `length` long, looks to the right of the viewer and is seen a little from above.
SceneObject& addStand(SceneObject& face, float length);
// A stand that turns gently to and fro, with the parts to dress a creature on it.
CreatureLook addTurningModel(SceneObject& face, float length);

}  // namespace zul
