#pragma once

#include <vector>

#include "content/models/kit/model.h"
#include "engine/physics/collider.h"
#include "engine/render/graphics.h"

// What a map looks like, as data. Pieces are modelled standing on y = 0.
namespace zul {

inline constexpr float kFloorHeight = -1.5f;
inline constexpr float kSurfaceHeight = 13.6f;
inline constexpr float kWaterDepth = kSurfaceHeight - kFloorHeight;
// The length of one stretch of a map's edge, and the side of the plot that each landmark gets.
inline constexpr float kPlot = 25;

// Even at high tide the water is light enough to show silhouettes.
inline WaterTint waterTint(unsigned above, unsigned level, unsigned below) {
  return {rgb(above), rgb(level), rgb(below), rgb(0x141C38)};
}

// A texture that repeats every `size` units.
struct Pattern {
  const char* name;
  Ink (*inkAt)(Vec2 uv);
  float size;
  int pixels = 256;
  Sampling sampling = kTiled;
};

struct Piece {
  const char* name;
  // What it tints shows the theme's `grain`, and its second material glows.
  Shape (*shape)();
  // Near the floor they are slender, so that whatever appears inside one is still within reach.
  std::vector<Collider::Shape> solids = {};
  // Sways per second, for what does not just follow the current.
  float tempo = 0;
  // Adds moving parts.
  void (*equip)(SceneObject&) = nullptr;
};

struct Theme {
  WaterTint water;
  Pattern floor;
  Pattern grain;
  // One stretch, with the sea towards +z. It stays low back to z = -8, where the camera may be.
  Piece edge;
  // One of these stands on each stretch.
  std::vector<Piece> skyline;
  // One of these stands on each plot, the same for every peer.
  std::vector<Piece> landmarks;
  // Strewn differently on every peer, and so never solid.
  std::vector<Piece> undergrowth;
  // Landmarks line up with the floor's pattern.
  bool squared = false;
  // Nothing solid stands within this distance of the middle, along x and z.
  float openWater = 0;
};

Theme marineTheme();
Theme atlantisTheme();
Theme castleTheme();
Theme fishBowlTheme();
Theme tributeTheme();
Theme cityTheme();
Theme lighthouseTheme();
Theme graveyardTheme();

// Dresses the object as the glass around a sea of that bound, with the room beyond it.
void addBowlModel(SceneObject& object, float bound);

}  // namespace zul
