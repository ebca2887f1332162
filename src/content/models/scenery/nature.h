#pragma once

#include "content/models/props/parts.h"
#include "content/models/scenery/theme.h"
#include "engine/core/random.h"

// Rocks, plants and ways of arranging them, which the maps share. Everything stands on y = 0.
namespace zul {

// Both parts of a piece: what the sun lights, and what shines by itself.
Shape withGlow(Shape lit, const Shape& glowing);
// Flat-shaded, in the theme's grain.
Shape grained(Shape shape, Ink ink);
// A grained box that stands on `foot`.
Shape block(Vec3 size, Vec3 foot, Ink ink);
// Bends in the current, by `reach` at that height.
Shape swaying(Shape shape, float height, float reach);
// So many of what `make` gives for 0, 1, 2..., spread over a disc, each with its own heading and size.
Shape strewn(int count, float radius, const std::function<Shape(int)>& make);
// The same along one stretch of a map's edge, at that z.
Shape lined(int count, float z, const std::function<Shape(int)>& make);
// A solid upright from the floor.
Collider::Shape post(float radius, float height, Vec2 at = {});

// Partly buried; `seed` picks its dents. Its upper faces take the colour `top`.
Shape rock(Vec3 radii, int seed, Ink side, Ink top, int sides = 7);
// One stretch of crags behind a bank of boulders.
Shape cliff(float height, Ink side, Ink top);
// Blades that fan out from one root.
Shape tuft(int blades, float height, float width, Ink root, Ink tip);
// A tall stalk with leaves all the way up.
Shape kelp(float height, Ink root, Ink tip);
// A trunk that forks `forks` times over: corals and dead trees.
Shape branching(float length, float radius, int forks, int seed);
// A flat star, lying down.
Shape starfish(Ink ink);

// Sand in ripples, between the two colours.
Ink rippledSand(Vec2 uv, Ink trough, Ink crest);
// Courses of stones, as brightness: each its own shade, with darker joints.
float masonry(Vec2 uv, int columns, int rows);

inline constexpr Pattern kRockGrain{"rock grain",
                                    [](Vec2 uv) { return Ink().shaded(0.8f + 0.28f * tilingNoise(uv, 6)); }, 9, 64};
inline constexpr Pattern kMasonry{"masonry", [](Vec2 uv) { return Ink().shaded(masonry(uv, 4, 8)); }, 6, 128};

}  // namespace zul
