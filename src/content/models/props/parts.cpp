/*
 * Holds the finishing steps and shared pieces that the prop models are put together from. Colour
 * and outline are written into the mesh itself, so the order of calls matters: graded measures the
 * shape as it stands at that moment, inked adds a hull of fixed width, and hovering adds motion
 * and glints round the origin. Shapes to be changed are taken by value, which leaves the caller's
 * piece as it was.
 */
#include "content/models/props/parts.h"

#include <algorithm>

namespace zul {

Shape graded(Shape shape, Ink low, Ink high) {
  // Needs at least one vertex. The span is that of the whole shape, so pieces graded together
  // share one gradient.
  const auto [bottom, top] =
      std::ranges::minmax(shape.mesh.vertices, {}, [](const Vertex& vertex) { return vertex.position.y; });
  const float from = bottom.position.y;
  // A flat shape has no height. The lower limit avoids a division by zero, and the shape comes out
  // in the low colour.
  const float height = std::max(top.position.y - from, 0.001f);
  return shape.paint([&](Vec3 point) { return low.with(high, (point.y - from) / height); });
}

Shape graded(const Shape& shape, Ink ink) {
  return graded(shape, ink.shaded(0.8f), ink.shaded(1.1f));
}

Outline rectangleOutline(Vec2 size) {
  return scaled({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, size / 2.0f);
}

Outline scaled(Outline outline, Vec2 factors) {
  for (Vec2& point : outline) point *= factors;
  return outline;
}

Shape board(Vec3 size, Ink ink) {
  // The bevel is a quarter of the shortest side but at most 0.075: a board of 1.4 by 0.16 by 1.4
  // gets 0.04.
  return graded(extrude(rectangleOutline(size), size.z, std::min({size.x, size.y, size.z, 0.3f}) / 4), ink);
}

Shape batten(Vec3 size, Ink ink) {
  return graded(box(size), ink);
}

Shape decal(const Outline& outline, Ink ink, Vec2 at, int layer) {
  // Layers lie 0.012 apart so that they do not flicker through each other. Layer 0 lies in the
  // plane itself.
  return plate(outline).paint(ink).move({at, 0.012f * layer});
}

Shape onBothFaces(Shape face, float depth) {
  return face.move({0, 0, depth / 2}).ring(2);
}

Shape pictureFace(const Outline& outline, float side) {
  Shape face = plate(outline).move({0, 0, 0.012f});
  // Turns lengths into shares of the picture, counted from its middle and running backwards: with
  // a side of 1.3, x = 0.62 gives about 0.02 and x = -0.62 gives 0.98.
  for (Vertex& vertex : face.mesh.vertices) vertex.uv = 0.5f - vertex.uv / side;
  return face;
}

Shape stud(float radius, Ink ink, int sides) {
  Outline profile = {{1, 0}, {0, 0.6f}};
  // With more than six sides a ring between rim and top rounds the dome; otherwise it stays a
  // plain pyramid.
  if (sides > 6) profile.insert(profile.begin() + 1, {0.65f, 0.42f});
  return graded(lathe(profile, sides).scale(radius).turnX(90), ink);
}

Shape inked(Shape shape) {
  constexpr float kLineWidth = 0.05f;
  // Smoothing gives vertices that meet at a hard edge a common normal. Without it the hull would
  // split open there.
  Shape line = Shape(shape).smooth();
  // The width is fixed, so scaling a shape after inking scales its line too.
  for (Vertex& vertex : line.mesh.vertices) vertex.position += vertex.normal * kLineWidth;
  line.insideOut().paint(0x06182EU);
  return shape.add(line);
}

Shape hovering(Shape shape) {
  constexpr float kOrbit = 0.95f;
  // Comes before the glints are added, or they would bob as well.
  shape.sway([](Vec3) { return kHoverSwing; });
  Shape glint = plate(scaled(starOutline(4, 0.19f, 0.055f), {0.8f, 1})).twoSided().paint(0xFFF7B0U);
  // Lit as if it lay flat under the sun, from whichever side it is seen.
  for (Vertex& vertex : glint.mesh.vertices) vertex.normal = kUp;
  for (int i = 0; i < 2; ++i) {
    // Half a turn of lag keeps the two glints opposite each other. Their swings along x and z, a
    // quarter of a turn apart, make a circle of radius 0.95.
    const float lag = kPi * i;
    shape.add(Shape(glint)
                  .turnY(90.0f * i)
                  .move({0, 0.6f + 0.6f * i, 0})
                  .sway([=](Vec3) {
                    return Swing{{kOrbit, 0.15f, 0}, lag};
                  })
                  .sway([=](Vec3) {
                    return Swing{{0, 0, kOrbit}, lag + kPi / 2};
                  }));
  }
  return shape;
}

Shape bonePiece(float length) {
  const Shape knuckles = ball(0.22f, 7).turnZ(70).move({0.16f, length / 2, 0}).mirror();
  const Shape shaft = lathe({{0.19f, -length / 2}, {0.13f, -length / 5}, {0.13f, length / 5}, {0.19f, length / 2}}, 6);
  // The half turn about z makes the lower pair of knuckles out of the upper one.
  return graded({shaft, knuckles, Shape(knuckles).turnZ(180)}, kParchment, 0xFFFFFFU);
}

Shape gemPiece(float radius) {
  Shape gem = lathe({{0, -1.1f}, {1, 0.15f}, {0.62f, 0.65f}, {0, 0.65f}}, 8).facet();
  for (Vertex& vertex : gem.mesh.vertices) {
    // Rounding gives the corners of one facet the same three whole numbers despite tiny
    // differences, so the facet gets a single sparkle.
    const Vec3 facing = glm::round(vertex.normal * 8.0f);
    const float sparkle = hashed(roundToInt(facing.x), roundToInt(facing.y), roundToInt(facing.z));
    const Ink ink = Ink(0x089A58U).with(kGemGreen, sparkle + 0.2f).with(0xC8FFDFU, vertex.position.y * 0.8f * sparkle);
    vertex.colour = ink.faded(0).colour();
  }
  // Scaled after colouring, which reads the height, so gems of any radius are coloured alike.
  return gem.scale(radius);
}

// Two units tall and centred, without its ring.
Outline anchorOutline() {
  return symmetric({{0, -1},
                    {0.35f, -0.86f},
                    {0.64f, -0.62f},
                    {0.78f, -0.36f},
                    {0.92f, -0.4f},
                    {0.8f, 0.06f},
                    {0.44f, -0.24f},
                    {0.57f, -0.29f},
                    {0.4f, -0.52f},
                    {0.12f, -0.62f},
                    {0.11f, 0.5f},
                    {0.48f, 0.48f},
                    {0.48f, 0.74f},
                    {0.11f, 0.72f},
                    {0.1f, 1}});
}

}  // namespace zul
