#pragma once

#include "content/models/kit/pattern.h"
#include "content/models/kit/solids.h"

// The colours and pieces that the props have in common.
namespace zul {

inline constexpr unsigned kTimber = 0xC27A3E, kDarkTimber = 0x7D4724, kSteel = 0xB4C6D8, kIron = 0x43546E,
                          kIvory = 0xFFF8E4, kGemGreen = 0x1FD67A, kRuby = 0xF5364F, kGold = 0xFFB92E;

// Paints from one colour at the shape's lowest point to the other at its highest.
Shape graded(Shape shape, Ink low, Ink high);
// One colour, darker below and lighter above.
Shape graded(const Shape& shape, Ink ink);

Outline rectangleOutline(Vec2 size);
Outline scaled(Outline outline, Vec2 factors);
// A sawn piece with eased edges, centred; 28 triangles.
Shape board(Vec3 size, Ink ink = kTimber);
// A square-edged one; 12 triangles.
Shape batten(Vec3 size, Ink ink = kDarkTimber);
// A patch of paint that looks along +z. Higher layers cover lower ones.
Shape decal(const Outline& outline, Ink ink, Vec2 at = {}, int layer = 1);
// Puts what looks along +z on the front and on the back of something `depth` thick.
Shape onBothFaces(Shape face, float depth);
// A face that shows the material's picture, which covers a square of that side.
Shape pictureFace(const Outline& outline, float side);
// A low dome that looks along +z: rivets, bosses, lamps.
Shape stud(float radius, Ink ink, int sides = 6);

// Adds the navy outline that things have in the log book: a larger copy of which only the far side shows.
Shape inked(Shape shape);

inline const Swing kHoverSwing{{0, 0.09f, 0}};
// Makes a small thing bob among circling glints, which is what tells it from scenery.
Shape hovering(Shape shape);

// Pieces that are found alone and again in what is crafted from them. Each is centred and upright.
Shape bonePiece(float length);
Shape gemPiece(float radius);
Outline anchorOutline();

}  // namespace zul
